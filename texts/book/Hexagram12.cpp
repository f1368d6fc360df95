// 12. Standstill (Stagnation): heaven over earth.
#include "texts/book/Book.h"

namespace modIching::book {

// The fifth line's third verse embeds quotation marks through the escapes \" at both ends. The
// stored text therefore begins and ends with a literal double quote, and removing a backslash
// would end the literal early and fail to compile. The third line holds a single verse, "They bear
// their shame.", which is still a braced list with one element. It is the shortest entry here,
// against four verses in the second and fifth lines. As elsewhere, entries map to lines first to
// sixth by position only, and each carries one paragraph.
const HexagramEntry kHexagram12 = {
    .number = 12,
    .name = "Standstill (Stagnation)",
    .judgement = "Standstill. The wrong people hold sway, and the perseverance of the "
        "noble one is not furthered. The great departs, the small approaches. Heaven and earth "
        "have drawn apart and nothing flows between them. For you this is a time when good "
        "efforts meet closed doors. Do not force them; hold to your principles, stay quiet, and "
        "wait for the turn.",
    .image =
        {
            .lines =
                {
                    "Heaven and earth do not unite:",
                    "the image of Standstill.",
                    "So the noble one withdraws into inner worth",
                    "to escape the troubles, and declines honors and rewards.",
                },
            .paragraph = "When those above and those below no longer understand "
                "each other, outward success can only be bought by bending. The wise person "
                "turns down the offers of such a time, keeping their integrity whole rather "
                "than seeking position or gain. Draw inward, keep your values clear, and let "
                "the season pass.",
        },
    .line =
        {
            {.lines =
                 {
                     "When ribbon grass is pulled up,",
                     "the roots come with it, each after its kind.",
                     "Perseverance brings good fortune and success.",
                 },
             .paragraphs = {"In a bad time good people draw back together, as "
                "grass roots come up in a clump. Do not stand alone trying to turn the tide, "
                "and do not let yourself be drawn into what is wrong. Withdraw with those who "
                "share your values; holding firm this way brings good fortune."}},
            {.lines =
                 {
                     "Enduring and going along:",
                     "good fortune for the small.",
                     "The great one accepts the standstill",
                     "and so succeeds.",
                 },
             .paragraphs = {"Those of petty mind will gladly carry you along if "
                "you flatter and please them, and for them this brings gain. But you are not "
                "asked to make that trade. Quietly accept the standstill rather than buying "
                "your way out of it. Staying apart keeps you whole, and success will come from "
                "that."}},
            {.lines = {"They bear their shame."},
             .paragraphs = {"People who gained their place by improper means "
                "begin to sense that they are not equal to it, and they feel the sting "
                "inwardly. If you see this in others, or in yourself, take it as a hopeful "
                "sign: shame is the first step of turning. Let it lead you toward better "
                "conduct."}},
            {.lines =
                 {
                     "Whoever acts at the call of the highest",
                     "remains without blame.",
                     "Companions share in the blessing.",
                 },
             .paragraphs = {"The standstill is beginning to turn, and someone "
                "with a true calling can help restore order. If you act not for yourself but in "
                "the service of what is truly higher, you stay without blame. Those who share "
                "your aims will join you and share in the good that follows."}},
            {.lines =
                 {
                     "Standstill gives way:",
                     "good fortune for the great one.",
                     "\"It may fail, it may fail!\"",
                     "So it is tied fast to a clump of mulberry shoots.",
                 },
             .paragraphs = {"The time of stagnation is ending, and the right "
                "person can now set things in order. Yet this is just when care is most needed. "
                "Keep in mind that success could still slip away, and make it fast, as one ties "
                "a thing to the tough, deep-rooted mulberry. Such wariness makes the change "
                "last."}},
            {.lines = {"The standstill is overturned.", "First standstill, then good fortune."},
             .paragraphs = {"Stagnation does not last forever, but it rarely "
                "ends by itself. Now your effort can break through what has been blocked, and a "
                "time of hardship can turn to gladness. Put your energy into bringing this "
                "about. What began in standstill ends in good fortune."}},
        },
};

} // namespace modIching::book

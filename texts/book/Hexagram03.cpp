// 3. Difficulty at the Beginning: water over thunder.
#include "texts/book/Book.h"

namespace modIching::book {

// Book.cpp returns this object for number 3 by reading entries[2], so .number must stay 3. The
// verse .lines of its six line entries vary in count: three for the first, four for the second and
// third, three for the fourth and fifth, and two for the sixth. Each long text is split into
// adjacent literals that the compiler joins with no separator, so every fragment but the last ends
// in a space. For example, the judgement's fragment ending "appoint helpers. Like " followed by "a
// shoot pushing" becomes "appoint helpers. Like a shoot pushing". Dropping that space would run
// the words together.
const HexagramEntry kHexagram03 = {
    .number = 3,
    .name = "Difficulty at the Beginning",
    .judgement = "Difficulty at the Beginning brings supreme success, furthering through "
                 "perseverance. Do not rush off anywhere; it furthers to appoint helpers. Like "
                 "a shoot pushing through hard ground, a new beginning meets resistance and "
                 "confusion; this is natural, not failure. Hold to your purpose, do not force "
                 "matters, and gather people to share the work: this chaos is the raw stuff of "
                 "a new order.",
    .image =
        {
            .lines =
                {
                    "Clouds above, thunder below:",
                    "the image of Difficulty at the Beginning.",
                    "So the noble one sorts the tangled threads",
                    "and weaves them into order.",
                },
            .paragraph = "Rain clouds gather and thunder rolls, but the storm has not yet "
                         "broken: everything is charged and nothing is settled. Such moments "
                         "call for patient ordering. Separate the strands of your situation, "
                         "see what belongs together, and set each in its place one by one. Out "
                         "of this confusion a lasting form can be made.",
        },
    .line =
        {
            {.lines =
                 {
                     "Hesitation and hindrance.",
                     "It furthers to stay steadfast",
                     "and to appoint helpers.",
                 },
             .paragraphs = {"An obstacle stands in your way at the very outset. Do not force "
                            "your way through it, but do not give up your aim either. Stay "
                            "steady, keep your direction and look for people to help you. Treat "
                            "them humbly and as equals, and they will gladly join you."}},
            {.lines =
                 {
                     "Troubles pile up; horse and wagon part.",
                     "The rider is no robber but comes to woo.",
                     "The maiden stays true and does not pledge herself;",
                     "ten years pass, then she pledges.",
                 },
             .paragraphs = {"Just when things seem stuck, help or an offer may come from an "
                            "unexpected side. Weigh it with care: accepting too soon could bind "
                            "you to what does not truly fit. Keep your independence and wait; "
                            "what is right for you will come in its own time, even if that time "
                            "is long."}},
            {.lines =
                 {
                     "Whoever hunts deer without a guide",
                     "only goes astray in the forest.",
                     "The noble one reads the signs and holds back;",
                     "to press on brings humiliation.",
                 },
             .paragraphs = {"You may be tempted to go ahead without knowledge or help, chasing "
                            "a goal through unfamiliar ground. That way you will only lose "
                            "yourself. The wise person sees when the moment is wrong and lets "
                            "the chase go. Turning back now spares you embarrassment."}},
            {.lines =
                 {
                     "Horse and wagon part.",
                     "Seek the union; to go brings good fortune.",
                     "Everything furthers.",
                 },
             .paragraphs = {"You have a chance to act but lack the strength to manage it alone. "
                            "Help is offered, or could be asked for. Set pride aside and accept "
                            "the bond; joining with the right person now is not weakness but "
                            "clear sight. Going forward together brings good fortune."}},
            {.lines =
                 {
                     "Difficulty in spreading blessings.",
                     "A little steadfastness brings good fortune;",
                     "great steadfastness brings misfortune.",
                 },
             .paragraphs = {"You mean well, but your good intentions are misunderstood or "
                            "blocked by circumstances. Do not try to force a great "
                            "breakthrough. Work carefully in small steps and earn trust "
                            "quietly; patient, modest efforts will succeed where bold demands "
                            "would only fail."}},
            {.lines = {"Horse and wagon part.", "Tears of blood flow."},
             .paragraphs = {"The difficulties seem too great, and you are tempted to give up "
                            "altogether and sink into grief. But despair serves no one. Ask "
                            "yourself whether the struggle is truly lost or only painful. "
                            "Sorrow that lasts too long becomes a trap of its own; a new start "
                            "is possible if you lift your head."}},
        },
};

} // namespace modIching::book

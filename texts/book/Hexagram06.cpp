// 6. Conflict: heaven over water.
#include "texts/book/Book.h"

namespace modIching::book {

// Book.cpp reaches this object through entries[5], so .number must stay 6. Inside each line entry
// the nested designated initializers name .lines before .paragraphs, the same order as the other
// entries, because C++20 requires declaration order at every level. The verse counts of the six
// line entries are three, four, three, four, two and three, and the image holds four verse lines.
// Each paragraph is one string built from adjacent literals, so a fragment that loses its trailing
// space would fuse two words in the joined text.
const HexagramEntry kHexagram06 = {
    .number = 6,
    .name = "Conflict",
    .judgement =
        "Conflict. You are sincere, yet you find your good faith blocked. Be wary: to stop "
        "halfway and seek a settlement brings good fortune, while pushing the quarrel through "
        "to the bitter end brings misfortune. It is favorable to see a great person who can "
        "judge fairly, but not to cross the great water. Keep a clear head, be willing to meet "
        "others partway, and do not stake everything on winning.",
    .image =
        {
            .lines = {"Heaven rises and water flows down;",
                      "they part and go separate ways:",
                      "the image of Conflict.",
                      "The noble one plans well at the start of every undertaking."},
            .paragraph =
                "Heaven tends upward and water downward, so the two draw ever further apart. "
                "Strife often grows from such a parting, small and unnoticed at first. The "
                "wise person heads off conflict by taking care at the outset: making terms "
                "clear and duties plain, and seeing that the spirit of an agreement is sound "
                "before anything is set in motion.",
        },
    .line =
        {
            {.lines = {"Do not carry the dispute on for long.",
                       "There are a few sharp words,",
                       "but the end is good."},
             .paragraphs = {"A quarrel is starting, but it is still young. Let it go rather than "
                            "feed it. There may be a few unkind words, and you may feel you have "
                            "not had your full say, yet dropping the matter early costs little "
                            "and keeps the peace; in the end things turn out well."}},
            {.lines = {"The contest cannot be won;",
                       "one withdraws and goes home.",
                       "The three hundred households of one's town",
                       "suffer no misfortune."},
             .paragraphs = {"You are facing an opponent stronger than you, and to fight on would "
                            "be pride, not courage. Retreating in time is no disgrace. By "
                            "stepping back you spare not only yourself but also those who depend "
                            "on you, who would otherwise be drawn into the trouble."}},
            {.lines = {"One lives on what was earned of old.",
                       "Keep firm in danger: at last, good fortune.",
                       "Serving a ruler, claim no achievement as your own."},
             .paragraphs = {"Hold to what is truly yours by long and honest merit, and do not "
                            "grasp for more. Others may try to contest it, and your position "
                            "feels unsafe, but quiet firmness keeps it. If you work under "
                            "someone else, do the work well and let the credit go to them; "
                            "seeking recognition now would only stir fresh conflict."}},
            {.lines = {"One does not pursue the quarrel",
                       "but turns back to what is right,",
                       "changes one's mind and rests in constancy.",
                       "Good fortune."},
             .paragraphs = {"You may feel strong enough to press your case, and part of you "
                            "wants to, yet something tells you it would not be just. Listen to "
                            "that. Letting go of the fight and returning to your own sense of "
                            "right brings real peace, and a change of heart made freely is a "
                            "source of good fortune."}},
            {.lines = {"The case is laid before a fair judge:",
                       "great good fortune."},
             .paragraphs = {"When you are in the right, it is wise to put the matter before "
                            "someone impartial who has the standing to decide it. Seek out a "
                            "fair mediator, a trusted elder or a proper court. Set out the facts "
                            "honestly and accept the decision; a just settlement now can bring "
                            "lasting good."}},
            {.lines = {"Someone may win a belt of honor by the quarrel,",
                       "but three times before the morning ends",
                       "it is torn away again."},
             .paragraphs = {"You might carry the conflict to the end and win it. But a victory "
                            "gained by contention does not last: it must be defended again and "
                            "again, against new challengers and old grudges, and the struggle "
                            "never lets you rest. Ask yourself whether such a prize is worth "
                            "the price."}},
        },
};

} // namespace modIching::book

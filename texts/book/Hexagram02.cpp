// 2. The Receptive: earth above earth.
#include "texts/book/Book.h"

namespace modIching::book {

// The entry is constant data with static storage, so the pointer that writtenHexagram returns for
// number 2 stays valid for the whole run, and the lookup copies no text. Its .line list has six
// entries, each pairing short verse .lines with .paragraphs, which holds one string here. The
// image has four verse lines where kHexagram01 has two, so the count differs between entries.
// .number is 2, matching slot 1 of the table in Book.cpp.
const HexagramEntry kHexagram02 = {
    .number = 2,
    .name = "The Receptive",
    .judgement = "The Receptive brings sublime success, furthering through the perseverance of "
                 "a mare. If the noble one tries to lead, the way is lost; by following, a "
                 "guide is found. It is good to find friends in the west and south and to part "
                 "from friends in the east and north. Quiet perseverance brings good fortune. "
                 "Now is a time to support rather than command, and to make devotion your "
                 "strength.",
    .image =
        {
            .lines =
                {
                    "The earth lies open and yielding:",
                    "the image of the Receptive.",
                    "So the noble one, broad in character,",
                    "carries and sustains all things.",
                },
            .paragraph = "The earth bears everything, high and low, fine and coarse, and turns "
                         "nothing away. Its greatness lies in how much it can hold. Widen your "
                         "heart and your patience in the same way: take people and "
                         "circumstances as they are, give them room to grow, and let your "
                         "steadiness become ground that others can stand on.",
        },
    .line =
        {
            {.lines = {"Frost underfoot:", "solid ice is not far off."},
             .paragraphs = {"The first faint signs of decline are showing. Small things left "
                            "alone grow by their own momentum, as thin frost gives way to the "
                            "hard ice of deep winter. Notice what is beginning now, in a habit, "
                            "a relationship or a situation, and deal with it while it is still "
                            "small and easy to turn."}},
            {.lines =
                 {
                     "Straight, square and great.",
                     "Without striving, nothing fails to further.",
                 },
             .paragraphs = {"Like the wide earth that runs level and keeps its shape, you can "
                            "act from a nature that is honest, steady and generous. There is no "
                            "need for contrivance or elaborate plans here. Be what you are, "
                            "simply and without pretense, and things will fall into place of "
                            "themselves."}},
            {.lines =
                 {
                     "Hidden beauty: one may stay steadfast.",
                     "In the service of a king, claim no credit,",
                     "but bring the work to completion.",
                 },
             .paragraphs = {"You have gifts that need not be put on show. In serving a cause or "
                            "a person larger than yourself, let your work speak quietly and do "
                            "not reach for recognition. Steady, modest effort that finishes "
                            "what it begins will in time earn a respect of its own."}},
            {.lines = {"A sack tied shut.", "No blame, no praise."},
             .paragraphs = {"The time calls for strict reserve. In an uncertain or risky "
                            "situation, keep your thoughts closed like a bound sack and avoid "
                            "drawing attention to yourself. You will earn no praise this way, "
                            "but you will also escape blame, and that is worth more now."}},
            {.lines = {"A yellow lower garment.", "Supreme good fortune."},
             .paragraphs = {"Yellow is the color of the earth and of the center, and the lower "
                            "garment is worn modestly beneath. Real distinction comes here "
                            "through discretion and true inner worth, not display. If you hold "
                            "an important place, let your quality show in reliability and "
                            "restraint, and great good fortune follows."}},
            {.lines = {"Dragons battle in the open country.", "Their blood is dark and yellow."},
             .paragraphs = {"When the yielding forgets its nature and tries to rule, it clashes "
                            "with the strong and both are wounded: the dark blood of heaven "
                            "mingles with the yellow of earth. If you are pushing beyond your "
                            "rightful place or locked in a contest of wills, see that such a "
                            "fight harms everyone, and return to your own part."}},
        },
};

} // namespace modIching::book

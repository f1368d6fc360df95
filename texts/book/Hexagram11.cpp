// 11. Peace: earth over heaven.
#include "texts/book/Book.h"

namespace modIching::book {

// Verse counts in this entry's .line elements vary more than most, with three, five, five, three,
// three and four lines. Code that walks a line's verses cannot take a fixed length from these
// values. Every .paragraphs list still holds a single string made from several adjacent literals.
// Each fragment keeps its trailing space so that, for example, "capable people draw one another "
// followed by "along" reads as one sentence. The image verses name the ruler's role, and the image
// paragraph restates them in prose. Both are stored separately, so an edit to one leaves the other
// unchanged.
const HexagramEntry kHexagram11 = {
    .number = 11,
    .name = "Peace",
    .judgement = "Peace. The small departs, the great approaches. Good fortune and "
        "success. Heaven and earth meet and their forces flow together, so that all things can "
        "thrive. For you this is a time of harmony, when what is good rises and what is petty "
        "fades. Use it well: tend what matters, build good bonds, and remember that such times "
        "are given to be cared for.",
    .image =
        {
            .lines =
                {
                    "Heaven and earth unite:",
                    "the image of Peace.",
                    "So the ruler shapes and completes their course,",
                    "furthers their gifts and so sustains the people.",
                },
            .paragraph = "When heaven and earth are in accord, the seasons come "
                "in order and the fields bear. Yet even abundance needs a guiding hand. The "
                "wise person gives order to the flow of things, dividing the year into its "
                "seasons and each season into its tasks, so that nature's bounty reaches "
                "everyone. Bring the same care to the plenty in your own life.",
        },
    .line =
        {
            {.lines =
                 {
                     "When ribbon grass is pulled up,",
                     "the roots come with it, each after its kind.",
                     "Setting out brings good fortune.",
                 },
             .paragraphs = {"In good times capable people draw one another "
                "along, as the roots of grass cling together when one stem is pulled. If you "
                "step forward now, others of like mind will come with you. This is a favorable "
                "moment to begin, and shared effort brings good fortune."}},
            {.lines =
                 {
                     "Bearing gently with the rough,",
                     "crossing the river on foot,",
                     "not forgetting those far away,",
                     "not favoring one's own friends:",
                     "so one keeps to the middle way.",
                 },
             .paragraphs = {"Peaceful times ask for a broad and steady mind. Be "
                "patient with people who are crude or difficult, yet ready to act boldly when "
                "something must be done. Keep in view what lies far off, and do not let "
                "friendships harden into a clique. Such balance makes you of use to all."}},
            {.lines =
                 {
                     "No plain without a slope,",
                     "no going without a return.",
                     "Steady in hardship, there is no blame.",
                     "Do not lament what must be so;",
                     "take joy in the blessings at hand.",
                 },
             .paragraphs = {"Every good time carries the seed of its change, as "
                "every plain ends in a slope. Do not be lulled by prosperity, and do not be "
                "dismayed when it begins to turn. If you stay true and attentive while things "
                "shift, you remain without blame. Meanwhile, savor what you have."}},
            {.lines =
                 {
                     "Fluttering down, not boasting of wealth,",
                     "together with the neighbors,",
                     "guileless and sincere.",
                 },
             .paragraphs = {"Those in high places come down to meet those "
                "below, not by calculation but from a natural sense of belonging together. If "
                "you have the advantage, meet others simply, without showing off. Trust offered "
                "plainly is returned in kind, and no warnings or persuasion are needed."}},
            {.lines =
                 {
                     "The sovereign Yi",
                     "gives his daughter in marriage.",
                     "This brings blessing and supreme good fortune.",
                 },
             .paragraphs = {"An ancient king gave his daughter in marriage to a "
                "man of lower rank, and she took her place beside her husband without pride. "
                "True union comes when those with standing meet others modestly. If you hold "
                "influence, joining with others humbly brings real blessing."}},
            {.lines =
                 {
                     "The wall falls back into the moat.",
                     "Use no armies now.",
                     "Make your will known in your own town.",
                     "Persisting brings humiliation.",
                 },
             .paragraphs = {"The time of peace is coming to its end, and what "
                "was built is sliding back into the ditch it came from. Resisting this by force "
                "would only hasten the fall. Gather those close to you, put your own house in "
                "order, and accept the turn with dignity. Clinging brings regret."}},
        },
};

} // namespace modIching::book

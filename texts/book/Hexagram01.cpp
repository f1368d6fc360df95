// 1. The Creative: heaven above heaven.
#include "texts/book/Book.h"

namespace modIching::book {

// This const at namespace scope has external linkage only because Book.h, included above, already
// declares it extern. Book.cpp reaches it through slot 0 of its table, so .number must stay 1 to
// match number - 1 there. The designated initializers follow the member order of HexagramEntry,
// which C++20 requires, so a field cannot be moved here without moving it there too. The compiler
// joins adjacent string literals in .judgement and in each paragraph into one string with no
// separator. For that reason, each fragment but the last carries its own trailing space.
const HexagramEntry kHexagram01 = {
    .number = 1,
    .name = "The Creative",
    .judgement = "The Creative brings sublime success, furthering through perseverance. Four "
                 "great qualities meet here: a strong beginning, a power that flows through to "
                 "success, a fitness that benefits all, and a firmness that lasts. This is a "
                 "time of strength for you. Act from what is right and hold to it steadily, and "
                 "your energy will carry you far instead of burning out.",
    .image =
        {
            .lines =
                {
                    "Heaven turns in its course, strong and without rest:",
                    "so the noble one grows strong within and never slackens.",
                },
            .paragraph = "Heaven makes its great circuit day after day and never wearies; its "
                         "strength lies in that very constancy. Your own strength is built the "
                         "same way, not in one bold burst but by returning to your work and "
                         "your principles each day. Keep your effort steady and renewed, and it "
                         "will not fail you when it is needed most.",
        },
    .line =
        {
            {.lines = {"A dragon lies hidden in the deep.", "Do not act."},
             .paragraphs = {"Your strength is real, but its hour has not yet come. Like a "
                            "dragon resting below the water in winter, stay quiet, gather "
                            "yourself and let your purpose ripen unseen. To push forward now "
                            "would spend your force for nothing. Patience at this point is not "
                            "weakness but preparation."}},
            {.lines =
                 {
                     "The dragon appears in the field.",
                     "It furthers one to see the great person.",
                 },
             .paragraphs = {"What was hidden begins to show itself. Your abilities become "
                            "visible in everyday life, though you hold no high place yet. This "
                            "is a good time to seek out someone of wisdom and standing who can "
                            "recognize your worth and open the way, and to be that kind of help "
                            "to others in turn."}},
            {.lines =
                 {
                     "From dawn to dusk the noble one works without tiring,",
                     "and at nightfall is still alert, as though in danger.",
                     "No blame.",
                 },
             .paragraphs = {"Your influence is growing, and with it ambition and the risk of "
                            "being swept along by busyness and praise. Work hard by day, and in "
                            "the evening look back on what you did with honest eyes. That "
                            "watchfulness keeps you from harm: no blame."}},
            {.lines = {"Poised to leap from the deep, or to stay below:", "either way, no blame."},
             .paragraphs = {"You stand at a point of free choice: to rise to a larger part in "
                            "the world, or to withdraw and grow quietly in yourself. Both paths "
                            "are open. Be true to your own nature and the leap or the waiting "
                            "will be right, as long as the choice comes from within you and not "
                            "from pressure or vanity."}},
            {.lines =
                 {
                     "The dragon flies in the heavens.",
                     "It furthers one to see the great person.",
                 },
             .paragraphs = {"This is the place of full power and clear sight, where strength "
                            "and rightness work as one and your influence reaches far. Use it "
                            "well by joining with others of like mind and listening to those "
                            "who see clearly. Great things are done together; even at the "
                            "height, good counsel helps you."}},
            {.lines = {"The dragon that climbs too high", "will have cause to regret."},
             .paragraphs = {"Strength that knows no limit loses touch with others and with the "
                            "ground beneath it. If you strive ever higher, you may find "
                            "yourself alone, with no one left to lean on. Learn to sense when "
                            "enough is enough. Stepping back in time is the wiser course, and "
                            "it spares you remorse."}},
        },
};

} // namespace modIching::book

// 9. The Taming Power of the Small: wind over heaven.
#include "texts/book/Book.h"

namespace modIching::book {

// Three layouts appear here. Some lists sit on one line, some on several lines with trailing
// commas, and some literals start on the .judgement line itself. Braced lists allow a trailing
// comma, so all three layouts give the same data, and reformatting changes nothing. Concatenated
// literals depend on the space kept at the end of each fragment: "has success. Thick clouds" only
// reads correctly because "success. " carries its trailing blank. The sixth entry has the most
// verse lines, five, and the first, second and fourth have three.
const HexagramEntry kHexagram09 = {
    .number = 9,
    .name = "The Taming Power of the Small",
    .judgement = "The Taming Power of the Small has success. Thick clouds gather, yet "
        "no rain falls from the western lands. A gentle force is holding back a strong one, but "
        "only for a while and in small ways. For you this is a time to restrain with patience "
        "rather than force, to prepare quietly, and to trust that the rain will come once "
        "enough has gathered.",
    .image =
        {
            .lines =
                {
                    "The wind drifts high across the heavens:",
                    "the image of the Taming Power of the Small.",
                    "So the noble one refines the outward form",
                    "of their character and bearing.",
                },
            .paragraph = "Wind can move the clouds but cannot yet bring them "
                "down as rain; it shapes without compelling. While great deeds are out of "
                "reach, you can still work on the small things: your manners, your words, the "
                "care you put into ordinary tasks. Such quiet refinement is what the moment "
                "allows, and none of it is wasted.",
        },
    .line =
        {
            {.lines = {"Returning to your own way:", "how could there be blame?", "Good fortune."},
             .paragraphs = {"You feel the urge to push ahead, but something "
                "stands in the way, and you sensibly turn back to the path that is truly yours. "
                "Nothing is lost by this. Going back to your own ground when forcing would be a "
                "mistake is good sense, and it brings good fortune."}},
            {.lines =
                 {
                     "Drawn back together with others",
                     "who return the same way.",
                     "Good fortune.",
                 },
             .paragraphs = {"Others in your position have met the same obstacle "
                "and are turning back too, and you let yourself be led along with them. There "
                "is no shame in this shared restraint. It spares you a lonely and useless "
                "struggle, and good fortune comes of it."}},
            {.lines =
                 {
                     "The spokes fly out of the wagon wheel.",
                     "Husband and wife glare at each other.",
                 },
             .paragraphs = {"You try to force your way forward while the small "
                "power holding you back is still strong, and the cart breaks down. Because the "
                "resistance looked slight, you underestimated it, and now there is friction "
                "even with those closest to you. Stop pushing, mend what is broken, and do not "
                "insist."}},
            {.lines =
                 {
                     "If you are sincere, bloodshed is avoided",
                     "and fear departs.",
                     "No blame.",
                 },
             .paragraphs = {"You have to hold back someone more powerful than "
                "yourself, and that carries real danger. Truthfulness is your protection. If "
                "you speak honestly and act with good will, the threat and the anxiety around "
                "it fade, and the stronger one comes to heed you. There is no blame."}},
            {.lines =
                 {
                     "Sincere and firmly bound to others,",
                     "you are rich together with your neighbor.",
                 },
             .paragraphs = {"Your loyalty links you with those around you, and "
                "you share what you have rather than keeping it for yourself. Such mutual trust "
                "makes everyone richer: what one person could not hold alone, many faithful "
                "hearts hold together. Let your good will flow to your neighbors."}},
            {.lines =
                 {
                     "The rain comes and there is rest;",
                     "the gathered virtue is honored.",
                     "For the woman, persisting brings danger.",
                     "The moon is nearly full. If the noble one",
                     "sets out, there is misfortune.",
                 },
             .paragraphs = {"Patient restraint has borne fruit: the rain has "
                "fallen and the tension is over. Enjoy this, but do not press further. As the "
                "moon at its fullest soon begins to wane, a gain won in small steps is easily "
                "lost by pushing on. Rest, hold what you have won, and set out on nothing new "
                "for now."}},
        },
};

} // namespace modIching::book

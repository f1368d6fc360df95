// 7. The Army: earth over water.
#include "texts/book/Book.h"

namespace modIching::book {

// Built from constant data with C++ designated initializers. C++ requires these to name members in
// the order HexagramEntry declares them, so any reordered or new field here must follow that
// order. The judgement and paragraph texts are adjacent string literals that the compiler joins
// into one string. Each fragment ends with a space, as in "then " followed by "there", and
// dropping that space would run the words together. The six .line entries run from the first line
// to the sixth. Each has two to five verse lines and one explanatory paragraph.
const HexagramEntry kHexagram07 = {
    .number = 7,
    .name = "The Army",
    .judgement =
        "The Army. Steadfastness is needed, and a leader of maturity and experience; then "
        "there is good fortune, and no blame. When many must act as one, as in any hard "
        "common task, everything rests on discipline and on a just cause. Make sure your aims "
        "are right, place them in the hands of someone worthy of trust, and keep to order; "
        "force used without these brings only harm.",
    .image =
        {
            .lines = {"Deep within the earth lies water:",
                      "the image of the Army.",
                      "The noble one welcomes and cares for the people,",
                      "and so the many are gathered and sustained."},
            .paragraph =
                "Water stored unseen beneath the ground is like the strength of a people, "
                "hidden in quiet times and ready when it is needed. The wise person does not "
                "build strength by command alone, but by treating people kindly and providing "
                "for them, so that they come together willingly when the hour calls.",
        },
    .line =
        {
            {.lines = {"The army goes out under firm rules.",
                       "Without good discipline, misfortune."},
             .paragraphs = {"At the start of any shared effort, set it on a clear footing. Know "
                            "why you are acting, agree on how, and let each person know their "
                            "part. If the beginning is careless or the cause is unjust, the "
                            "whole undertaking is likely to go wrong, however strong it "
                            "appears."}},
            {.lines = {"The leader stands among the troops.",
                       "Good fortune, no blame.",
                       "Three times the king sends word of favor."},
             .paragraphs = {"You are at the center of the effort, sharing its hardships with "
                            "those you lead, and you have the trust of those above you. Lead "
                            "closely and fairly, be present where the work is done, and your "
                            "service will be seen and honored. Such recognition is deserved, "
                            "because it serves everyone."}},
            {.lines = {"Perhaps the army carries its dead home in the wagons.",
                       "Misfortune."},
             .paragraphs = {"This points to defeat that comes from divided command, or from a "
                            "leader who lacks the calling. When too many voices give orders, or "
                            "ambition takes the place of ability, the effort fails and losses "
                            "follow. Make clear who decides, and do not take on a role you are "
                            "not fit for."}},
            {.lines = {"The army falls back and camps in safety.",
                       "No blame."},
             .paragraphs = {"The opposing force is too strong, or the ground is wrong for a "
                            "fight. Retreating in good order is not weakness but good sense. "
                            "Step back, hold what you have, and wait for better conditions; "
                            "pushing ahead now would be reckless, while withdrawal carries no "
                            "blame."}},
            {.lines = {"Wild beasts have broken into the fields;",
                       "it is right to catch them. No blame.",
                       "The eldest should lead the host.",
                       "If the younger ones lead, the wagons carry the dead,",
                       "and persisting brings misfortune."},
             .paragraphs = {"Something has intruded on what is yours, and it is right to defend "
                            "it, as a farmer drives out animals trampling the crops. Act firmly "
                            "but without wild aggression. Above all, put the matter in the "
                            "hands of someone with experience and authority; if the untried "
                            "are left to lead, however eager they are, the result will be "
                            "loss."}},
            {.lines = {"The great ruler issues orders,",
                       "founding states and granting lands to families.",
                       "Do not give office to the small-minded."},
             .paragraphs = {"The struggle is over and the time has come to share out what was "
                            "won. Reward those who served well, in fair measure. But be careful "
                            "whom you trust with lasting power: some who were useful in the "
                            "fight are unfit to govern in peace, and giving them charge would "
                            "undo what was gained."}},
        },
};

} // namespace modIching::book

// 10. Treading (Conduct): heaven over the lake.
#include "texts/book/Book.h"

namespace modIching::book {

// Position is the only link between a .line element and its line number, because no entry stores
// its own index. The third element, beginning "The one-eyed can see", is therefore the third
// line's text. The image again has four verse lines, and each line entry has one paragraph, split
// across literals that join at compile time. A missing trailing space, such as after "You " in the
// judgement, would fuse two words in the stored string without any compiler warning. Verse counts
// run two, three, three, three, two and three.
const HexagramEntry kHexagram10 = {
    .number = 10,
    .name = "Treading (Conduct)",
    .judgement = "Treading on the tail of the tiger: it does not bite. Success. You "
        "have to deal with something or someone far stronger than you, and the danger is real. "
        "Yet good manners, a cheerful spirit and a clear sense of your own place can carry you "
        "through. Go forward with courtesy and care, neither provoking nor cowering, and the "
        "risk can turn to success.",
    .image =
        {
            .lines =
                {
                    "Heaven above, the lake below:",
                    "the image of Treading.",
                    "So the noble one tells high from low",
                    "and settles the hearts of the people.",
                },
            .paragraph = "Heaven stands high and the lake lies low, each in its "
                "natural place, and no one mistakes the one for the other. Order among people "
                "rests on a similar clarity: where each person's place and worth are fairly "
                "recognized, envy and unrest calm down. See where you stand and act in keeping "
                "with it, without pretension and without false modesty.",
        },
    .line =
        {
            {.lines = {"Simple conduct.", "Going forward, no blame."},
             .paragraphs = {"You are starting out with few obligations and no "
                "need to impress anyone. Keep to plain, honest ways and pursue your aims for "
                "their own sake rather than for status. If you move ahead without craving "
                "advancement, there is no blame, and you keep your freedom."}},
            {.lines =
                 {
                     "Treading a smooth and level path.",
                     "The quiet, solitary one who keeps to it",
                     "has good fortune.",
                 },
             .paragraphs = {"Your way is even and clear, as long as you do not "
                "get caught up in other people's struggles. Stay modest and self-contained, "
                "asking little of the world and letting its quarrels pass you by. Such steady, "
                "unassuming conduct keeps you free and brings good fortune."}},
            {.lines =
                 {
                     "The one-eyed can see, the lame can walk;",
                     "they tread on the tiger's tail and it bites.",
                     "Misfortune. A warrior plays the great lord.",
                 },
             .paragraphs = {"You overrate what you can do, like a half-blind "
                "person who thinks they see clearly or a lame one setting out on a long march. "
                "Walking into danger with strength you do not have invites harm. Such daring "
                "may suit a soldier under orders, not you now. Know your limits and step back."}},
            {.lines =
                 {
                     "Treading on the tiger's tail",
                     "with fear and great caution",
                     "leads in the end to good fortune.",
                 },
             .paragraphs = {"You stand close to a powerful force, and you know "
                "the danger. You have the inner strength to go on, but only if you move with "
                "care and respect. Be watchful, do not rush, and take each step deliberately. "
                "Caution of this kind is not cowardice; it carries you to good fortune."}},
            {.lines = {"Resolute treading.", "Persevere, aware of the danger."},
             .paragraphs = {"You see clearly what must be done and you are "
                "determined to do it. That resolve is needed, but certainty can make you "
                "careless of the dangers along the way. Go forward firmly while remembering "
                "that you could be wrong or meet resistance. Such awareness keeps firmness from "
                "turning into harm."}},
            {.lines =
                 {
                     "Look back on your conduct",
                     "and weigh the signs it shows.",
                     "When all is complete, supreme good fortune.",
                 },
             .paragraphs = {"The road is nearly behind you, and now is the time "
                "to review it. The results of your actions show what your conduct was truly "
                "worth. If you find that you acted well and the effects have been good, great "
                "good fortune is yours. Let what you see guide your next steps."}},
        },
};

} // namespace modIching::book

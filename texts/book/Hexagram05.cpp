// 5. Waiting (Nourishment): water over heaven.
#include "texts/book/Book.h"

namespace modIching::book {

const HexagramEntry kHexagram05 = {
    .number = 5,
    .name = "Waiting (Nourishment)",
    .judgement =
        "Waiting. With truthfulness held in the heart there is bright success; steadiness "
        "brings good fortune, and the crossing of the great water will prosper. Something "
        "stands in your way, as a river in flood stands before a traveler. Do not rush at it "
        "and do not turn back. Trust that the right moment will come, stay calm and ready, "
        "and when the way opens you can go forward with confidence.",
    .image =
        {
            .lines = {"Clouds climb high above the sky:",
                      "the image of Waiting.",
                      "The noble one takes food and drink",
                      "and keeps a glad and easy heart."},
            .paragraph =
                "The clouds are gathered, yet the rain will fall in its own time and not "
                "before. Nothing is gained by fretting over it. The wise person uses such a "
                "time to take nourishment, rest and keep a quiet heart, so that when the moment "
                "to act arrives, their strength is whole and their mind is clear.",
        },
    .line =
        {
            {.lines = {"Waiting out in the open country.",
                       "It is favorable to hold to what is constant.",
                       "No blame."},
             .paragraphs = {"The trouble is still far off and you cannot yet see its shape. "
                            "Go on with your ordinary life, steadily and without alarm. "
                            "Spending your strength now on worry, or acting before anything "
                            "is asked of you, would only wear you down before the real test "
                            "begins."}},
            {.lines = {"Waiting on the sand by the water.",
                       "There is a little idle talk.",
                       "In the end, good fortune."},
             .paragraphs = {"You are closer to the difficulty now, and people may start to "
                            "murmur, find fault or doubt your course. Do not be drawn into "
                            "quarrels or hurry to defend yourself. Stay calm and generous, let "
                            "the talk pass, and the matter will end well."}},
            {.lines = {"Waiting in the mire",
                       "invites the raiders to come."},
             .paragraphs = {"You have moved forward before the time was right and now stand on "
                            "ground that gives way beneath you. Such a weak position invites "
                            "trouble from others. Recognize where you are, take great care and "
                            "do not press on; seriousness and caution can still keep harm "
                            "away."}},
            {.lines = {"Waiting where blood is spilled.",
                       "One comes up out of the pit."},
             .paragraphs = {"The danger has closed in and the situation has become grave. This "
                            "is no time to fight or to struggle harder, which would only sink "
                            "you deeper. Hold still, yield to what cannot be changed and let "
                            "events take their course; composure is the way out of the pit."}},
            {.lines = {"Waiting with food and wine.",
                       "Steadfastness brings good fortune."},
             .paragraphs = {"Even in the midst of difficulty there comes a pause, a moment of "
                            "peace. Accept it gratefully and let it restore you, but do not "
                            "forget that the work is not yet done. Enjoy the respite while "
                            "keeping your aim steady, and good fortune follows."}},
            {.lines = {"One goes down into the pit.",
                       "Three guests come unbidden.",
                       "Treat them with respect: at last, good fortune."},
             .paragraphs = {"The waiting is over, and it seems to end in the very danger you "
                            "feared. Yet help can come from an unexpected side, and at first "
                            "it may not look like help at all. Receive the unfamiliar with "
                            "courtesy and an open mind instead of suspicion, and the turn that "
                            "seemed a fall can lead to a good end."}},
        },
};

} // namespace modIching::book

// 16. Enthusiasm: thunder above earth.
#include "texts/book/Book.h"

namespace modIching::book {

const HexagramEntry kHexagram16 = {
    .number = 16,
    .name = "Enthusiasm",
    .judgement =
        "Enthusiasm: it is favorable to appoint helpers and to set the armies marching. Thunder "
        "bursts from the earth, and movement follows the natural grain of things. When you move "
        "in tune with the feelings of those around you, they follow willingly and great things "
        "become possible. Let your energy grow from real care for what people need.",
    .image =
        {
            .lines = {"Thunder breaks out of the earth:", "the image of Enthusiasm.",
                      "So the ancient kings made music", "to honor merit,", "offered it richly",
                      "to the Lord on High,", "and let their ancestors share in the rite."},
            .paragraph =
                "When the first thunder of spring breaks from the earth, the whole world stirs "
                "and feels released. Music moves the human heart in the same way, joining "
                "people beyond words. The wise person knows that true enthusiasm is rooted in "
                "reverence, and uses it to unite people with one another, with their origins "
                "and with what is highest.",
        },
    .line =
        {
            {.lines = {"Enthusiasm that trumpets itself", "brings misfortune."},
             .paragraphs =
                 {"You are tempted to boast about your good connections or high hopes. Since "
                  "your own position is modest and the joy is borrowed from others, "
                  "broadcasting it invites resentment and shows a lack of substance. Such "
                  "self-satisfied excitement leads to misfortune. Let deeds speak instead."}},
            {.lines = {"Firm as a rock.", "Not waiting a whole day.",
                       "Steadfastness brings good fortune."},
             .paragraphs =
                 {"Everyone around you is swept along by enthusiasm, but you remain clear and "
                  "steady as stone, not carried away by the mood. You recognize the first signs "
                  "of where things are heading and act at once, without waiting. Such calm "
                  "clarity and good timing bring good fortune."}},
            {.lines = {"Enthusiasm that gazes upward", "brings remorse.",
                       "Hesitation brings remorse."},
             .paragraphs =
                 {"You are looking up to someone above you, waiting for their favor to give you "
                  "joy and direction. Depending on another in this way leads to regret, and so "
                  "does hesitating too long once the moment to act has come. Find your own "
                  "footing, and decide before the chance slips away."}},
            {.lines = {"The source of enthusiasm:", "great things are achieved.", "Do not doubt.",
                       "Friends gather round you", "as a pin holds the hair together."},
             .paragraphs =
                 {"You are the one from whom the enthusiasm of others flows. Because you are "
                  "sure of yourself and sincere, free of suspicion and hesitation, people are "
                  "drawn together around you and great things become possible. Trust what you "
                  "are doing, and others will join you."}},
            {.lines = {"Persistently ill,", "and yet not dying."},
             .paragraphs =
                 {"You are hemmed in by pressure and cannot freely enjoy yourself, as if under "
                  "a long and lingering illness. Yet this very constraint keeps you from "
                  "squandering yourself in empty excitement. The situation does not end in "
                  "ruin. Endure it patiently; it may even be protecting you from something "
                  "worse."}},
            {.lines = {"Enthusiasm lost in darkness.", "But if a change comes after it is done,",
                       "there is no blame."},
             .paragraphs =
                 {"You have been carried away by excitement or pleasure to the point of losing "
                  "your bearings, as though wandering in a haze. This is not yet final. If you "
                  "wake up, see where the mood has led you and change course, there is no "
                  "blame. It is still possible to turn around."}},
        },
};

} // namespace modIching::book

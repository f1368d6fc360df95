// 8. Holding Together (Union): water over earth.
#include "texts/book/Book.h"

namespace modIching::book {

const HexagramEntry kHexagram08 = {
    .number = 8,
    .name = "Holding Together (Union)",
    .judgement =
        "Holding Together. Good fortune. Look into yourself once more, as if consulting the "
        "oracle anew, and ask whether you have the greatness of heart, the constancy and the "
        "steadiness to be a center for others; if so, there is no blame. Those who are "
        "uncertain will gather by degrees. Whoever waits too long to join meets misfortune.",
    .image =
        {
            .lines = {"Water lies spread across the earth:",
                      "the image of Holding Together.",
                      "So the kings of old founded the many realms",
                      "and kept a close bond with their princes."},
            .paragraph =
                "Water on the ground flows together wherever it can, filling every hollow and "
                "joining with all the water around it. In the same way a community holds "
                "together when each part is bound to a common center by real ties of care. "
                "The wise person builds such bonds with patience and keeps them warm.",
        },
    .line =
        {
            {.lines = {"Holding to others in good faith: no blame.",
                       "Sincere as a plain clay jar filled to the brim,",
                       "in the end one draws good fortune from afar."},
             .paragraphs = {"At the start of any bond, what counts is honesty, not polish or "
                            "clever words. Come to others simply and truly, with nothing hidden. "
                            "A heart that is genuinely full of good faith draws people to it, "
                            "and good fortune may arrive from a direction you did not look "
                            "for."}},
            {.lines = {"The bond comes from within one's heart.",
                       "Being steadfast brings good fortune."},
             .paragraphs = {"You are answering a true call to connection, and doing so from "
                            "your own inner conviction, not to please or to gain advantage. Keep "
                            "that dignity. Do not chase after favor or throw yourself away; stay "
                            "true to yourself, and the bond will be lasting and good."}},
            {.lines = {"One draws close to people",
                       "who are not the right company."},
             .paragraphs = {"The people around you now are not ones you can truly unite with; "
                            "their aims or their character are not yours, and binding yourself "
                            "to them would bring you harm. Be friendly and courteous, but do not "
                            "give yourself over to an intimacy that would tie you down. Keep "
                            "yourself free for the bonds that are right."}},
            {.lines = {"Showing one's loyalty openly, toward the one above.",
                       "Steadfastness brings good fortune."},
             .paragraphs = {"There is someone whose worth you recognize, who stands at the "
                            "center of things. It is right to show your loyalty openly now, not "
                            "only in your heart. Stand by them clearly and consistently, while "
                            "keeping your own integrity, and this bond brings good fortune."}},
            {.lines = {"Union shown in the open light.",
                       "The king drives the hunt from three sides only",
                       "and lets the animals go that break away ahead.",
                       "The people of the town are not put on guard.",
                       "Good fortune."},
             .paragraphs = {"You are in a position to draw others together. Do it openly and "
                            "without pressure. Let people come of their own accord, and let "
                            "those who choose to leave go freely, without coaxing, threats or "
                            "hard feelings. Those who stay will stay from trust, not fear, and "
                            "this brings good fortune."}},
            {.lines = {"Holding together, but with no head to it.",
                       "Misfortune."},
             .paragraphs = {"The moment to commit has slipped by, or you joined without a true "
                            "center and a clear beginning. Hesitating too long leaves you "
                            "outside the circle you wanted to be part of. Face the mistake "
                            "honestly; regret that leads to a sincere new start is better than "
                            "pretending all is well."}},
        },
};

} // namespace modIching::book

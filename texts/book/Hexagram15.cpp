// 15. Modesty: earth above mountain.
#include "texts/book/Book.h"

namespace modIching::book {

// Filed as hexagram 15, this entry's judgement fills slot 14 of HexagramJudgements and its six
// changing lines fill ChangingLineTexts slots 84 to 89, line[0] first. The JSON output shows the
// same strings under images[14] and from lines[84] onward.
const HexagramEntry kHexagram15 = {
    .number = 15,
    .name = "Modesty",
    .judgement =
        "Modesty brings success. The noble one carries things through to the end. Heaven's way "
        "brings down what is high and fills up what is low, and people resent arrogance but "
        "love the humble. Real modesty does not shrink from its tasks; it simply does not "
        "boast. Leave your worth unspoken, keep your conduct steady, and you will see your work "
        "completed.",
    .image =
        {
            .lines = {"Within the earth, a mountain:", "the image of Modesty.",
                      "So the noble one lessens what is too much,", "adds to what is too little,",
                      "weighs things and makes them even."},
            .paragraph =
                "A mountain is lofty, yet here it lies hidden beneath the level earth. Someone "
                "rich in gifts who does not put them on display resembles it. The wise person "
                "works quietly to even things out, taking from excess and giving where there is "
                "lack, so that fairness rather than pride shapes every dealing with others.",
        },
    .line =
        {
            {.lines = {"The noble one, modest about being modest,", "may cross the great water.",
                       "Good fortune."},
             .paragraphs =
                 {"You are in a low position and make no claims for yourself, not even for your "
                  "own humility. This unpretentious attitude makes even a hard and risky "
                  "undertaking possible, because you stir up no resistance and take on the task "
                  "simply and directly. Good fortune."}},
            {.lines = {"Modesty that makes itself heard.", "Steadfastness brings good fortune."},
             .paragraphs =
                 {"Your modesty is so much a part of you that it shows in your words and "
                  "bearing without any effort. Others sense it and respond to it. Because it "
                  "comes from within and is not a pose, it carries real influence. Keep to this "
                  "inner steadiness, and good fortune follows."}},
            {.lines = {"The noble one of modesty and merit", "carries things through to the end.",
                       "Good fortune."},
             .paragraphs =
                 {"You have achieved something real and earned recognition for it. This is a "
                  "delicate moment, for praise tempts you to rest on your success or to grow "
                  "proud. If you stay modest and keep working, people will gladly support you, "
                  "and you will see your task to its end."}},
            {.lines = {"Nothing that does not further", "modesty put into action."},
             .paragraphs =
                 {"Modesty must not become an excuse for doing nothing or for hiding behind "
                  "others. You stand between a generous leader above and a hard-working person "
                  "below, and responsibility rests on you. Be modest in how you act, but do "
                  "act: carry out your duties wholeheartedly, and everything will go well."}},
            {.lines = {"Without riches, one wins the neighbors.",
                       "It is favorable to attack with force.", "Nothing that does not further."},
             .paragraphs =
                 {"Modesty is not weakness. You do not use wealth or status to sway those "
                  "around you, and that wins their trust. But when something must be set right, "
                  "gentleness alone is not enough; firm action is called for, as long as it is "
                  "impersonal and just. Then everything furthers."}},
            {.lines = {"Modesty that makes itself heard.",
                       "It is favorable to set the armies marching",
                       "to bring one's own city and land to order."},
             .paragraphs =
                 {"Real modesty also shows as firmness toward oneself. When things go wrong, "
                  "the modest person does not blame others, but looks inward and disciplines "
                  "their own ways and their own circle. Turn your energy to setting your own "
                  "house in order; that is where correction belongs now."}},
        },
};

} // namespace modIching::book

// 14. Possession in Great Measure: fire above heaven.
#include "texts/book/Book.h"

namespace modIching::book {

// FillHexagramTexts reads this entry only through writtenHexagram. It copies judgement as it
// stands, passes image through composeImage, and passes line[k - 1] through composeLineText as
// changing line k. Filed as hexagram 14, the judgement goes to slot 13 and the six line texts go
// to ChangingLineTexts slots 78 to 83, since (14 - 1) * 6 = 78.
const HexagramEntry kHexagram14 = {
    .number = 14,
    .name = "Possession in Great Measure",
    .judgement =
        "Possession in great measure: supreme success. Great abundance comes to one who holds "
        "the center with gentleness and clear sight, so that strength gathers of its own "
        "accord. Such fortune is a trust as much as a reward. Stay unassuming in the midst of "
        "plenty and use what you have to serve what is right, and your wealth or gifts will "
        "bring blessing rather than envy.",
    .image =
        {
            .lines = {"Fire high up in heaven:", "the image of Possession in Great Measure.",
                      "So the noble one holds back evil and furthers good,",
                      "in keeping with heaven's gracious will."},
            .paragraph =
                "The sun stands high above the world and lights everything beneath it. Having "
                "much gives you both the power and the duty to shape things. The wise person "
                "uses abundance to check what does harm and bring what is good into the light, "
                "knowing that good fortune is heaven's gift and is best answered by serving it.",
        },
    .line =
        {
            {.lines = {"No dealings with what is harmful:", "no blame.",
                       "Mindful of hardship, one stays blameless."},
             .paragraphs =
                 {"Your abundance is still young, and nothing has gone wrong; you are not "
                  "entangled with anything that could harm you. The real danger is complacency. "
                  "If you keep in mind how hard it is to hold wealth and success in good order, "
                  "you will remain free of blame."}},
            {.lines = {"A big wagon for loading.", "There is somewhere to go.", "No blame."},
             .paragraphs =
                 {"Like a large, sturdy cart that can bear a heavy load, you have the means and "
                  "the helpers to take on something substantial. Your resources are not meant "
                  "to sit idle; put them to work in a worthy undertaking. Support is at hand, "
                  "and moving forward now is without blame."}},
            {.lines = {"A prince offers it to the Son of Heaven.",
                       "A petty person cannot do this."},
             .paragraphs =
                 {"Someone whose possessions are great places them in the service of something "
                  "higher than personal gain, as a prince offers treasure to the ruler for the "
                  "good of all. A small-minded person would cling to what they have and be "
                  "harmed by it. Ask how what you hold can serve the whole."}},
            {.lines = {"Not making a show of one's plenty.", "No blame."},
             .paragraphs =
                 {"You stand close to those in power, among people who have much, and it would "
                  "be easy to compete or show off. Keep a clear line between what you possess "
                  "and who you are. By declining to make a display of your wealth or influence, "
                  "you avoid envy and danger and remain without blame."}},
            {.lines = {"Sincerity that reaches others,", "joined with dignity.", "Good fortune."},
             .paragraphs =
                 {"You hold the central place and lead by sincerity, not force, and people "
                  "respond to your openness with trust. Yet kindness alone can invite "
                  "carelessness or presumption, so join it with a quiet dignity that commands "
                  "respect. Warmth together with bearing brings good fortune."}},
            {.lines = {"Blessed from heaven itself.", "Good fortune.",
                       "Nothing that does not further."},
             .paragraphs =
                 {"At the height of abundance you remain devoted to what is true and humble "
                  "before what is greater, honoring the wise rather than exalting yourself. "
                  "Such an attitude draws blessing from above. Everything works together for "
                  "the good, and what you undertake in this spirit is favored."}},
        },
};

} // namespace modIching::book

// 4. Youthful Folly: mountain over water.
#include "texts/book/Book.h"

namespace modIching::book {

// This entry is defined in its own file. The extern declaration in Book.h lets Book.cpp take its
// address at compile time without including this file. Leaving a field out of these designated
// initializers is not a compile error for a member that can be default-initialized; it would
// silently take its default value. So check that every entry sets .number, .name, .judgement,
// .image and .line. Here the six line entries have three, three, three, two, two and three verse
// lines, and .number 4 matches entries[3] in Book.cpp.
const HexagramEntry kHexagram04 = {
    .number = 4,
    .name = "Youthful Folly",
    .judgement = "Youthful Folly has success. The teacher does not go looking for the young "
                 "fool; the young fool comes looking for the teacher. The first sincere "
                 "question is answered, but one asked again and again is disrespect and gets no "
                 "answer. Perseverance furthers. Approach what you do not understand with "
                 "humility, ask once with an open mind, then take the answer to heart.",
    .image =
        {
            .lines =
                {
                    "Below the mountain a spring breaks out:",
                    "the image of Youthful Folly.",
                    "So the noble one is resolute in every deed",
                    "and nourishes the growth of character.",
                },
            .paragraph = "A young spring does not yet know where it will run, but it keeps "
                         "moving: it fills each hollow in its path and then flows on. Learning "
                         "works the same way. Be thorough in what you do, filling each gap "
                         "before going further, and your character and understanding will grow "
                         "steadily clear.",
        },
    .line =
        {
            {.lines =
                 {
                     "To bring the fool to learning, use discipline.",
                     "Then loosen the fetters;",
                     "to go on binding brings humiliation.",
                 },
             .paragraphs = {"Some firmness is needed at the start of learning: clear rules help "
                            "a scattered mind to focus. But discipline is a means, not an end. "
                            "Once it has done its work, loosen your hold. Strictness kept up "
                            "for its own sake breeds only resentment and shame."}},
            {.lines =
                 {
                     "To bear with fools in kindness brings good fortune.",
                     "To take a wife brings good fortune.",
                     "The son is able to run the household.",
                 },
             .paragraphs = {"You are in a position to guide people who know less than you. Meet "
                            "their mistakes with patience and gentleness rather than scorn. "
                            "Inner strength joined with tolerance is true maturity, and it lets "
                            "you carry responsibility well, like a young heir able to run the "
                            "home."}},
            {.lines =
                 {
                     "Do not take a maiden who, seeing a man of gold,",
                     "no longer keeps hold of herself.",
                     "Nothing furthers.",
                 },
             .paragraphs = {"Beware of throwing yourself at whatever glitters, and of relying "
                            "on someone who would. To lose your own center in a rush toward "
                            "wealth, status or a forceful personality leads nowhere good. Keep "
                            "your dignity; nothing is gained by giving yourself away."}},
            {.lines = {"Folly tangled up in itself", "brings humiliation."},
             .paragraphs = {"Clinging to empty fancies and cut off from anyone who could teach "
                            "you, you risk becoming trapped in your own confusion. Sometimes "
                            "the only teacher left is the shame of running into reality. Let it "
                            "teach you: turn toward what is real and toward people who see "
                            "clearly."}},
            {.lines = {"Childlike folly", "brings good fortune."},
             .paragraphs = {"Not knowing is no fault when it comes with an open, trusting "
                            "heart. Like a child who asks freely and really listens, approach "
                            "your situation without pride and be willing to learn. Such "
                            "humility draws help to you and brings good fortune."}},
            {.lines =
                 {
                     "In punishing folly,",
                     "it does not help to act like a raider;",
                     "it helps only to ward off raiders.",
                 },
             .paragraphs = {"Sometimes folly must be checked, in others or in yourself. Do it "
                            "to protect and correct, not to wound or take revenge. Firmness "
                            "that restores order is right; harshness that becomes a wrong of "
                            "its own is not. Keep the measure fair and the aim clear."}},
        },
};

} // namespace modIching::book

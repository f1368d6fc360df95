// 13. Fellowship with Men: heaven above fire.
#include "texts/book/Book.h"

namespace modIching::book {

// Unlike most neighbours, the image .lines here pack two strings onto a source line. Each line
// entry's .paragraphs also opens its brace on a new line after the designator. Layout inside
// braces does not affect the resulting values. The six .line elements hold two, two, three, three,
// three and three verse lines, in order from first to sixth. The judgement's literal fragments
// depend on their trailing spaces when joined, for example "the noble one's steadfastness brings
// benefit" spans the split after "the ".
const HexagramEntry kHexagram13 = {
    .number = 13,
    .name = "Fellowship with Men",
    .judgement =
        "Fellowship with others in the open country brings success. It is favorable to cross "
        "the great water, and the noble one's steadfastness brings benefit. True fellowship is "
        "open to all and rests on shared purpose, not private interest. Seek common ground in "
        "plain view, keep your aims fair, and together you can achieve what none of you could "
        "manage alone.",
    .image =
        {
            .lines = {"Heaven together with fire:", "the image of Fellowship with Men.",
                      "So the noble one orders people by their kinds",
                      "and tells things apart by their natures."},
            .paragraph =
                "Fire flames upward toward heaven, and the two move the same way, as people do "
                "who share a purpose. Yet fellowship is no blur in which all differences "
                "vanish. The wise person sees what each person and thing truly is and gives "
                "each its fitting place. Lasting unity grows from order and discernment.",
        },
    .line =
        {
            {.lines = {"Fellowship at the gate.", "No blame."},
             .paragraphs =
                 {"You are stepping out of your own door to meet others. At this early stage, "
                  "before private ties and hidden agendas have formed, openness comes easily "
                  "and cannot be faulted. Meet people on equal terms and in plain sight, and "
                  "let the bond begin honestly."}},
            {.lines = {"Fellowship within the clan.", "Humiliation."},
             .paragraphs =
                 {"Your circle has shrunk to your own family, faction or familiar group. "
                  "Loyalty to those close to you is natural, but fellowship that serves only a "
                  "clique shuts others out and breeds favoritism, and that leads to regret. Ask "
                  "whether you are being fair, and widen your view."}},
            {.lines = {"Weapons hidden in the thicket,", "a watch kept from the high hill;",
                       "for three years no rising up."},
             .paragraphs =
                 {"Mistrust has crept in. You, or those around you, hide your real intentions "
                  "and watch from a height for the chance to strike. But such a scheme comes to "
                  "nothing; years pass and the moment never arrives, while suspicion feeds on "
                  "itself. Lay down what you are hiding and speak openly."}},
            {.lines = {"Up on the wall,", "yet unable to attack.", "Good fortune."},
             .paragraphs =
                 {"The quarrel has brought you up to the wall, ready to storm the other side, "
                  "yet you find that you cannot, or should not, press the attack. This is no "
                  "defeat. Seeing the limit and turning back from conflict begins "
                  "reconciliation, and from that turning comes good fortune."}},
            {.lines = {"Companions first weep and cry out,", "and afterward they laugh.",
                       "After great struggles they meet."},
             .paragraphs =
                 {"Two people or groups who belong together are kept apart by obstacles and "
                  "misunderstanding, and the separation hurts. Yet their hearts are one, and "
                  "that bond proves stronger than whatever stands between them. The way is "
                  "hard, but it ends in meeting and joy. Hold fast to what unites you."}},
            {.lines = {"Fellowship in the meadow", "beyond the town.", "No remorse."},
             .paragraphs =
                 {"You are at the outskirts, among people who are friendly but not close. The "
                  "great fellowship that would include everyone has not yet come about. Still, "
                  "there is nothing here to regret. Be content for now with honest, simple "
                  "ties, and keep your door open."}},
        },
};

} // namespace modIching::book

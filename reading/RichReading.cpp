/*
 * Lays the four fields out as six runs: three bold, coloured headings, each followed by its text.
 * Empty changing lines show NoChangingLinesMessage instead.
 */
#include "reading/RichReading.h"

std::array<ReadingRun, 6> readingRuns(const ReadingFields& fields) {
    constexpr int DarkCyan = 3, DarkRed = 4, DarkMagenta = 5, Black = 0;
    return {{
        {"The Judgement: " + fields.name + "\r\n", true, DarkCyan},
        {fields.judgement + "\r\n\r\n", false, Black},
        {"The Image\r\n", true, DarkRed},
        {fields.image + "\r\n\r\n", false, Black},
        {"Changing Line(s)\r\n", true, DarkMagenta},
        {fields.changingLines.empty() ? std::string(NoChangingLinesMessage) : fields.changingLines,
         false, Black},
    }};
}

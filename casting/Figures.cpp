/*
 * Maps line values to both figures' marks, the flags and the trigram digits, and maps a random
 * draw to a coin's worth.
 */
#include "casting/Figures.h"

#include <cmath>

FigureDrawing drawFigures(const std::array<LineValue, LineCount>& values) {
    FigureDrawing drawing;
    for (int k = 0; k < LineCount; ++k) {
        const auto model = lineModel(values[static_cast<std::size_t>(k)]);
        if (!model) {
            continue;
        }
        drawing.lines[static_cast<std::size_t>(k)] =
            FigureLine{model->primaryMark, model->derivedMark, model->changes};
        (k < 3 ? drawing.lowerTrigram : drawing.upperTrigram).push_back(model->digit);
    }
    return drawing;
}

int coinWorth(float r) {
    // Nearest integer with ties to even: exactly one half reads 0.
    return std::nearbyint(r) == 1.0f ? 3 : 2;
}

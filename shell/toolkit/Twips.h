// Twips, the unit every position and size of the window is given in.
#pragma once

#include <cmath>

namespace toolkit {

inline constexpr double TwipsPerPixel = 15.0;

// Logical pixels for a twips value, as pushed to a Qt widget.
inline int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}
inline double toTwips(double pixels) {
    return pixels * TwipsPerPixel;
}

} // namespace toolkit

/*
 * Maps 0 to 15 to one of sixteen fixed RGB values and any other number to black.
 */
#include "shell/toolkit/QBColor.h"

#include <array>

namespace toolkit {

QColor QBColor(int number) {
    static constexpr std::array<QRgb, 16> palette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    if (number < 0 || number >= 16) {
        return QColor(0, 0, 0);
    }
    // QColor built from a QRgb treats it as opaque, so these values need no alpha bits.
    return QColor(palette[static_cast<std::size_t>(number)]);
}

} // namespace toolkit

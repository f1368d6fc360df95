// The classic sixteen-colour palette.
#pragma once

#include <QColor>

namespace toolkit {

// Colour 0 to 15 of the palette; black for any other number.
QColor QBColor(int number);

} // namespace toolkit

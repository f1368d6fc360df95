// Image buttons light up under the pointer: the hover image while the pointer
// is over the button, the normal image again when it leaves. The mouse
// capture is what lets a button see the pointer go.
#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {
class ImageList;
class PictureBox;
} // namespace toolkit

inline const QString HoverSuffix = QStringLiteral("-hyper");

// Strict bounds: a point on the right or bottom edge is still inside.
inline bool pointerOutside(double x, double y, double width, double height) {
    return x < 0 || x > width || y < 0 || y > height;
}

// The hover rule for one MouseMove of a button whose normal images are
// `faces` (one for most buttons, three for the toss button).
void hoverRule(toolkit::PictureBox& button, const toolkit::ImageList& images,
               const QStringList& faces, double x, double y);

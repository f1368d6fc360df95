// The image buttons: worded lacquer plaques, and the help and exit tiles.
#include "shell/artwork/Pieces.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace artwork::detail {

using namespace colors;

namespace {

// Insets the box by 7 px on the left and right and 5 px at the top and bottom, so a 100 x 30
// button gets an 86 x 20 word area. Sizing and painting both go through this, so the size chosen
// is measured against the same area the word is later drawn in.
QRectF wordArea(const QRectF& box) {
    return box.adjusted(7, 5, -7, -5);
}

// Sizing and painting share this font, with its 0.2 px tracking, so the measured width matches the
// drawn width.
QFont wordFont(int pixelSize) {
    QFont font = makeFont(serifFamilies(), pixelSize, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
    return font;
}

} // namespace

// Finds one pixel size shared by a set of buttons, the largest that lets every face's text fit its
// own word area. It starts at 15 and can only go down, never below 8, because fittingPixelSize
// returns its smallest size when nothing larger fits. An empty list gives 15. For example, if
// "Back" fits at 15 but "Continue" fits its box only at 12, the result is 12.
int wordButtonPixelSize(const QList<QPair<QString, QSizeF>>& faces) {
    int px = 15;
    for (const auto& [text, size] : faces) {
        // The current px is passed as the largest size, so each face's search starts at the size
        // already agreed rather than back at 15.
        px = std::min(px, fittingPixelSize(wordFont(px), {text},
                                           wordArea(QRectF(QPointF(), size)).size(), px, 8));
    }
    return px;
}

// pixelSize is expected to come from wordButtonPixelSize, so a row of buttons shows matching
// lettering. The save and restore keep the antialiasing hint from reaching the caller.
void paintWordButton(QPainter& painter, const QRectF& box, const QString& text, int pixelSize,
                     FrameStyle style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintPlaque(painter, box, 6.0, style);
    // drawLabel centres the word across the area and puts half the cap height on each side of its
    // middle, with a translucent ink shadow below.
    drawLabel(painter, wordArea(box), text, wordFont(pixelSize), ivory, withAlpha(ink, 210));
    painter.restore();
}

namespace {

// A tile with a pictogram above its word; the pictures share the upper 40 pixels.
void paintTile(QPainter& painter, const QRectF& box, const QString& word, FrameStyle style) {
    // paintTile does not save the painter; both callers wrap it in save and restore. The word box
    // starts 40 px below the top, which leaves the pictograms that band.
    paintPlaque(painter, box, 7.0, style);
    const QRectF wordBox(box.left() + 4, box.top() + 40, box.width() - 8, 19);
    QFont font = makeFont(serifFamilies(), 14, QFont::Bold);
    // The size is fitted to both "Help" and "Exit" together, so both tiles show the same size of
    // lettering whichever word this tile carries.
    font.setPixelSize(fittingPixelSize(font, {QStringLiteral("Help"), QStringLiteral("Exit")},
                                       wordBox.size(), 14, 8));
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    drawLabel(painter, wordBox, word, font, ivory, withAlpha(ink, 210));
}

// Draws one book lying flat, in a frame centred on the spine, so the tilt in degrees pivots about
// the book's centre. The page block takes 14% of the width, at least 3 px: 36 gives 5.04. The
// cover covers the rest.
void paintBook(QPainter& painter, const QRectF& spine, const QColor& cover, qreal tilt) {
    painter.save();
    painter.translate(spine.center());
    painter.rotate(tilt);
    const QRectF r(-spine.width() / 2, -spine.height() / 2, spine.width(), spine.height());
    const qreal pages = std::max(3.0, r.width() * 0.14);

    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0.0, cover.lighter(135));
    body.setColorAt(0.45, cover);
    body.setColorAt(1.0, cover.darker(150));
    QLinearGradient leaves(r.topLeft(), r.bottomLeft());
    leaves.setColorAt(0.0, ivory);
    leaves.setColorAt(1.0, ivoryDim.darker(115));

    painter.setPen(Qt::NoPen);
    painter.setBrush(leaves);
    // The pages are drawn first and reach 1.5 px under the cover, so the cover drawn next overlaps
    // them and no seam shows.
    painter.drawRoundedRect(
        QRectF(r.right() - pages - 1.5, r.top() + 1, pages + 1.5, r.height() - 2), 1, 1);
    painter.setPen(QPen(QColor(150, 136, 104, 160), 0.5));
    // Page edges run every 1.5 px, with a margin left clear at the top and bottom.
    for (qreal y = r.top() + 2.5; y < r.bottom() - 1.5; y += 1.5) {
        painter.drawLine(QPointF(r.right() - pages, y), QPointF(r.right() - 0.5, y));
    }
    painter.setPen(QPen(withAlpha(ink, 230), 1.0));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(r.left(), r.top(), r.width() - pages, r.height()), 1.6, 1.6);
    // Gilt bands across the spine.
    painter.setPen(QPen(goldLight, 1.0));
    for (qreal x : {r.left() + 3.5, r.right() - pages - 3.5}) {
        painter.drawLine(QPointF(x, r.top() + 1.5), QPointF(x, r.bottom() - 1.5));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(gold, 200));
    // This is the middle of the cover alone, leaving out the pages. For a width of 36 it is (-18 +
    // 18 - 5.04) / 2 = -2.52.
    const qreal mid = (r.left() + r.right() - pages) / 2.0;
    painter.drawRect(QRectF(mid - 4, -1, 8, 2));
    painter.restore();
}

} // namespace

// Offsets are box-local pixels from the top left, and all of them stay within the upper 40 px that
// the tile leaves for pictures. One shadow under the whole stack is painted before the books, so
// it lies beneath all three.
void paintHelpButton(QPainter& painter, const QRectF& box, FrameStyle style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintTile(painter, box, QStringLiteral("Help"), style);
    const QPointF o = box.topLeft();
    QPainterPath stack;
    stack.addRect(QRectF(o + QPointF(10, 12), QSizeF(34, 25)));
    paintSoftShadow(painter, stack, QPointF(0.5, 1.2), 2.0, QColor(0, 0, 0, 110));
    paintBook(painter, QRectF(o + QPointF(8.5, 29.5), QSizeF(36, 8)), QColor(150, 46, 30), 0);
    paintBook(painter, QRectF(o + QPointF(11.5, 21.5), QSizeF(31, 8)), QColor(46, 66, 112), 0);
    // The top book turns 6 degrees anticlockwise on screen.
    paintBook(painter, QRectF(o + QPointF(9.5, 12.8), QSizeF(32, 8)), QColor(176, 128, 46), -6);
    // A ribbon marker hanging from the top book.
    QPainterPath ribbon;
    // The tail of the ribbon has a V notch that rises to 23.4 at its middle. The path is left
    // open; drawPath fills it as if closed. It is drawn after the books, so it hangs over the top
    // one.
    ribbon.moveTo(o + QPointF(19.5, 19));
    ribbon.lineTo(o + QPointF(19.5, 24.5));
    ribbon.lineTo(o + QPointF(20.6, 23.4));
    ribbon.lineTo(o + QPointF(21.7, 24.5));
    ribbon.lineTo(o + QPointF(21.7, 19));
    painter.setPen(QPen(QColor(90, 16, 10), 0.6));
    painter.setBrush(vermilionLight);
    painter.drawPath(ribbon);
    painter.restore();
}

// The door fills x 31 to 44 and y 7 to 37 of the tile. The walker stands to its left.
void paintExitButton(QPainter& painter, const QRectF& box, FrameStyle style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintTile(painter, box, QStringLiteral("Exit"), style);
    const QPointF o = box.topLeft();

    // A doorway full of daylight.
    const QRectF door(o + QPointF(31, 7), QSizeF(13, 30));
    QLinearGradient light(door.topLeft(), door.bottomRight());
    light.setColorAt(0.0, QColor(255, 246, 206));
    light.setColorAt(1.0, QColor(222, 180, 96));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawRect(door);
    // Only three sides are framed, with flat caps and mitre joins so the top corners stay sharp.
    // The gold sill below it runs 3 px past the left jamb and 2 px past the right.
    painter.setPen(QPen(QColor(92, 62, 22), 1.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath frame;
    frame.moveTo(door.bottomLeft());
    frame.lineTo(door.topLeft());
    frame.lineTo(door.topRight());
    frame.lineTo(door.bottomRight());
    painter.drawPath(frame);
    painter.setPen(QPen(goldLight, 1.0));
    painter.drawLine(door.bottomLeft() + QPointF(-3, 0.5), door.bottomRight() + QPointF(2, 0.5));

    // The walker, stepping towards it.
    QPainterPath limbs;
    // The limbs are centre lines. One subpath runs from the neck to the hip, and each moveTo
    // starts an arm from the shoulder or a leg from the hip.
    limbs.moveTo(o + QPointF(19.2, 15.5));
    limbs.lineTo(o + QPointF(17.2, 24.0));
    limbs.moveTo(o + QPointF(18.9, 17.2));
    limbs.lineTo(o + QPointF(22.2, 20.8));
    limbs.lineTo(o + QPointF(25.4, 21.4));
    limbs.moveTo(o + QPointF(18.9, 17.2));
    limbs.lineTo(o + QPointF(15.4, 20.4));
    limbs.lineTo(o + QPointF(13.6, 24.2));
    limbs.moveTo(o + QPointF(17.2, 24.0));
    limbs.lineTo(o + QPointF(21.0, 29.4));
    limbs.lineTo(o + QPointF(21.8, 35.2));
    limbs.lineTo(o + QPointF(24.6, 35.2));
    limbs.moveTo(o + QPointF(17.2, 24.0));
    limbs.lineTo(o + QPointF(14.6, 29.6));
    limbs.lineTo(o + QPointF(10.4, 33.2));
    // Stroking turns the lines into 3.3 px wide outlines with round ends. simplified() merges them
    // with the head into one outline, so the fill and the shadow show no seams where parts
    // overlap.
    QPainterPathStroker stroker;
    stroker.setWidth(3.3);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath figure = stroker.createStroke(limbs);
    figure.addEllipse(o + QPointF(20.4, 10.6), 3.3, 3.3);
    figure = figure.simplified();
    paintSoftShadow(painter, figure, QPointF(0.5, 1.2), 1.6, QColor(0, 0, 0, 140));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ivory);
    painter.drawPath(figure);
    painter.restore();
}

} // namespace artwork::detail

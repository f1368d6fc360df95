// The pointing hand shown over clickable places, drawn on a 32 x 32 grid.
#include "shell/artwork/Pieces.h"

#include <QPainterPathStroker>

namespace artwork::detail {

namespace {

// Stroking one segment with round caps gives a rounded bar shape; it forms the thumb.
QPainterPath capsule(QPointF from, QPointF to, qreal width) {
    QPainterPath line;
    line.moveTo(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
}

QPainterPath roundedRect(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// The hand is built as a union on the 32 grid: a raised finger from y = 1, three folded fingers,
// the palm, the thumb and the cuff. simplified() reduces them to one outline for the fill and the
// shadow.
QPainterPath handOutline() {
    QPainterPath hand = roundedRect(QRectF(10, 1, 5.2, 17), 2.6);
    hand = hand.united(roundedRect(QRectF(15, 10, 4.6, 9.5), 2.3));
    hand = hand.united(roundedRect(QRectF(19.4, 11, 4.4, 9.5), 2.2));
    hand = hand.united(roundedRect(QRectF(23.6, 12.6, 3.9, 8.4), 1.95));
    hand = hand.united(roundedRect(QRectF(8.6, 15.5, 18.9, 11.5), 4.2));
    hand = hand.united(capsule(QPointF(11.2, 23.2), QPointF(6.0, 17.6), 4.8));
    hand = hand.united(roundedRect(QRectF(11, 25.5, 14, 5.5), 1.2));
    return hand.simplified();
}

} // namespace

// (12, 1) is on the top edge of the raised finger, which spans x 10 to 15.2, so clicks land at its
// tip.
QPoint handHotSpot() {
    return {12, 1};
}

// Only the box's top left is used; the hand is always drawn at its 32 x 32 grid size. The shadow
// goes first, then the white fill with its outline, then the creases over it.
void paintHand(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    const QPainterPath hand = handOutline();
    paintSoftShadow(painter, hand, QPointF(0.9, 1.1), 1.2, QColor(0, 0, 0, 90));
    const QColor outline(22, 24, 18);
    painter.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(hand);
    // Creases between the folded fingers, at the thumb and at the cuff.
    painter.setPen(QPen(outline, 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(15.2, 14.5), QPointF(15.2, 18.5));
    painter.drawLine(QPointF(19.5, 15.0), QPointF(19.5, 19.5));
    painter.drawLine(QPointF(23.7, 16.0), QPointF(23.7, 20.0));
    painter.drawLine(QPointF(10.0, 20.2), QPointF(12.0, 22.2));
    painter.drawLine(QPointF(11.6, 26.0), QPointF(24.4, 26.0));
    painter.restore();
}

} // namespace artwork::detail

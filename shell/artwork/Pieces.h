// The painters of the individual pictures; each draws into a rectangle in logical pixels.
#pragma once

#include "shell/artwork/Painting.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QRectF>
#include <QString>

namespace artwork::detail {

// Emblems.cpp
void paintYinYang(QPainter& painter, const QRectF& box);
void paintCoin(QPainter& painter, const QRectF& box, bool darkHeadUp);
void paintBagua(QPainter& painter, const QRectF& box);
void paintSeal(QPainter& painter, const QRectF& box);
enum class LineKind { Solid, Broken, SolidChanging, BrokenChanging };
void paintLine(QPainter& painter, const QRectF& box, LineKind kind);
void paintAppIcon(QPainter& painter, const QRectF& box);

// Buttons.cpp
// One word size for all the worded buttons: the largest at which every face fits its button.
int wordButtonPixelSize(const QList<QPair<QString, QSizeF>>& faces);
void paintWordButton(QPainter& painter, const QRectF& box, const QString& text, int pixelSize,
                     FrameStyle style);
void paintHelpButton(QPainter& painter, const QRectF& box, FrameStyle style);
void paintExitButton(QPainter& painter, const QRectF& box, FrameStyle style);

// Hand.cpp
void paintHand(QPainter& painter, const QRectF& box);
QPoint handHotSpot();

// Background.cpp
// The 564 x 531 backdrop at the ratio given, which must be positive.
QImage paintBackground(const QString& address, qreal dpr);

} // namespace artwork::detail

// Palette and drawing helpers shared by the artwork painters.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QStringList>

#include <functional>

namespace artwork::detail {

namespace colors {
inline const QColor panel{53, 85, 18};
inline const QColor surroundTop{33, 50, 13};
inline const QColor surroundBottom{22, 34, 8};
inline const QColor well{17, 27, 6};
inline const QColor lacquerTop{76, 110, 34};
inline const QColor lacquerMid{55, 84, 21};
inline const QColor lacquerBottom{38, 60, 13};
inline const QColor goldPale{250, 236, 186};
inline const QColor goldLight{236, 210, 140};
inline const QColor gold{206, 168, 86};
inline const QColor goldDeep{146, 110, 44};
inline const QColor bronzeDark{70, 48, 16};
inline const QColor ivory{246, 238, 214};
inline const QColor ivoryDim{214, 204, 172};
inline const QColor ink{16, 22, 8};
inline const QColor lacquerBlack{30, 34, 20};
inline const QColor vermilion{180, 46, 30};
inline const QColor vermilionLight{222, 96, 62};
} // namespace colors

// Serif used for titles and button words, with fallbacks present on every install.
QStringList serifFamilies();
QStringList sansFamilies();

QColor mix(const QColor& a, const QColor& b, qreal t);
QColor withAlpha(QColor color, int alpha);

// Deterministic noise in [-1, 1]: lattice values and their smooth interpolation.
qreal latticeNoise(int x, int y, quint32 seed);
qreal smoothNoise(qreal x, qreal y, quint32 seed);

QFont makeFont(const QStringList& families, int pixelSize, QFont::Weight weight = QFont::Normal,
               bool italic = false);

// Largest pixel size in [smallest, largest] at which every text fits the box.
int fittingPixelSize(QFont font, const QStringList& texts, const QSizeF& box, int largest,
                     int smallest);

// Text centred on the box by its advance and cap height, with a soft drop shadow beneath.
void drawLabel(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
               const QColor& color, const QColor& shadow);

// A blurred copy of the path, offset, painted under whatever follows.
void paintSoftShadow(QPainter& painter, const QPainterPath& path, QPointF offset, qreal blur,
                     const QColor& color);

// Woven silk: fine weft and warp threads with slubs and a faint mottle, shaded top to bottom.
// Written straight into the pixels of area (in logical pixels at the image's ratio), opaque, so
// no painter may be open on the image; it must be ARGB32_Premultiplied or RGB32.
void paintSilk(QImage& image, const QRectF& area, const QColor& top, const QColor& bottom,
               quint32 seed, qreal strength = 1.0);

// Runs body(begin, end) over the two halves of [0, count), the second half on a second thread;
// for work on independent rows or columns of pixels, so the result is the same as one call over
// the whole range. body must not touch a painter or anything else the halves share.
void splitAcrossThreads(int count, const std::function<void(int, int)>& body);

// The light half of a taiji of the given radius at the origin, light head upwards.
QPainterPath taijiLightPath(qreal radius);
void paintTaiji(QPainter& painter, QPointF centre, qreal radius, qreal rotation,
                const QColor& light, const QColor& dark);

// Trigrams are three bits, bottom line first; 1 is a solid line.
struct Trigram {
    const char* name;
    int lines[3];
};
// The earlier-heaven ring, starting at the top and going anticlockwise.
const Trigram* earlierHeavenRing();

// One trigram drawn at the origin, lines horizontal, its bottom line lowest.
void paintTrigram(QPainter& painter, const Trigram& trigram, qreal width, qreal thickness,
                  qreal gap, const QBrush& brush);
// The eight trigrams round a centre, bottom lines inwards, centred on ringRadius.
void paintTrigramRing(QPainter& painter, QPointF centre, qreal ringRadius, qreal width,
                      qreal thickness, qreal gap, const QBrush& brush);

// The face and frame of an image button; the hover frame is brighter and raised.
enum class FrameStyle { Rest, Hover };
void paintPlaque(QPainter& painter, const QRectF& rect, qreal radius, FrameStyle style);

} // namespace artwork::detail

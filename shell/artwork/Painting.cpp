// Palette and drawing helpers shared by the artwork painters.
#include "shell/artwork/Painting.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace artwork::detail {

QStringList serifFamilies() {
    return {QStringLiteral("P052"), QStringLiteral("DejaVu Serif")};
}

QStringList sansFamilies() {
    return {QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans")};
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    const qreal s = 1.0 - t;
    return QColor::fromRgbF(
        float(a.redF() * s + b.redF() * t), float(a.greenF() * s + b.greenF() * t),
        float(a.blueF() * s + b.blueF() * t), float(a.alphaF() * s + b.alphaF() * t));
}

QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

namespace {

quint32 scramble(quint32 x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

qreal smoothStep(qreal t) {
    return t * t * (3.0 - 2.0 * t);
}

// Premultiplied ARGB box blur, three passes each way: close enough to a gaussian.
void blurImage(QImage& image, int radius) {
    if (radius < 1) {
        return;
    }
    const int w = image.width();
    const int h = image.height();
    QRgb* bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    std::vector<QRgb> line(size_t(std::max(w, h)));
    const int window = 2 * radius + 1;
    auto blurLine = [&](QRgb* start, qsizetype step, int count) {
        for (int i = 0; i < count; ++i) {
            line[size_t(i)] = start[i * step];
        }
        int a = 0, r = 0, g = 0, b = 0;
        auto add = [&](int i, int sign) {
            if (i >= 0 && i < count) {
                const QRgb c = line[size_t(i)];
                a += sign * int(qAlpha(c));
                r += sign * int(qRed(c));
                g += sign * int(qGreen(c));
                b += sign * int(qBlue(c));
            }
        };
        for (int i = -radius; i <= radius; ++i) {
            add(i, 1);
        }
        for (int i = 0; i < count; ++i) {
            start[i * step] = qRgba(r / window, g / window, b / window, a / window);
            add(i + radius + 1, 1);
            add(i - radius, -1);
        }
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            blurLine(bits + y * stride, 1, w);
        }
        for (int x = 0; x < w; ++x) {
            blurLine(bits + x, stride, h);
        }
    }
}

// Draws a device-pixel image at a device-pixel position, whatever the painter's transform.
void drawDeviceImage(QPainter& painter, QImage image, QPoint devicePos) {
    const qreal dpr = painter.device()->devicePixelRatioF();
    image.setDevicePixelRatio(dpr);
    painter.save();
    painter.setWorldTransform(QTransform());
    painter.drawImage(QPointF(devicePos) / dpr, image);
    painter.restore();
}

} // namespace

qreal latticeNoise(int x, int y, quint32 seed) {
    const quint32 h =
        scramble(quint32(x) * 0x9e3779b1u ^ scramble(quint32(y) + seed * 0x85ebca77u));
    return qreal(h & 0xffffffu) / qreal(0x7fffff) - 1.0;
}

qreal smoothNoise(qreal x, qreal y, quint32 seed) {
    const qreal fx = std::floor(x);
    const qreal fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    const qreal tx = smoothStep(x - fx);
    const qreal ty = smoothStep(y - fy);
    const qreal a = latticeNoise(ix, iy, seed);
    const qreal b = latticeNoise(ix + 1, iy, seed);
    const qreal c = latticeNoise(ix, iy + 1, seed);
    const qreal d = latticeNoise(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1.0 - ty) + (c + (d - c) * tx) * ty;
}

QFont makeFont(const QStringList& families, int pixelSize, QFont::Weight weight, bool italic) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(std::max(1, pixelSize));
    font.setWeight(weight);
    font.setItalic(italic);
    // Unhinted advances keep a word the same width at every pixel ratio.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

int fittingPixelSize(QFont font, const QStringList& texts, const QSizeF& box, int largest,
                     int smallest) {
    for (int px = largest; px > smallest; --px) {
        font.setPixelSize(px);
        const QFontMetricsF metrics(font);
        const qreal halfCap = metrics.capHeight() / 2.0;
        bool fits = true;
        for (const QString& text : texts) {
            const QRectF ink = metrics.tightBoundingRect(text);
            const qreal width = std::max(metrics.horizontalAdvance(text), ink.right()) -
                                std::min<qreal>(0.0, ink.left());
            // One pixel of slack each way for the baseline rounding and the shadow.
            if (width + 2.0 > box.width() || -ink.top() - halfCap + 1.0 > box.height() / 2.0 ||
                ink.bottom() + halfCap + 2.0 > box.height() / 2.0) {
                fits = false;
                break;
            }
        }
        if (fits) {
            return px;
        }
    }
    return smallest;
}

void drawLabel(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
               const QColor& color, const QColor& shadow) {
    const QFontMetricsF metrics(font);
    const qreal baseline = std::round(box.center().y() + metrics.capHeight() / 2.0);
    const qreal x = box.center().x() - metrics.horizontalAdvance(text) / 2.0;
    painter.save();
    painter.setFont(font);
    painter.setPen(withAlpha(shadow, shadow.alpha() / 2));
    painter.drawText(QPointF(x, baseline + 1.5), text);
    painter.setPen(shadow);
    painter.drawText(QPointF(x, baseline + 1.0), text);
    painter.setPen(color);
    painter.drawText(QPointF(x, baseline), text);
    painter.restore();
}

void paintSoftShadow(QPainter& painter, const QPainterPath& path, QPointF offset, qreal blur,
                     const QColor& color) {
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = std::sqrt(std::abs(toDevice.determinant()));
    const int radius = std::max(1, int(std::round(blur * scale / 2.0)));
    const QPainterPath devicePath = toDevice.map(path.translated(offset));
    const QRect bounds = devicePath.boundingRect().toAlignedRect().adjusted(
        -3 * radius, -3 * radius, 3 * radius, 3 * radius);
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-bounds.topLeft());
        p.fillPath(devicePath, color);
    }
    blurImage(image, radius);
    drawDeviceImage(painter, image, bounds.topLeft());
}

namespace {

// Smooth noise along one row: the lattice corners are kept while x stays in the same cell.
class RowNoise {
public:
    RowNoise(qreal y, qreal scaleX, quint32 seed) : m_scaleX(scaleX), m_seed(seed) {
        const qreal fy = std::floor(y);
        m_iy = int(fy);
        m_ty = smoothStep(y - fy);
    }
    qreal at(qreal x) {
        const qreal sx = x * m_scaleX;
        const qreal fx = std::floor(sx);
        const int ix = int(fx);
        if (ix != m_ix) {
            m_ix = ix;
            const qreal a = latticeNoise(ix, m_iy, m_seed);
            const qreal b = latticeNoise(ix + 1, m_iy, m_seed);
            const qreal c = latticeNoise(ix, m_iy + 1, m_seed);
            const qreal d = latticeNoise(ix + 1, m_iy + 1, m_seed);
            m_top = a;
            m_topSlope = b - a;
            m_bottom = c;
            m_bottomSlope = d - c;
        }
        const qreal tx = smoothStep(sx - fx);
        return (m_top + m_topSlope * tx) * (1.0 - m_ty) + (m_bottom + m_bottomSlope * tx) * m_ty;
    }

private:
    qreal m_scaleX;
    quint32 m_seed;
    int m_iy = 0;
    qreal m_ty = 0;
    int m_ix = std::numeric_limits<int>::min();
    qreal m_top = 0, m_topSlope = 0, m_bottom = 0, m_bottomSlope = 0;
};

} // namespace

void paintSilk(QPainter& painter, const QRectF& area, const QColor& top, const QColor& bottom,
               quint32 seed, qreal strength) {
    const QTransform toDevice = painter.deviceTransform();
    const QRect bounds = toDevice.mapRect(area).toAlignedRect();
    const qreal scale = std::sqrt(std::abs(toDevice.determinant()));
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    const qreal topR = top.red(), topG = top.green(), topB = top.blue();
    const qreal dR = bottom.red() - topR, dG = bottom.green() - topG, dB = bottom.blue() - topB;
    // The warp threads run the full height, so each column's shade is worked out once.
    std::vector<qreal> warp(size_t(image.width()));
    for (int x = 0; x < image.width(); ++x) {
        warp[size_t(x)] = smoothNoise((x + 0.5) / scale * 0.7, 0.5, seed + 7);
    }
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const qreal ly = (y + 0.5) / scale;
        const qreal t = std::clamp(ly / std::max<qreal>(1.0, area.height()), 0.0, 1.0);
        const qreal weft = smoothNoise(0.5, ly * 0.9, seed);
        RowNoise slubs(ly * 0.9, 1.0 / 38.0, seed + 3);
        RowNoise clouds(ly / 70.0, 1.0 / 90.0, seed + 11);
        RowNoise mottle(ly / 27.0, 1.0 / 31.0, seed + 13);
        for (int x = 0; x < image.width(); ++x) {
            const qreal lx = (x + 0.5) / scale;
            const qreal slub = slubs.at(lx);
            const qreal cloud = clouds.at(lx) + 0.5 * mottle.at(lx);
            const qreal grain = latticeNoise(x + bounds.x(), y + bounds.y(), seed + 17);
            const qreal delta =
                strength * (2.2 * weft + 1.1 * warp[size_t(x)] + 2.6 * slub * std::abs(slub) +
                            3.2 * cloud + 0.9 * grain);
            // Silk catches the light a little more than it darkens.
            const qreal lift = delta > 0 ? delta * 1.15 : delta * 0.85;
            auto channel = [&](qreal base, qreal d, qreal k) {
                return std::clamp(int(std::lround(base + d * t + lift * k)), 0, 255);
            };
            row[x] = qRgb(channel(topR, dR, 1.0), channel(topG, dG, 1.1), channel(topB, dB, 0.6));
        }
    }
    drawDeviceImage(painter, image, bounds.topLeft());
}

QPainterPath taijiLightPath(qreal r) {
    QPainterPath light;
    light.moveTo(0, -r);
    light.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 90, 180);
    light.arcTo(QRectF(-r / 2, 0, r, r), 270, -180);
    light.arcTo(QRectF(-r / 2, -r, r, r), 270, 180);
    light.closeSubpath();
    return light;
}

void paintTaiji(QPainter& painter, QPointF centre, qreal radius, qreal rotation,
                const QColor& light, const QColor& dark) {
    painter.save();
    painter.translate(centre);
    painter.rotate(rotation);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark);
    painter.drawEllipse(QPointF(0, 0), radius, radius);
    painter.setBrush(light);
    painter.drawPath(taijiLightPath(radius));
    const qreal dot = radius / 6.0;
    painter.setBrush(dark);
    painter.drawEllipse(QPointF(0, -radius / 2), dot, dot);
    painter.setBrush(light);
    painter.drawEllipse(QPointF(0, radius / 2), dot, dot);
    painter.restore();
}

const Trigram* earlierHeavenRing() {
    static const Trigram ring[8] = {
        {"qian", {1, 1, 1}}, {"dui", {1, 1, 0}}, {"li", {1, 0, 1}},  {"zhen", {1, 0, 0}},
        {"kun", {0, 0, 0}},  {"gen", {0, 0, 1}}, {"kan", {0, 1, 0}}, {"xun", {0, 1, 1}},
    };
    return ring;
}

void paintTrigram(QPainter& painter, const Trigram& trigram, qreal width, qreal thickness,
                  qreal gap, const QBrush& brush) {
    const qreal height = 3 * thickness + 2 * gap;
    qreal split = width * 0.24;
    if (width == std::floor(width)) {
        // Whole-pixel widths keep both halves of a broken line on whole pixels.
        split = width - 2.0 * std::floor((width - split) / 2.0);
    }
    for (int i = 0; i < 3; ++i) {
        const qreal y = height / 2 - thickness - i * (thickness + gap);
        if (trigram.lines[i]) {
            painter.fillRect(QRectF(-width / 2, y, width, thickness), brush);
        } else {
            const qreal half = (width - split) / 2;
            painter.fillRect(QRectF(-width / 2, y, half, thickness), brush);
            painter.fillRect(QRectF(split / 2, y, half, thickness), brush);
        }
    }
}

void paintTrigramRing(QPainter& painter, QPointF centre, qreal ringRadius, qreal width,
                      qreal thickness, qreal gap, const QBrush& brush) {
    const Trigram* ring = earlierHeavenRing();
    for (int k = 0; k < 8; ++k) {
        painter.save();
        painter.translate(centre);
        painter.rotate(-45.0 * k);
        painter.translate(0, -ringRadius);
        paintTrigram(painter, ring[k], width, thickness, gap, brush);
        painter.restore();
    }
}

void paintPlaque(QPainter& painter, const QRectF& rect, qreal radius, FrameStyle style) {
    using namespace colors;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = rect.adjusted(0.5, 0.5, -0.5, -0.5);

    QLinearGradient face(rect.topLeft(), rect.bottomLeft());
    face.setColorAt(0.0, lacquerTop);
    face.setColorAt(0.45, lacquerMid);
    face.setColorAt(1.0, lacquerBottom);
    painter.setPen(QPen(withAlpha(ink, 235), 1.0));
    painter.setBrush(face);
    painter.drawRoundedRect(outer, radius, radius);

    // A soft sheen over the upper half of the lacquer.
    QPainterPath facePath;
    facePath.addRoundedRect(rect.adjusted(2, 2, -2, -2), radius - 1.5, radius - 1.5);
    QLinearGradient sheen(rect.topLeft(), QPointF(rect.left(), rect.center().y()));
    sheen.setColorAt(0.0, QColor(255, 255, 240, 34));
    sheen.setColorAt(1.0, QColor(255, 255, 240, 0));
    painter.fillPath(facePath, sheen);

    painter.setBrush(Qt::NoBrush);
    if (style == FrameStyle::Rest) {
        QLinearGradient rim(rect.topLeft(), rect.bottomLeft());
        rim.setColorAt(0.0, withAlpha(gold, 190));
        rim.setColorAt(1.0, withAlpha(goldDeep, 170));
        painter.setPen(QPen(QBrush(rim), 1.0));
        painter.drawRoundedRect(rect.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
    } else {
        QLinearGradient rim(rect.topLeft(), rect.bottomLeft());
        rim.setColorAt(0.0, goldPale);
        rim.setColorAt(0.5, goldLight);
        rim.setColorAt(1.0, gold);
        painter.setPen(QPen(QBrush(rim), 2.0));
        painter.drawRoundedRect(rect.adjusted(2, 2, -2, -2), radius - 1.5, radius - 1.5);
        // Raised: lit along the top and left, shaded along the bottom and right.
        const QRectF bevel = rect.adjusted(3.5, 3.5, -3.5, -3.5);
        const qreal r = std::max<qreal>(1.0, radius - 3);
        QPainterPath lit;
        lit.moveTo(bevel.left(), bevel.bottom() - r);
        lit.lineTo(bevel.left(), bevel.top() + r);
        lit.arcTo(QRectF(bevel.left(), bevel.top(), 2 * r, 2 * r), 180, -90);
        lit.lineTo(bevel.right() - r, bevel.top());
        QPainterPath shade;
        shade.moveTo(bevel.right(), bevel.top() + r);
        shade.lineTo(bevel.right(), bevel.bottom() - r);
        shade.arcTo(QRectF(bevel.right() - 2 * r, bevel.bottom() - 2 * r, 2 * r, 2 * r), 0, -90);
        shade.lineTo(bevel.left() + r, bevel.bottom());
        painter.setPen(QPen(QColor(255, 250, 220, 120), 1.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(lit);
        painter.setPen(QPen(QColor(0, 0, 0, 110), 1.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(shade);
    }
    painter.restore();
}

} // namespace artwork::detail

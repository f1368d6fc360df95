// Palette and drawing helpers shared by the artwork painters.
#include "shell/artwork/Painting.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>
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

} // namespace

void splitAcrossThreads(int count, const std::function<void(int, int)>& body) {
    if (count < 2) {
        body(0, count);
        return;
    }
    const int half = count / 2;
    std::thread second;
    try {
        second = std::thread([&] { body(half, count); });
    } catch (const std::system_error&) {
        // No thread to be had: all of it here, then.
        body(0, count);
        return;
    }
    body(0, half);
    second.join();
}

namespace {

// An 8-bit channel: w x h bytes, rows stride bytes apart.
struct Plane {
    uchar* bits;
    qsizetype stride;
    int w, h;
    uchar* row(int y) const { return bits + y * stride; }
    Plane columns(int begin, int end) const { return {bits + begin, stride, end - begin, h}; }
};

// One horizontal box pass over every row, in place; beyond the ends counts as empty. Each output
// is the sum of its window, summed a whole row at a time so that it vectorises.
template <typename Sum, typename Divide>
void boxRows(const Plane& plane, int radius, Divide divide) {
    const int w = plane.w;
    std::vector<uchar> padded(static_cast<size_t>(w + 2 * radius), 0);
    std::vector<Sum> sums(static_cast<size_t>(w));
    Sum* const sum = sums.data();
    for (int y = 0; y < plane.h; ++y) {
        uchar* row = plane.row(y);
        std::copy(row, row + w, padded.begin() + radius);
        std::fill(sums.begin(), sums.end(), Sum(0));
        for (int k = 0; k <= 2 * radius; ++k) {
            const uchar* from = padded.data() + k;
            for (int x = 0; x < w; ++x) {
                sum[x] = Sum(sum[x] + from[x]);
            }
        }
        for (int x = 0; x < w; ++x) {
            row[x] = divide(sum[x]);
        }
    }
}

// One vertical box pass, in place, walking the rows in memory order with a running sum per
// column. The rows leaving the window have been overwritten by then, so the last radius + 1
// rows are kept as they were.
template <typename Sum, typename Divide>
void boxColumns(const Plane& plane, int radius, Divide divide) {
    const int w = plane.w;
    const int h = plane.h;
    const int kept = radius + 1;
    std::vector<uchar> original(static_cast<size_t>(w) * size_t(kept));
    std::vector<Sum> sums(static_cast<size_t>(w), Sum(0));
    Sum* const sum = sums.data();
    for (int y = 0; y < std::min(radius, h); ++y) {
        const uchar* entering = plane.row(y);
        for (int x = 0; x < w; ++x) {
            sum[x] = Sum(sum[x] + entering[x]);
        }
    }
    for (int y = 0; y < h; ++y) {
        if (y + radius < h) {
            const uchar* entering = plane.row(y + radius);
            for (int x = 0; x < w; ++x) {
                sum[x] = Sum(sum[x] + entering[x]);
            }
        }
        uchar* row = plane.row(y);
        uchar* keep = original.data() + qsizetype(y % kept) * w;
        for (int x = 0; x < w; ++x) {
            keep[x] = row[x];
            row[x] = divide(sum[x]);
        }
        if (y - radius >= 0) {
            const uchar* leaving = original.data() + qsizetype((y - radius) % kept) * w;
            for (int x = 0; x < w; ++x) {
                sum[x] = Sum(sum[x] - leaving[x]);
            }
        }
    }
}

template <typename Sum, typename Divide>
void boxPasses(const Plane& plane, int radius, Divide divide) {
    // Rows are independent in the horizontal passes and columns in the vertical ones, so a
    // large plane is shared between two threads without changing a single value.
    const bool share = qsizetype(plane.w) * plane.h >= 256 * 256;
    for (int pass = 0; pass < 3; ++pass) {
        auto rows = [&](int begin, int end) {
            boxRows<Sum>(Plane{plane.row(begin), plane.stride, plane.w, end - begin}, radius,
                         divide);
        };
        auto columns = [&](int begin, int end) {
            boxColumns<Sum>(plane.columns(begin, end), radius, divide);
        };
        if (share) {
            splitAcrossThreads(plane.h, rows);
            splitAcrossThreads(plane.w, columns);
        } else {
            rows(0, plane.h);
            columns(0, plane.w);
        }
    }
}

// A box blur of one 8-bit channel, three passes each way: close enough to a gaussian. Each pass
// truncates its average.
void blurPlane(const Plane& plane, int radius) {
    if (radius < 1 || plane.w < 1 || plane.h < 1) {
        return;
    }
    const int window = 2 * radius + 1;
    if (window <= 16) {
        // The sums fit in 16 bits and floor(sum / window) is exactly the high half of
        // sum * (65536 / window + 1) for every sum up to 255 * window.
        const quint16 factor = quint16(65536 / window + 1);
        boxPasses<quint16>(plane, radius,
                           [factor](quint16 sum) { return uchar((quint32(sum) * factor) >> 16); });
    } else {
        boxPasses<quint32>(plane, radius,
                           [window](quint32 sum) { return uchar(sum / quint32(window)); });
    }
}

// Draws a device-pixel image at a device-pixel position, whatever the painter's transform.
void drawDeviceImage(QPainter& painter, QImage image, QPoint devicePos) {
    painter.save();
    painter.setWorldTransform(QTransform());
    // What is left is the scale the painter gives the device's ratio, which Qt never lets fall
    // below 1.
    const qreal dpr = painter.deviceTransform().m11();
    image.setDevicePixelRatio(dpr);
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
    // The shadow is one colour, so only its coverage needs blurring.
    QImage coverage(bounds.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-bounds.topLeft());
        p.fillPath(devicePath, QColor(0, 0, 0, color.alpha()));
    }
    blurPlane({coverage.bits(), coverage.bytesPerLine(), bounds.width(), bounds.height()}, radius);
    if (color.red() == 0 && color.green() == 0 && color.blue() == 0) {
        // Qt draws an alpha-only image in black.
        drawDeviceImage(painter, std::move(coverage), bounds.topLeft());
        return;
    }
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    const quint32 red = quint32(color.red()), green = quint32(color.green());
    const quint32 blue = quint32(color.blue());
    for (int y = 0; y < bounds.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* alpha = coverage.constScanLine(y);
        for (int x = 0; x < bounds.width(); ++x) {
            const quint32 a = alpha[x];
            line[x] = (a << 24) | (((red * a + 127) / 255) << 16) |
                      (((green * a + 127) / 255) << 8) | ((blue * a + 127) / 255);
        }
    }
    drawDeviceImage(painter, std::move(image), bounds.topLeft());
}

namespace {

// Where each device column falls in one octave of lattice noise: its cell, and how far across
// the cell it is, smoothed. Columns run left to right, so each cell is one run of columns.
struct NoiseColumns {
    NoiseColumns(int width, qreal scale, qreal frequency) : along(size_t(width)) {
        for (int x = 0; x < width; ++x) {
            const qreal s = (x + 0.5) / scale * frequency;
            const qreal cell = std::floor(s);
            const int ix = int(cell);
            if (runs.empty()) {
                firstCell = ix;
            }
            // A cell too narrow to hold a column centre gets an empty run.
            while (int(runs.size()) <= ix - firstCell) {
                runs.push_back(x);
            }
            along[size_t(x)] = float(smoothStep(s - cell));
        }
        runs.push_back(width);
    }
    int cells() const { return int(runs.size()) - 1; }

    std::vector<float> along;
    int firstCell = 0;
    std::vector<int> runs; // cell c covers the columns [runs[c], runs[c + 1])
};

// The noise of one octave across a row, for each cell its value at the left edge of the cell
// and its rise across it, blended between the lattice rows above and below.
template <typename Use>
void forEachCell(const NoiseColumns& columns, qreal y, quint32 seed, Use use) {
    const qreal fy = std::floor(y);
    const int iy = int(fy);
    const qreal ty = smoothStep(y - fy);
    for (int c = 0; c < columns.cells(); ++c) {
        const int ix = columns.firstCell + c;
        const qreal top = latticeNoise(ix, iy, seed);
        const qreal topRise = latticeNoise(ix + 1, iy, seed) - top;
        const qreal bottom = latticeNoise(ix, iy + 1, seed);
        const qreal bottomRise = latticeNoise(ix + 1, iy + 1, seed) - bottom;
        use(columns.runs[size_t(c)], columns.runs[size_t(c) + 1],
            float(top * (1.0 - ty) + bottom * ty), float(topRise * (1.0 - ty) + bottomRise * ty));
    }
}

} // namespace

void paintSilk(QImage& image, const QRectF& area, const QColor& top, const QColor& bottom,
               quint32 seed, qreal strength) {
    Q_ASSERT(image.format() == QImage::Format_ARGB32_Premultiplied ||
             image.format() == QImage::Format_RGB32);
    const qreal scale = image.devicePixelRatio();
    const QRect bounds =
        QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect() & image.rect();
    if (bounds.isEmpty()) {
        return;
    }
    const int width = bounds.width();
    const float topR = float(top.red()), topG = float(top.green()), topB = float(top.blue());
    const float dR = float(bottom.red()) - topR, dG = float(bottom.green()) - topG;
    const float dB = float(bottom.blue()) - topB;
    const float gain = float(strength);
    // The warp threads run the full height, so each column's shade is worked out once.
    std::vector<float> warp(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        warp[size_t(x)] = float(1.1 * smoothNoise((x + 0.5) / scale * 0.7, 0.5, seed + 7));
    }
    const NoiseColumns slubColumns(width, scale, 1.0 / 38.0);
    const NoiseColumns cloudColumns(width, scale, 1.0 / 90.0);
    const NoiseColumns mottleColumns(width, scale, 1.0 / 31.0);
    const quint32 grainSeed = (seed + 17) * 0x85ebca77u;
    const qsizetype stride = image.bytesPerLine();
    uchar* const bits = image.bits() + bounds.y() * stride + bounds.x() * qsizetype(sizeof(QRgb));

    splitAcrossThreads(bounds.height(), [&](int firstRow, int endRow) {
        // A local, so the compiler knows the stores into the rows cannot change it.
        const int columns = width;
        // The shade of each pixel of the row before it is turned into a colour.
        std::vector<float> sums(static_cast<size_t>(columns));
        float* const sum = sums.data();
        for (int y = firstRow; y < endRow; ++y) {
            const qreal ly = (y + 0.5) / scale;
            const float t = float(std::clamp(ly / std::max<qreal>(1.0, area.height()), 0.0, 1.0));
            const float weft = float(2.2 * smoothNoise(0.5, ly * 0.9, seed));
            for (int x = 0; x < columns; ++x) {
                sum[x] = weft + warp[size_t(x)];
            }
            const float* along = slubColumns.along.data();
            forEachCell(slubColumns, ly * 0.9, seed + 3, [&](int x0, int x1, float a, float b) {
                for (int x = x0; x < x1; ++x) {
                    const float slub = a + b * along[x];
                    sum[x] += 2.6f * slub * std::abs(slub);
                }
            });
            along = cloudColumns.along.data();
            forEachCell(cloudColumns, ly / 70.0, seed + 11, [&](int x0, int x1, float a, float b) {
                for (int x = x0; x < x1; ++x) {
                    sum[x] += 3.2f * (a + b * along[x]);
                }
            });
            along = mottleColumns.along.data();
            forEachCell(mottleColumns, ly / 27.0, seed + 13, [&](int x0, int x1, float a, float b) {
                for (int x = x0; x < x1; ++x) {
                    sum[x] += 1.6f * (a + b * along[x]);
                }
            });

            // The grain is latticeNoise() at every device pixel, its row hash taken out.
            const quint32 rowHash = scramble(quint32(y + bounds.y()) + grainSeed);
            const float baseR = topR + dR * t + 0.5f, baseG = topG + dG * t + 0.5f;
            const float baseB = topB + dB * t + 0.5f;
            for (int x = 0; x < columns; ++x) {
                const quint32 h = scramble(quint32(x + bounds.x()) * 0x9e3779b1u ^ rowHash);
                const float grain = float(h & 0xffffffu) * (1.0f / float(0x7fffff)) - 1.0f;
                sum[x] = gain * (sum[x] + 0.9f * grain);
            }
            QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
            // Clamped, then rounded by adding a half and truncating.
            auto level = [](float v) { return quint32(int(std::min(std::max(v, 0.0f), 255.0f))); };
            for (int x = 0; x < columns; ++x) {
                const float delta = sum[x];
                // Silk catches the light a little more than it darkens.
                const float lift = delta * (delta > 0 ? 1.15f : 0.85f);
                row[x] = 0xff000000u | level(baseR + lift) << 16 | level(baseG + lift * 1.1f) << 8 |
                         level(baseB + lift * 0.6f);
            }
        }
    });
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

// The emblems: taiji, bronze coins, the bagua ornament, the seal, hexagram lines, the app icon.
#include "shell/artwork/Pieces.h"

#include <QImage>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artwork::detail {

using namespace colors;

namespace {

// The square root of the transform's absolute determinant gives its uniform scale, counting both
// the world scale and the device ratio. A 2x scale on both axes gives a determinant of 4 and a
// result of 2. Rotation does not change it.
qreal devicePixelRatioOf(const QPainter& painter) {
    return std::sqrt(std::abs(painter.deviceTransform().determinant()));
}

// A ring stroke lit from the upper left, looking raised or sunken.
void paintLitRing(QPainter& painter, QPointF c, qreal radius, qreal width, bool raised,
                  const QColor& light, const QColor& dark) {
    // The gradient runs diagonally across the ring's bounding square. A raised ring gets the light
    // colour at the upper left; a sunken one swaps the colours. Pen and brush are left changed, so
    // callers set their own afterwards.
    QLinearGradient g(c + QPointF(-radius, -radius), c + QPointF(radius, radius));
    g.setColorAt(0.0, raised ? light : dark);
    g.setColorAt(1.0, raised ? dark : light);
    painter.setPen(QPen(QBrush(g), width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, radius, radius);
}

// Gloss across a disc, brightest towards the upper left.
void paintGloss(QPainter& painter, QPointF c, qreal radius, int alpha) {
    // The highlight is centred 0.45r left and 0.5r above the centre. Its alpha falls to a quarter
    // at 55% of its radius and to zero at the edge, and the fill is confined to the disc.
    QRadialGradient gloss(c + QPointF(-radius * 0.45, -radius * 0.5), radius * 1.1);
    gloss.setColorAt(0.0, QColor(255, 255, 250, alpha));
    gloss.setColorAt(0.55, QColor(255, 255, 250, alpha / 4));
    gloss.setColorAt(1.0, QColor(255, 255, 250, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(c, radius, radius);
}

} // namespace

void paintYinYang(QPainter& painter, const QRectF& box) {
    painter.save();
    const QPointF c = box.center();
    // Leaves 2.5 px for the 1.5 px gold ring and the shadow; a 40 x 40 box gives r = 17.5.
    const qreal r = std::min(box.width(), box.height()) / 2.0 - 2.5;
    QPainterPath disc;
    disc.addEllipse(c, r + 1, r + 1);
    paintSoftShadow(painter, disc, QPointF(0.4, 1.0), 1.6, QColor(0, 0, 0, 110));
    paintTaiji(painter, c, r, 0, ivory, lacquerBlack);
    paintGloss(painter, c, r, 70);
    painter.setPen(QPen(gold, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, r + 0.25, r + 0.25);
    painter.restore();
}

void paintCoin(QPainter& painter, const QRectF& box, bool darkHeadUp) {
    painter.save();
    // The coin sits at the top of a tall box rather than at its centre. s scales every detail
    // against a radius of 34: a 71 px box gives r = 34 and s = 1. darkHeadUp turns only the
    // trigram band and the taiji by 180 degrees.
    const qreal r = (std::min(box.width(), box.height()) - 3.0) / 2.0;
    const QPointF c(box.center().x(), box.top() + 0.5 + r);
    const qreal s = r / 34.0;
    const qreal rotation = darkHeadUp ? 180.0 : 0.0;
    const qreal dpr = devicePixelRatioOf(painter);

    QPainterPath disc;
    disc.addEllipse(c, r, r);
    paintSoftShadow(painter, disc, QPointF(0.6 * s, 1.3 * s), 1.8 * s, QColor(0, 0, 0, 125));

    // Cast bronze rim.
    QLinearGradient rim(c + QPointF(-r, -r) * 0.75, c + QPointF(r, r) * 0.75);
    rim.setColorAt(0.0, QColor(248, 220, 150));
    rim.setColorAt(0.3, QColor(220, 172, 92));
    rim.setColorAt(0.65, QColor(160, 112, 48));
    rim.setColorAt(1.0, QColor(96, 62, 24));
    // The pen is at least 1 px, and the ellipse is shrunk by half the pen so the outer edge of the
    // stroke lands on r.
    const qreal edge = std::max(1.0, 0.8 * s);
    painter.setPen(QPen(QColor(50, 32, 10, 235), edge));
    painter.setBrush(rim);
    painter.drawEllipse(c, r - edge / 2, r - edge / 2);

    // The recessed field with a cast-metal mottle and a little verdigris.
    const qreal rf = 0.85 * r;
    QRadialGradient field(c + QPointF(-0.2 * r, -0.25 * r), rf * 1.2);
    field.setColorAt(0.0, QColor(196, 150, 74));
    field.setColorAt(0.7, QColor(162, 118, 52));
    field.setColorAt(1.0, QColor(128, 90, 38));
    painter.setPen(Qt::NoPen);
    painter.setBrush(field);
    painter.drawEllipse(c, rf, rf);
    {
        // The clip keeps mottle spots at the edge of the field off the rim; restoring the painter
        // drops the clip again.
        painter.save();
        QPainterPath fieldPath;
        fieldPath.addEllipse(c, rf, rf);
        painter.setClipPath(fieldPath);
        // The 90 spots come from latticeNoise with the spot index as x, the property as y and seed
        // 41, so the coin is mottled the same way on every repaint. The angle spans a full turn.
        // The square root spreads the spots evenly by area instead of bunching them at the centre.
        // Sizes run from 0.35s to 1.05s, and roughly a third of the spots pass 0.35 and turn
        // verdigris.
        for (int i = 0; i < 90; ++i) {
            const qreal a = (latticeNoise(i, 1, 41) + 1.0) * std::numbers::pi;
            const qreal d = std::sqrt((latticeNoise(i, 2, 41) + 1.0) / 2.0) * rf;
            const qreal size = (0.35 + 0.35 * (latticeNoise(i, 3, 41) + 1.0)) * s;
            const bool verdigris = latticeNoise(i, 4, 41) > 0.35;
            painter.setBrush(verdigris ? QColor(92, 138, 104, 60) : QColor(70, 44, 16, 55));
            painter.drawEllipse(c + QPointF(std::cos(a) * d, std::sin(a) * d), size, size);
        }
        painter.restore();
    }
    // A sunken ring at the field edge makes the field look recessed below the rim.
    paintLitRing(painter, c, rf, std::max(1.0, 1.1 * s), false, QColor(255, 232, 170, 200),
                 QColor(60, 38, 12, 210));

    // The band of the eight trigrams, engraved; too small for lines, it carries studs.
    painter.save();
    painter.translate(c);
    painter.rotate(rotation);
    painter.translate(-c);
    const qreal band = 0.725 * r;
    // Full trigrams are drawn only when the coin radius reaches 60 device pixels. r = 34 at a
    // ratio of 2 gives 68 and gets trigrams; at a ratio of 1 it gets studs. The pale copy is drawn
    // first, offset down and right, and the dark copy over it, so a light edge shows like an
    // engraved cut.
    if (r * dpr >= 60.0) {
        const qreal w = 0.25 * r, t = 0.048 * r, g = 0.036 * r;
        paintTrigramRing(painter, c + QPointF(0.35 * s, 0.5 * s), band, w, t, g,
                         QColor(255, 228, 160, 120));
        paintTrigramRing(painter, c, band, w, t, g, QColor(72, 46, 14, 220));
    } else {
        // The studs sit at -90 - 45k degrees, the same places where paintTrigramRing puts its
        // trigrams: straight up first, then anticlockwise on screen. Each stud is a dark dot
        // offset down and right, under a smaller gold dot.
        for (int k = 0; k < 8; ++k) {
            const qreal a = qDegreesToRadians(-90.0 - 45.0 * k);
            const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * band;
            const qreal stud = 0.055 * r;
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(80, 52, 16, 200));
            painter.drawEllipse(at + QPointF(0.3, 0.4), stud, stud);
            painter.setBrush(QColor(236, 198, 120));
            painter.drawEllipse(at, stud * 0.8, stud * 0.8);
        }
    }
    painter.restore();

    // A raised fillet round the inlay, then the inlay itself set in a dark bed.
    const qreal ri = 0.6 * r;
    // The dark bed extends at least 0.8 px past the taiji's radius of 0.52r, so a dark line always
    // separates it from the fillet.
    paintLitRing(painter, c, ri, std::max(1.0, 0.05 * r), true, QColor(255, 236, 180),
                 QColor(96, 62, 22));
    const qreal rt = 0.52 * r;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(44, 28, 10));
    painter.drawEllipse(c, rt + std::max(0.8, 0.035 * r), rt + std::max(0.8, 0.035 * r));
    paintTaiji(painter, c, rt, rotation, QColor(240, 230, 198), QColor(30, 32, 20));
    paintGloss(painter, c, rt, 80);

    // Light catching the upper left of the rim.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(QColor(255, 250, 225, 120), std::max(1.0, 0.06 * r), Qt::SolidLine, Qt::RoundCap));
    // The highlight follows the middle of the rim, between r and the field edge. Qt arc angles are
    // in sixteenths of a degree, so this arc runs anticlockwise from 105 to 165 degrees, across
    // the upper left.
    const qreal rh = (r + rf) / 2.0;
    painter.drawArc(QRectF(c.x() - rh, c.y() - rh, 2 * rh, 2 * rh), 105 * 16, 60 * 16);
    painter.restore();
}

// The lambda turns an apothem into a circumradius by dividing by cos(pi / 8): 22.5 gives about
// 24.35. Its first vertex sits pi / 8 clockwise from straight up, so the octagon's edges face up,
// down, left and right.
void paintBagua(QPainter& painter, const QRectF& box) {
    painter.save();
    const QPointF c = box.center();
    const qreal half = std::min(box.width(), box.height()) / 2.0 - 1.0;
    auto octagon = [&](qreal apothem) {
        QPainterPath path;
        const qreal radius = apothem / std::cos(std::numbers::pi / 8);
        for (int k = 0; k < 8; ++k) {
            const qreal a = std::numbers::pi / 8 + k * std::numbers::pi / 4;
            const QPointF v = c + QPointF(std::sin(a), -std::cos(a)) * radius;
            k == 0 ? path.moveTo(v) : path.lineTo(v);
        }
        path.closeSubpath();
        return path;
    };
    paintSoftShadow(painter, octagon(half - 0.5), QPointF(0.3, 0.8), 1.4, QColor(0, 0, 0, 120));
    QRadialGradient plate(c + QPointF(-half * 0.3, -half * 0.35), half * 1.4);
    plate.setColorAt(0.0, lacquerTop);
    plate.setColorAt(0.6, lacquerMid);
    plate.setColorAt(1.0, lacquerBottom);
    painter.setPen(QPen(gold, 1.0));
    painter.setBrush(plate);
    painter.drawPath(octagon(half - 0.5));
    painter.setPen(QPen(withAlpha(goldDeep, 190), 0.8));
    painter.setBrush(Qt::NoBrush);
    // A second octagon 2.1 px inside the plate's edge draws the engraved inner line.
    painter.drawPath(octagon(half - 2.6));

    QLinearGradient metal(box.topLeft(), box.bottomRight());
    metal.setColorAt(0.0, goldPale);
    metal.setColorAt(1.0, gold);
    // k scales a layout worked out for a half-size of 23, which is a 48 px box, to the box
    // actually given.
    const qreal k = half / 23.0;
    paintTrigramRing(painter, c, 14.6 * k, 9.0 * k, 1.5 * k, 1.15 * k, QBrush(metal));

    const qreal rt = 7.2 * k;
    paintTaiji(painter, c, rt, 0, ivory, lacquerBlack);
    painter.setPen(QPen(gold, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, rt + 0.3, rt + 0.3);
    painter.restore();
}

namespace {

// Yi, "change", in the geometric manner of seal cutting, on a unit square.
QPainterPath yiGlyph() {
    // The shape is meant to be stroked, not filled. It is a rectangle outline with a bar across
    // it, plus open strokes, and paintSeal maps the unit square onto its field.
    QPainterPath g;
    // The sun above.
    g.addRect(QRectF(0.20, 0.03, 0.60, 0.34));
    g.moveTo(0.20, 0.20);
    g.lineTo(0.80, 0.20);
    // The four strokes below.
    g.moveTo(0.40, 0.46);
    g.lineTo(0.10, 0.76);
    g.moveTo(0.30, 0.56);
    g.lineTo(0.90, 0.56);
    g.quadTo(0.90, 0.86, 0.80, 0.97);
    g.lineTo(0.68, 0.90);
    g.moveTo(0.55, 0.62);
    g.lineTo(0.30, 0.92);
    g.moveTo(0.74, 0.62);
    g.lineTo(0.48, 0.97);
    return g;
}

} // namespace

void paintSeal(QPainter& painter, const QRectF& box) {
    // The seal is painted offscreen at device resolution because its strokes are cut out of the
    // red and its pixels are then worn one by one. Image coordinates start at the box's top left,
    // so the square of side min - 5 is centred in it.
    const qreal dpr = devicePixelRatioOf(painter);
    const QSize deviceSize = (box.size() * dpr).toSize();
    QImage stamp(deviceSize, QImage::Format_ARGB32_Premultiplied);
    stamp.fill(Qt::transparent);
    const qreal side = std::min(box.width(), box.height()) - 5.0;
    const QRectF seal(QPointF((box.width() - side) / 2, (box.height() - side) / 2),
                      QSizeF(side, side));
    {
        QPainter p(&stamp);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.setPen(Qt::NoPen);
        p.setBrush(vermilion);
        p.drawRoundedRect(seal, 2.5, 2.5);
        // From here on, the black strokes erase the vermilion under them rather than painting over
        // it, so the border and glyph come out as gaps in the seal.
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        // u scales the seal's proportions, which are worked out on a 43-unit side.
        const qreal u = side / 43.0;
        p.setPen(QPen(Qt::black, 1.7 * u, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(seal.adjusted(3.2 * u, 3.2 * u, -3.2 * u, -3.2 * u));
        const QRectF field = seal.adjusted(8.0 * u, 7.5 * u, -8.0 * u, -8.5 * u);
        QTransform toField;
        toField.translate(field.left(), field.top());
        toField.scale(field.width(), field.height());
        p.setPen(QPen(Qt::black, 3.1 * u, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPath(toField.map(yiGlyph()));
    }
    // Ink that took unevenly, and worn corners.
    for (int y = 0; y < stamp.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(stamp.scanLine(y));
        for (int x = 0; x < stamp.width(); ++x) {
            const int a = qAlpha(row[x]);
            if (a == 0) {
                continue;
            }
            const qreal lx = (x + 0.5) / dpr;
            const qreal ly = (y + 0.5) / dpr;
            const qreal edge = std::min(
                {lx - seal.left(), seal.right() - lx, ly - seal.top(), seal.bottom() - ly});
            const qreal blot = 0.65 * smoothNoise(lx / 1.6, ly / 1.6, 5) +
                               0.35 * smoothNoise(lx / 0.7, ly / 0.7, 9);
            const qreal threshold = edge < 1.4 ? 0.42 : 0.72;
            qreal keep = blot > threshold ? 0.35 : 1.0;
            const qreal tone = 0.93 + 0.07 * smoothNoise(lx / 9.0, ly / 9.0, 3);
            keep *= 0.92 + 0.08 * smoothNoise(lx / 5.0, ly / 5.0, 12);
            const int na = int(a * keep);
            row[x] = qRgba(int(qRed(row[x]) * keep * tone), int(qGreen(row[x]) * keep * tone),
                           int(qBlue(row[x]) * keep * tone), na);
        }
    }
    // With the ratio set, drawImage draws the device-sized image at the box's logical size.
    stamp.setDevicePixelRatio(dpr);
    painter.drawImage(box.topLeft(), stamp);
}

void paintLine(QPainter& painter, const QRectF& box, LineKind kind) {
    painter.save();
    const bool changing = kind == LineKind::SolidChanging || kind == LineKind::BrokenChanging;
    const bool broken = kind == LineKind::Broken || kind == LineKind::BrokenChanging;
    const qreal barHeight = 11.0;
    // The bar's top is rounded to a whole pixel and then moved back 0.5, so its 1 px outline falls
    // on whole pixels. A box at 0 that is 20 tall gives round(4.5) - 0.5 = 4.5.
    const qreal top = box.top() + std::round((box.height() - barHeight) / 2.0) - 0.5;
    const QRectF bar(box.left() + 1.0, top, box.width() - 2.0, barHeight);
    const qreal gap = 16.0;
    QPainterPath shape;
    if (broken) {
        // A broken line has two halves with a 16 px gap between them. A 100 px box gives a 98 px
        // bar and halves of 41.
        const qreal half = (bar.width() - gap) / 2.0;
        shape.addRoundedRect(QRectF(bar.left(), bar.top(), half, bar.height()), 2, 2);
        shape.addRoundedRect(QRectF(bar.right() - half, bar.top(), half, bar.height()), 2, 2);
    } else {
        shape.addRoundedRect(bar, 2, 2);
    }
    paintSoftShadow(painter, shape, QPointF(0.0, 1.3), 1.6, QColor(0, 0, 0, 130));

    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    if (changing) {
        fill.setColorAt(0.0, QColor(244, 150, 112));
        fill.setColorAt(0.4, QColor(208, 78, 48));
        fill.setColorAt(1.0, QColor(130, 34, 20));
    } else {
        fill.setColorAt(0.0, goldPale);
        fill.setColorAt(0.4, goldLight);
        fill.setColorAt(1.0, goldDeep);
    }
    painter.setPen(QPen(changing ? QColor(84, 20, 10, 220) : withAlpha(bronzeDark, 220), 1.0));
    painter.setBrush(fill);
    painter.drawPath(shape);
    // A bright line along the top edge, as on polished metal.
    painter.setPen(QPen(QColor(255, 255, 240, 110), 1.0));
    // Clipping to the shape stops the highlight at the rounded ends and across the gap. The clip
    // is turned off before the marks, which have to cross the gap.
    painter.setClipPath(shape);
    painter.drawLine(QPointF(bar.left(), bar.top() + 1.5), QPointF(bar.right(), bar.top() + 1.5));
    painter.setClipping(false);

    // A changing line gets a mark at its centre: a cross for a broken line, sitting in the gap, or
    // a ring for a solid one. The mark is drawn dark and wide, then ivory and narrow, which
    // outlines it.
    if (changing) {
        const QPointF c = bar.center();
        QPainterPath mark;
        if (broken) {
            const qreal arm = 4.5;
            mark.moveTo(c + QPointF(-arm, -arm));
            mark.lineTo(c + QPointF(arm, arm));
            mark.moveTo(c + QPointF(arm, -arm));
            mark.lineTo(c + QPointF(-arm, arm));
        } else {
            mark.addEllipse(c, 5.5, 5.5);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(60, 14, 6, 200), 3.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(mark);
        painter.setPen(QPen(ivory, 1.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(mark);
    }
    painter.restore();
}

// Detail depends on the shorter side s. The inner gold border appears from 24, and the shadow and
// gloss from 32. Below 24 the taiji fills the tile less 2.5, otherwise it is 0.34s. At s = 16 that
// gives r = 5.5 and a 1 px ring; at s = 64, r ≈ 21.8 and a ring ≈ 2.9 px wide.
void paintAppIcon(QPainter& painter, const QRectF& box) {
    painter.save();
    const qreal s = std::min(box.width(), box.height());
    const QRectF tile = box.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal corner = s * 0.2;
    QRadialGradient ground(box.center() + QPointF(-s * 0.15, -s * 0.2), s * 0.85);
    ground.setColorAt(0.0, QColor(90, 128, 40));
    ground.setColorAt(0.55, panel);
    ground.setColorAt(1.0, QColor(30, 50, 10));
    painter.setPen(QPen(withAlpha(ink, 220), 1.0));
    painter.setBrush(ground);
    painter.drawRoundedRect(tile, corner, corner);
    if (s >= 24) {
        painter.setPen(QPen(withAlpha(gold, 170), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(2.5, 2.5, -2.5, -2.5), corner - 2, corner - 2);
    }
    const QPointF c = box.center();
    const qreal ring = std::max(1.0, s / 22.0);
    const qreal r = s < 24 ? s / 2.0 - 2.5 : s * 0.34;
    if (s >= 32) {
        QPainterPath disc;
        disc.addEllipse(c, r + ring, r + ring);
        paintSoftShadow(painter, disc, QPointF(0, s / 40.0), s / 28.0, QColor(0, 0, 0, 130));
    }
    paintTaiji(painter, c, r, 0, ivory, lacquerBlack);
    if (s >= 32) {
        paintGloss(painter, c, r, 60);
    }
    painter.setPen(QPen(goldLight, ring));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, r + ring / 2, r + ring / 2);
    painter.restore();
}

} // namespace artwork::detail

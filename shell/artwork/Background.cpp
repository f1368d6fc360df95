// The main window's backdrop: silk ground, title, the framed well of the panel, the address.
#include "shell/artwork/Pieces.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace artwork::detail {

using namespace colors;

namespace {

const QRectF kWindow(0, 0, 564, 531);
// Where the consultation panel sits; the program paints it over this place.
const QRectF kPanel(QPointF(14.7, 88), QPointF(548, 478));
// The clickable hot spot that the address has to stay inside.
const QRectF kAddressBox(QPointF(424, 504), QPointF(553, 521));

// The panel rectangle grown by d on every side, its edges on pixel centres for crisp lines.
QRectF hairlineAround(qreal d) {
    return QRectF(
        QPointF(std::floor(kPanel.left() - d) + 0.5, std::floor(kPanel.top() - d) + 0.5),
        QPointF(std::ceil(kPanel.right() + d) - 0.5, std::ceil(kPanel.bottom() + d) - 0.5));
}

// The ground darkening towards its edges and corners, and warm light falling on the title from
// the upper left: two radial gradients laid over the woven silk in the area (in logical pixels),
// worked out here per pixel as the woven pixels are cheaper to shade in place than to cover with
// two gradient fills.
void shadeGround(QImage& image, const QRectF& area) {
    const qreal dpr = image.devicePixelRatio();
    const int width = image.width();
    // How much of each pixel the area covers: at a fractional ratio the last row or column of
    // the image reaches past it.
    auto cover = [dpr](int i, qreal from, qreal to) {
        return float(
            std::clamp(std::min(i + 1.0, to * dpr) - std::max(qreal(i), from * dpr), 0.0, 1.0));
    };
    std::vector<float> across(static_cast<size_t>(width));
    std::vector<float> columnCover(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        across[size_t(x)] = float((x + 0.5) / dpr);
        columnCover[size_t(x)] = cover(x, area.left(), area.right());
    }
    // Shade: clear out to 0.55 of its radius, then up to black at alpha 120 at the rim.
    const QPointF shadeCentre(282, 250);
    const float shadeRadius = 430.0f, shadeClear = 0.55f, shadeAlpha = 120.0f / 255.0f;
    // Glow: a warm gold at alpha 26 at its centre, fading out to nothing at its rim.
    const QPointF glowCentre(150, 20);
    const float glowRadius = 260.0f, glowAlpha = 26.0f / 255.0f;
    const float glowR = 255.0f * glowAlpha, glowG = 236.0f * glowAlpha;
    const float glowB = 170.0f * glowAlpha;
    const qsizetype stride = image.bytesPerLine();
    uchar* const bits = image.bits();
    splitAcrossThreads(image.height(), [&](int firstRow, int endRow) {
        // Locals, so the compiler knows the stores into the rows cannot change them.
        const int columns = width;
        const float* lx = across.data();
        const float* covered = columnCover.data();
        for (int y = firstRow; y < endRow; ++y) {
            const float ly = float((y + 0.5) / dpr);
            const float rowCover = cover(y, area.top(), area.bottom());
            const float shadeY = ly - float(shadeCentre.y());
            const float glowY = ly - float(glowCentre.y());
            QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
            for (int x = 0; x < columns; ++x) {
                const float shadeX = lx[x] - float(shadeCentre.x());
                const float glowX = lx[x] - float(glowCentre.x());
                const float outwards =
                    (std::sqrt(shadeX * shadeX + shadeY * shadeY) / shadeRadius - shadeClear) /
                    (1.0f - shadeClear);
                const float amount = rowCover * covered[x];
                const float shade = std::min(std::max(outwards, 0.0f), 1.0f) * shadeAlpha * amount;
                const float light =
                    std::max(1.0f - std::sqrt(glowX * glowX + glowY * glowY) / glowRadius, 0.0f) *
                    amount;
                // The shade is laid first, then the glow over it, both in source-over.
                const float keep = (1.0f - shade) * (1.0f - light * glowAlpha);
                const quint32 p = row[x];
                const quint32 r =
                    quint32(int(float((p >> 16) & 0xffu) * keep + light * glowR + 0.5f));
                const quint32 g =
                    quint32(int(float((p >> 8) & 0xffu) * keep + light * glowG + 0.5f));
                const quint32 b = quint32(int(float(p & 0xffu) * keep + light * glowB + 0.5f));
                row[x] = (p & 0xff000000u) | r << 16 | g << 8 | b;
            }
        }
    });
}

void paintCornerJewel(QPainter& painter, QPointF at) {
    QPainterPath diamond;
    const qreal r = 4.5;
    diamond.moveTo(at + QPointF(0, -r));
    diamond.lineTo(at + QPointF(r, 0));
    diamond.lineTo(at + QPointF(0, r));
    diamond.lineTo(at + QPointF(-r, 0));
    diamond.closeSubpath();
    QLinearGradient metal(at + QPointF(-r, -r), at + QPointF(r, r));
    metal.setColorAt(0.0, goldPale);
    metal.setColorAt(1.0, goldDeep);
    painter.setPen(QPen(withAlpha(ink, 200), 1.0));
    painter.setBrush(metal);
    painter.drawPath(diamond);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(ink, 200));
    painter.drawEllipse(at, 1.2, 1.2);
}

void paintFrame(QPainter& painter) {
    painter.save();
    // The well the panel is set into, darkest at its rim.
    const QRectF well = hairlineAround(4).adjusted(-0.5, -0.5, 0.5, 0.5);
    QPainterPath wellPath;
    wellPath.addRect(well);
    paintSoftShadow(painter, wellPath, QPointF(0, 1.5), 3.0, QColor(0, 0, 0, 130));
    painter.fillRect(well, colors::well);

    // Inner and outer fillets of gold with a band of dark silk between.
    QLinearGradient inner(well.topLeft(), well.bottomRight());
    inner.setColorAt(0.0, gold);
    inner.setColorAt(1.0, goldDeep);
    painter.setPen(QPen(QBrush(inner), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(hairlineAround(4.5));

    QLinearGradient outer(well.topLeft(), well.bottomRight());
    outer.setColorAt(0.0, goldLight);
    outer.setColorAt(0.5, gold);
    outer.setColorAt(1.0, goldDeep);
    painter.setPen(QPen(withAlpha(ink, 150), 1.0));
    painter.drawRect(hairlineAround(9.5));
    painter.setPen(QPen(QBrush(outer), 1.0));
    painter.drawRect(hairlineAround(8.5));
    painter.setPen(QPen(withAlpha(ink, 90), 1.0));
    painter.drawRect(hairlineAround(7.5));

    const QRectF mid = hairlineAround(6.5);
    for (QPointF corner : {mid.topLeft(), mid.topRight(), mid.bottomLeft(), mid.bottomRight()}) {
        paintCornerJewel(painter, corner);
    }
    painter.restore();
}

void paintPanelPlace(QPainter& painter) {
    painter.fillRect(kPanel, panel);
    QLinearGradient shade(kPanel.topLeft(), kPanel.topLeft() + QPointF(0, 10));
    shade.setColorAt(0.0, QColor(0, 0, 0, 70));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(kPanel.topLeft(), QSizeF(kPanel.width(), 10)), shade);
}

void paintTitle(QPainter& painter) {
    paintBagua(painter, QRectF(16, 13, 58, 58));

    QFont font = makeFont(serifFamilies(), 40, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    QPainterPath title;
    title.addText(QPointF(86, 50), font, QStringLiteral("Yarrowmind"));
    const QRectF inkBox = title.boundingRect();
    paintSoftShadow(painter, title, QPointF(0.5, 2.0), 3.2, QColor(0, 0, 0, 170));
    QLinearGradient metal(QPointF(0, inkBox.top()), QPointF(0, inkBox.bottom()));
    metal.setColorAt(0.0, goldPale);
    metal.setColorAt(0.45, goldLight);
    metal.setColorAt(0.75, gold);
    metal.setColorAt(1.0, QColor(176, 134, 58));
    painter.setPen(QPen(withAlpha(bronzeDark, 200), 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(title);
    painter.setPen(Qt::NoPen);
    painter.setBrush(metal);
    painter.drawPath(title);

    QFont sub = makeFont(serifFamilies(), 14, QFont::Normal, true);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    painter.setFont(sub);
    painter.setPen(withAlpha(ink, 160));
    const QString line = QStringLiteral("the I Ching, or Book of Changes");
    painter.drawText(QPointF(89, 69), line);
    painter.setPen(withAlpha(ivoryDim, 215));
    painter.drawText(QPointF(88.5, 68), line);
}

void paintTrigramRow(QPainter& painter) {
    // In the order of their numbers, heaven first and earth last.
    const Trigram* ring = earlierHeavenRing();
    const int order[8] = {0, 1, 2, 3, 7, 6, 5, 4};
    const QBrush brush(withAlpha(gold, 140));
    for (int k = 0; k < 8; ++k) {
        painter.save();
        painter.translate(27 + k * 26, 512);
        paintTrigram(painter, ring[order[k]], 14, 2, 2, brush);
        painter.restore();
    }
}

QString displayedAddress(const QString& address) {
    QString shown = address.trimmed();
    shown.remove(QRegularExpression(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://")));
    while (shown.endsWith(QLatin1Char('/'))) {
        shown.chop(1);
    }
    return shown;
}

void paintAddress(QPainter& painter, const QString& address) {
    const QString shown = displayedAddress(address);
    if (shown.isEmpty()) {
        return;
    }
    const QRectF box = kAddressBox.adjusted(1, 0, -1, 0);
    QFont font = makeFont(sansFamilies(), 11);
    font.setPixelSize(fittingPixelSize(font, {shown}, box.size(), 11, 7));
    const QFontMetricsF metrics(font);
    // Two pixels of slack for the ink beyond the advance of a slanted or round last letter.
    const QString text = metrics.elidedText(shown, Qt::ElideMiddle, box.width() - 2);
    const qreal width = metrics.horizontalAdvance(text);
    const QRectF line(box.right() - 1 - width, box.top(), width, box.height());
    drawLabel(painter, line, text, font, goldLight, withAlpha(ink, 200));
}

} // namespace

QImage paintBackground(const QString& address, qreal dpr) {
    QImage image(kWindow.size().toSize() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // The silk covers every pixel, so it is woven first, before a painter is opened.
    paintSilk(image, kWindow, surroundTop, surroundBottom, 2);
    shadeGround(image, kWindow);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // A painter does not scale a device down, so a ratio below 1 (the reduced copy painted for
    // the thumb) is made up here.
    const qreal shortfall = dpr / painter.deviceTransform().m11();
    if (shortfall != 1.0) {
        painter.scale(shortfall, shortfall);
    }
    paintFrame(painter);
    paintPanelPlace(painter);
    paintTitle(painter);
    paintTrigramRow(painter);
    paintAddress(painter, address);
    painter.end();
    return image;
}

} // namespace artwork::detail

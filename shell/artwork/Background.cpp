// The main window's backdrop: silk ground, title, the framed well of the panel, the address.
#include "shell/artwork/Pieces.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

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

void paintVignette(QPainter& painter) {
    QRadialGradient shade(QPointF(282, 250), 430);
    shade.setColorAt(0.0, QColor(0, 0, 0, 0));
    shade.setColorAt(0.55, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, 120));
    painter.fillRect(kWindow, shade);
    // Warm light falling on the title from the upper left.
    QRadialGradient glow(QPointF(150, 20), 260);
    glow.setColorAt(0.0, QColor(255, 236, 170, 26));
    glow.setColorAt(1.0, QColor(255, 236, 170, 0));
    painter.fillRect(kWindow, glow);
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

void paintBackground(QPainter& painter, const QString& address) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintSilk(painter, kWindow, surroundTop, surroundBottom, 2);
    paintVignette(painter);
    paintFrame(painter);
    paintPanelPlace(painter);
    paintTitle(painter);
    paintTrigramRow(painter);
    paintAddress(painter, address);
    painter.restore();
}

} // namespace artwork::detail

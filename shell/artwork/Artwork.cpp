// The picture table and the public entry points of the artwork library.
#include "shell/artwork/Artwork.h"

#include "shell/artwork/Pieces.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <vector>

namespace artwork {

namespace {

using detail::FrameStyle;
using detail::LineKind;

using Painter = std::function<void(QPainter&, const QRectF&)>;

// One row of the picture table: the key it is asked for by, its size in logical pixels, and a
// painter that fills a box of that size.
struct Entry {
    QString key;
    QSize size;
    Painter paint;
};

// The backdrop's size, used only to work out how far the thumb's copy of it is scaled down.
const QSize kBackgroundSize(564, 531);
const QSize kThumbSize(94, 88);

// A ratio that is not positive is taken as 1.
qreal usableRatio(qreal dpr) {
    return dpr > 0 ? dpr : 1.0;
}

// Renders at the ratio asked for.
QImage render(QSize logical, qreal dpr, const Painter& paint) {
    dpr = usableRatio(dpr);
    // The buffer holds logical size times dpr device pixels, so a 94 x 88 thumb at ratio 2 gets
    // 188 x 176, while setting the ratio lets the painter below work in logical units.
    QImage image(logical * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // A new QImage is uninitialised, so it is cleared to transparent before painting; anything the
    // painter leaves untouched stays see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(logical)));
    return image;
}

void paintThumb(QPainter& painter, const QRectF& box) {
    const qreal dpr = painter.device()->devicePixelRatioF();
    // Painted at three times the thumb's pixels and reduced, so the detail averages out rather
    // than aliasing.
    const qreal supersampled = 3.0 * dpr * box.width() / kBackgroundSize.width();
    // For the 94-pixel-wide thumb at ratio 1 this is 3 x 94 / 564 = 0.5, so the backdrop is
    // painted at half size, 282 x 266, with no address on it, then reduced to 94 x 88.
    const QImage full = detail::paintBackground(QString(), supersampled);
    QImage small =
        full.scaled((box.size() * dpr).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(dpr);
    painter.drawImage(box.topLeft(), small);
}

Entry wordButton(const QString& key, QSize size, const QString& text, int pixelSize,
                 FrameStyle style) {
    // The lambda keeps its own copy of the caption, pixel size and style, since the table outlives
    // this call.
    return {key, size, [text, pixelSize, style](QPainter& p, const QRectF& box) {
                detail::paintWordButton(p, box, text, pixelSize, style);
            }};
}

const std::vector<Entry>& entries() {
    // Built once, on the first call, and kept for the program's life; the push order below is the
    // order pictureKeys reports.
    static const std::vector<Entry> table = [] {
        const QSize tile(53, 62);
        const QSize toss(135, 35);
        const QSize again(106, 34);
        const QSize ok(77, 35);
        // One pixel size, worked out from all five captions against their boxes, is given to every
        // word button so each caption is drawn at the same size.
        const int word = detail::wordButtonPixelSize({{QStringLiteral("Start Tossing Coins"), toss},
                                                      {QStringLiteral("Toss Again"), toss},
                                                      {QStringLiteral("Show Result"), toss},
                                                      {QStringLiteral("Start Again"), again},
                                                      {QStringLiteral("OK"), ok}});
        const QSize line(120, 19);
        const QSize coin(75, 71);
        const QSize coinSet(150, 148);
        // The -2 keys show the dark head up, the plain keys the other face; the coin and coin-set
        // pairs share these painters and differ only in size.
        auto coinFace = [](bool darkHeadUp) {
            return [darkHeadUp](QPainter& p, const QRectF& box) {
                detail::paintCoin(p, box, darkHeadUp);
            };
        };
        auto lineOf = [](LineKind kind) {
            return [kind](QPainter& p, const QRectF& box) { detail::paintLine(p, box, kind); };
        };
        std::vector<Entry> t;
        t.push_back({QStringLiteral("background-thumb"), kThumbSize, paintThumb});
        t.push_back({QStringLiteral("icon"), QSize(32, 32), detail::paintAppIcon});
        t.push_back({QStringLiteral("exit"), tile, [](QPainter& p, const QRectF& b) {
                         detail::paintExitButton(p, b, FrameStyle::Rest);
                     }});
        // Every hover picture carries its face's key plus the -hyper suffix and the same size,
        // since the hover rule looks it up by that name.
        t.push_back({QStringLiteral("exit-hyper"), tile, [](QPainter& p, const QRectF& b) {
                         detail::paintExitButton(p, b, FrameStyle::Hover);
                     }});
        t.push_back({QStringLiteral("help"), tile, [](QPainter& p, const QRectF& b) {
                         detail::paintHelpButton(p, b, FrameStyle::Rest);
                     }});
        t.push_back({QStringLiteral("help-hyper"), tile, [](QPainter& p, const QRectF& b) {
                         detail::paintHelpButton(p, b, FrameStyle::Hover);
                     }});
        t.push_back(wordButton(QStringLiteral("start-again"), again, QStringLiteral("Start Again"),
                               word, FrameStyle::Rest));
        t.push_back(wordButton(QStringLiteral("start-again-hyper"), again,
                               QStringLiteral("Start Again"), word, FrameStyle::Hover));
        t.push_back({QStringLiteral("hand"), QSize(32, 32), detail::paintHand});
        t.push_back({QStringLiteral("yin-yang"), QSize(48, 48), detail::paintYinYang});
        t.push_back({QStringLiteral("coin-2"), coin, coinFace(true)});
        t.push_back({QStringLiteral("coin"), coin, coinFace(false)});
        t.push_back({QStringLiteral("line-solid"), line, lineOf(LineKind::Solid)});
        t.push_back({QStringLiteral("line-broken"), line, lineOf(LineKind::Broken)});
        t.push_back({QStringLiteral("line-solid-changing"), line, lineOf(LineKind::SolidChanging)});
        t.push_back(
            {QStringLiteral("line-broken-changing"), line, lineOf(LineKind::BrokenChanging)});
        t.push_back({QStringLiteral("trigram"), QSize(48, 48), detail::paintBagua});
        t.push_back({QStringLiteral("seal"), QSize(48, 48), detail::paintSeal});
        t.push_back({QStringLiteral("coin-set-2"), coinSet, coinFace(true)});
        t.push_back({QStringLiteral("coin-set"), coinSet, coinFace(false)});
        t.push_back(wordButton(QStringLiteral("toss-again"), toss, QStringLiteral("Toss Again"),
                               word, FrameStyle::Rest));
        t.push_back(wordButton(QStringLiteral("toss-again-hyper"), toss,
                               QStringLiteral("Toss Again"), word, FrameStyle::Hover));
        t.push_back(wordButton(QStringLiteral("show-result"), toss, QStringLiteral("Show Result"),
                               word, FrameStyle::Rest));
        t.push_back(wordButton(QStringLiteral("show-result-hyper"), toss,
                               QStringLiteral("Show Result"), word, FrameStyle::Hover));
        t.push_back(wordButton(QStringLiteral("start-tossing-coin"), toss,
                               QStringLiteral("Start Tossing Coins"), word, FrameStyle::Rest));
        t.push_back(wordButton(QStringLiteral("start-tossing-coin-hyper"), toss,
                               QStringLiteral("Start Tossing Coins"), word, FrameStyle::Hover));
        t.push_back(
            wordButton(QStringLiteral("ok"), ok, QStringLiteral("OK"), word, FrameStyle::Rest));
        t.push_back(wordButton(QStringLiteral("ok-hyper"), ok, QStringLiteral("OK"), word,
                               FrameStyle::Hover));
        return t;
    }();
    return table;
}

// A linear scan of the table; the first entry with the key wins, and an unknown key gives null.
const Entry* find(const QString& key) {
    for (const Entry& e : entries()) {
        if (e.key == key) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace

QSize pictureSize(const QString& key) {
    const Entry* e = find(key);
    return e ? e->size : QSize();
}

// Nothing is cached: each call paints the picture afresh at the ratio asked for.
QPixmap picture(const QString& key, qreal dpr) {
    const Entry* e = find(key);
    if (!e) {
        return QPixmap();
    }
    return QPixmap::fromImage(render(e->size, dpr, e->paint));
}

QPixmap background(const QString& address, qreal dpr) {
    // The backdrop is not in the table, as it carries the address; its ratio is sanitised here
    // because paintBackground uses it as given.
    return QPixmap::fromImage(detail::paintBackground(address, usableRatio(dpr)));
}

QIcon windowIcon() {
    QIcon icon;
    // Each size is painted on its own at ratio 1 rather than scaled from one image.
    for (int side : {16, 32, 48, 64}) {
        icon.addPixmap(QPixmap::fromImage(render(QSize(side, side), 1.0, detail::paintAppIcon)));
    }
    return icon;
}

QCursor handCursor(qreal dpr) {
    // The cursor image follows dpr; the hot spot comes from handHotSpot, the fingertip.
    const QPixmap hand = picture(QStringLiteral("hand"), dpr);
    const QPoint tip = detail::handHotSpot();
    return QCursor(hand, tip.x(), tip.y());
}

QStringList pictureKeys() {
    QStringList keys;
    for (const Entry& e : entries()) {
        keys << e.key;
    }
    return keys;
}

} // namespace artwork

// Writes every picture at 1x and 2x, the backdrop, the icon sizes, the cursor, a contact sheet
// and a mock of the main window as PNG files into the folder given.
#include "shell/artwork/Artwork.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#ifndef YARROWMIND_SITE_ADDRESS
#define YARROWMIND_SITE_ADDRESS "https://yarrowmind.example.org"
#endif

namespace {

// One stream on standard error, created on first use and shared by every message.
QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

// Writes name.png into dir, counting a null pixmap as a failure too; the failure is reported but
// does not stop the run.
bool save(const QPixmap& pixmap, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (pixmap.isNull() || !pixmap.save(path, "PNG")) {
        err() << "render-artwork: could not write " << path << Qt::endl;
        return false;
    }
    return true;
}

// Gives "@1x" for 1.0 and "@2x" for 2.0, the two ratios main renders.
QString ratioSuffix(qreal dpr) {
    return QStringLiteral("@%1x").arg(dpr);
}

// The main window as the program lays it out, with one button hovered and the hand over it.
QPixmap mockWindow(const QString& address, qreal dpr) {
    // The backing pixmap is dpr times the 564x531 logical size and tagged with dpr, so every
    // coordinate below stays in logical pixels at either ratio.
    QPixmap canvas(QSize(564, 531) * dpr);
    canvas.setDevicePixelRatio(dpr);
    canvas.fill(Qt::black);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(0, 0, artwork::background(address, dpr));
    // The same green as the contact sheet's background.
    p.fillRect(QRectF(QPointF(14.7, 88), QPointF(548, 478)), QColor(53, 85, 18));
    p.drawPixmap(444, 0, artwork::picture(QStringLiteral("help"), dpr));
    p.drawPixmap(497, 0, artwork::picture(QStringLiteral("exit-hyper"), dpr));
    const QStringList faces = {QStringLiteral("coin-set"), QStringLiteral("coin-set-2"),
                               QStringLiteral("coin-set")};
    const int coinX[] = {22, 193, 366};
    for (int i = 0; i < 3; ++i) {
        p.drawPixmap(coinX[i], 96, artwork::picture(faces[i], dpr));
    }
    const QStringList lines = {
        QStringLiteral("line-solid"),           QStringLiteral("line-broken"),
        QStringLiteral("line-solid-changing"),  QStringLiteral("line-solid"),
        QStringLiteral("line-broken-changing"), QStringLiteral("line-broken")};
    for (int i = 0; i < lines.size(); ++i) {
        // Lines stack upward in 24-pixel steps, so the first is at y 394 and the sixth at 394 - 5
        // * 24 = 274.
        p.drawPixmap(392, 394 - i * 24, artwork::picture(lines[i], dpr));
    }
    for (int i = 0; i < 3; ++i) {
        p.drawPixmap(
            40 + i * 82, 300,
            artwork::picture(i == 1 ? QStringLiteral("coin-2") : QStringLiteral("coin"), dpr));
    }
    p.drawPixmap(40, 430, artwork::picture(QStringLiteral("toss-again"), dpr));
    p.drawPixmap(215, 430, artwork::picture(QStringLiteral("show-result-hyper"), dpr));
    p.drawPixmap(390, 430, artwork::picture(QStringLiteral("start-tossing-coin"), dpr));
    // The hand sits 88 pixels right of and 19 below the show-result button's corner at (215, 430),
    // which puts it at (303, 449).
    p.drawPixmap(QPointF(215 + 100 - 12, 430 + 20 - 1),
                 artwork::picture(QStringLiteral("hand"), dpr));
    return canvas;
}

// Every picture side by side on the panel's green, labelled with its key.
QPixmap contactSheet(qreal dpr) {
    const QStringList keys = artwork::pictureKeys();
    const int columns = 4;
    const QSize cell(170, 180);
    // Rounds up, so for example 13 keys give (13 + 3) / 4 = 4 rows, with one picture on the last
    // row.
    const int rows = int((keys.size() + columns - 1) / columns);
    QPixmap sheet(QSize(cell.width() * columns, cell.height() * rows) * dpr);
    sheet.setDevicePixelRatio(dpr);
    sheet.fill(QColor(53, 85, 18));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    for (int i = 0; i < keys.size(); ++i) {
        const QPoint origin((i % columns) * cell.width(), (i / columns) * cell.height());
        const QPixmap pix = artwork::picture(keys[i], dpr);
        const QSize size = artwork::pictureSize(keys[i]);
        // Centres each picture across its cell by the size pictureSize reports, 8 pixels below the
        // cell's top, and leaves the bottom 18 pixels for the label.
        p.drawPixmap(origin + QPoint((cell.width() - size.width()) / 2, 8), pix);
        p.setPen(QColor(240, 232, 210));
        p.drawText(QRect(origin + QPoint(0, cell.height() - 18), QSize(cell.width(), 16)),
                   Qt::AlignCenter, QStringLiteral("%1. %2").arg(i + 1).arg(keys[i]));
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform so it can render without a display, but keeps any platform the
    // caller has already set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString folder;
    QString address = QStringLiteral(YARROWMIND_SITE_ADDRESS);
    // Takes one folder and any number of "--address URL" pairs in any order; a second folder, any
    // other dash option or a trailing --address clears the folder so that usage is printed.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--address") && i + 1 < args.size()) {
            address = args[++i];
        } else if (folder.isEmpty() && !args[i].startsWith(QLatin1Char('-'))) {
            folder = args[i];
        } else {
            folder.clear();
            break;
        }
    }
    if (folder.isEmpty()) {
        err() << "usage: render-artwork FOLDER [--address URL]" << Qt::endl;
        return 2;
    }
    QDir dir(folder);
    // Creates the folder and any missing parents, and also succeeds when it already exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        err() << "render-artwork: cannot create " << folder << Qt::endl;
        return 1;
    }
    bool ok = true;
    for (qreal dpr : {1.0, 2.0}) {
        const QString suffix = ratioSuffix(dpr);
        for (const QString& key : artwork::pictureKeys()) {
            // The &= keeps going after a failure so every file is still attempted, and the exit
            // status becomes 1 if any of them failed.
            ok &= save(artwork::picture(key, dpr), dir, key + suffix);
        }
        ok &= save(artwork::background(address, dpr), dir, QStringLiteral("background") + suffix);
        const QCursor cursor = artwork::handCursor(dpr);
        ok &= save(cursor.pixmap(), dir, QStringLiteral("cursor") + suffix);
        ok &= save(mockWindow(address, dpr), dir, QStringLiteral("mock-window") + suffix);
        ok &= save(contactSheet(dpr), dir, QStringLiteral("sheet") + suffix);
    }
    const QIcon icon = artwork::windowIcon();
    // Icons get no ratio suffix; each file is named by its side length, for example
    // window-icon-32.png.
    for (int side : {16, 32, 48, 64}) {
        ok &= save(icon.pixmap(side, side), dir, QStringLiteral("window-icon-%1").arg(side));
    }
    return ok ? 0 : 1;
}

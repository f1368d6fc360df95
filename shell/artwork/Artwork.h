// Every picture of the program, painted in code at the device pixel ratio asked for.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace artwork {

// Size in logical pixels; an invalid QSize for a key that is not known.
QSize pictureSize(const QString& key);

// A pixmap of pictureSize(key) * dpr device pixels carrying dpr as its ratio; null when the key
// is not known.
QPixmap picture(const QString& key, qreal dpr);

// The 564 x 531 main window backdrop with the home page address at its lower right.
QPixmap background(const QString& address, qreal dpr);

// 16, 32, 48 and 64 pixels.
QIcon windowIcon();

// A 32 x 32 pointing hand whose hot spot is the fingertip.
QCursor handCursor(qreal dpr);

// Every key that picture() knows, in image-list order.
QStringList pictureKeys();

} // namespace artwork

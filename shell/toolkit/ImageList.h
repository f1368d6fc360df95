// Pictures kept at fixed positions counted from 1, each with a key.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

namespace toolkit {

struct Picture {
    QString key;
    QPixmap pixmap;

    bool isNull() const { return pixmap.isNull(); }
    // Size in logical pixels.
    QSize size() const {
        return pixmap.isNull() ? QSize() : pixmap.deviceIndependentSize().toSize();
    }
};

class ImageList {
public:
    void add(const QString& key, const QPixmap& pixmap);
    int count() const { return static_cast<int>(images_.size()); }
    // The picture at a position from 1; a null picture outside the list.
    Picture listImage(int position) const;
    Picture byKey(const QString& key) const;
    // Position of a key, 0 when absent.
    int indexOf(const QString& key) const;

private:
    QVector<Picture> images_;
};

} // namespace toolkit

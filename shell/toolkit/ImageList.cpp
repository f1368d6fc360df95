/*
 * Stores pictures in insertion order and answers by position counted from 1 or by key; lookups are
 * linear, and with duplicate keys the first wins.
 */
#include "shell/toolkit/ImageList.h"

namespace toolkit {

void ImageList::add(const QString& key, const QPixmap& pixmap) {
    images_.push_back({key, pixmap});
}

Picture ImageList::listImage(int position) const {
    if (position < 1 || position > count()) {
        return {};
    }
    return images_[position - 1];
}

int ImageList::indexOf(const QString& key) const {
    for (int i = 0; i < count(); ++i) {
        if (images_[i].key == key) {
            return i + 1;
        }
    }
    return 0;
}

Picture ImageList::byKey(const QString& key) const {
    // An absent key gives 0, which listImage turns into a null picture.
    return listImage(indexOf(key));
}

} // namespace toolkit

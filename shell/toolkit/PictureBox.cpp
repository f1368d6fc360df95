#include "shell/toolkit/PictureBox.h"

#include "shell/toolkit/Twips.h"

#include <QPainter>

namespace toolkit {

class PictureBox::Surface : public QWidget {
public:
    Surface(QWidget* parent, PictureBox* box) : QWidget(parent), box_(box) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect all = rect();
        const int inset = box_->borderWidth();
        const QRect inner = all.adjusted(inset, inset, -inset, -inset);
        if (box_->backColor().isValid()) {
            // The whole box, border too, so nothing behind it shows through the bevel.
            p.fillRect(all, box_->backColor());
        }
        if (!box_->picture().isNull()) {
            p.drawPixmap(inner.topLeft(), box_->picture().pixmap);
        }
        if (box_->border() == Border::Sunken) {
            // A soft one-pixel inset: shade above and left, light below and right.
            p.fillRect(QRect(0, 0, all.width(), 1), QColor(0, 0, 0, 120));
            p.fillRect(QRect(0, 0, 1, all.height()), QColor(0, 0, 0, 120));
            p.fillRect(QRect(1, all.height() - 1, all.width() - 1, 1), QColor(255, 255, 255, 70));
            p.fillRect(QRect(all.width() - 1, 1, 1, all.height() - 1), QColor(255, 255, 255, 70));
        }
    }

private:
    PictureBox* box_;
};

PictureBox::PictureBox(Container* parent, const QString& name, Geometry geometry,
                       PictureBoxStyle style)
    : Control(new Surface(parent->surface(), this), parent, name, geometry), style_(style) {
    widget()->setFocusPolicy(Qt::NoFocus);
    client_ = new QWidget(widget());
    client_->setObjectName(name + QStringLiteral("Client"));
    client_->setFocusPolicy(Qt::NoFocus);
    // Qt drops a move over a widget that does not track the mouse; tracking
    // here lets it pass up to the box itself.
    client_->setMouseTracking(true);
    geometryChanged();
}

int PictureBox::borderWidth() const {
    return style_.border == Border::Sunken ? BorderPixels : 0;
}

void PictureBox::geometryChanged() {
    if (!client_) {
        return;
    }
    const int b = borderWidth();
    client_->setGeometry(widget()->rect().adjusted(b, b, -b, -b));
}

void PictureBox::setPicture(const Picture& picture) {
    picture_ = picture;
    if (style_.autoSize && !picture.isNull()) {
        const QSize s = picture.size();
        const int frame = 2 * borderWidth();
        Geometry g{left(), top(), toTwips(s.width() + frame), toTwips(s.height() + frame)};
        setGeometry(g);
    }
    widget()->update();
}

} // namespace toolkit

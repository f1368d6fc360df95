/*
 * Gives each control a numeric handle in a process-wide table and places its widget from twip
 * geometry. It also turns Qt mouse events on that widget into MouseDown, MouseUp, MouseMove and
 * Click handler calls through guarded. The constructor registers the handle, installs the control
 * as an event filter with mouse tracking on, then applies the geometry. The destructor removes the
 * handle again. The capture code looks controls up by handle and pushes moves into
 * deliverMouseMove and deliverMouseMoveAt.
 */
#include "shell/toolkit/Control.h"

#include "shell/toolkit/Guard.h"
#include "shell/toolkit/Twips.h"

#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>

namespace toolkit {

namespace {

QHash<quintptr, Control*>& handles() {
    static QHash<quintptr, Control*> table;
    return table;
}

// The first handle is 0x104 and each later one is 4 higher, so a handle is never 0, which
// GetCapture uses to mean no holder.
quintptr nextHandle() {
    static quintptr next = 0x100;
    return next += 4;
}

} // namespace

// Only the left, right and middle buttons are carried over; any other Qt button adds nothing.
int mouseButtons(Qt::MouseButtons buttons) {
    int b = NoButton;
    if (buttons & Qt::LeftButton) {
        b |= LeftButton;
    }
    if (buttons & Qt::RightButton) {
        b |= RightButton;
    }
    if (buttons & Qt::MiddleButton) {
        b |= MiddleButton;
    }
    return b;
}

// Shift is 1, Control is 2 and Alt is 4, so Shift+Alt gives 5; any other modifier is ignored.
int shiftState(Qt::KeyboardModifiers modifiers) {
    int s = 0;
    if (modifiers & Qt::ShiftModifier) {
        s |= 1;
    }
    if (modifiers & Qt::ControlModifier) {
        s |= 2;
    }
    if (modifiers & Qt::AltModifier) {
        s |= 4;
    }
    return s;
}

Control::Control(QWidget* widget, Container* parent, const QString& name, Geometry geometry)
    : widget_(widget), container_(parent), geometry_(geometry), handle_(nextHandle()) {
    setObjectName(name);
    widget->setObjectName(name);
    handles().insert(handle_, this);
    watchMouseOn(widget);
    applyGeometry();
}

Control::~Control() {
    handles().remove(handle_);
}

// An unknown handle, or one whose control has been destroyed, gives nullptr.
Control* Control::fromHandle(quintptr handle) {
    return handles().value(handle, nullptr);
}

void Control::watchMouseOn(QWidget* w) {
    w->installEventFilter(this);
    w->setMouseTracking(true);
}

// Example: if the left edge rounds to 10 px and left+width rounds to 25 px, the width is 15, and a
// neighbour whose left edge is that same twip value also starts at 25. A negative twip size is
// clamped to 0 px.
void Control::applyGeometry() {
    if (!widget_) {
        return;
    }
    const int x = toPixels(geometry_.left);
    const int y = toPixels(geometry_.top);
    // Round the edges rather than the size, so neighbours meet without gaps.
    const int w = toPixels(geometry_.left + geometry_.width) - x;
    const int h = toPixels(geometry_.top + geometry_.height) - y;
    widget_->setGeometry(x, y, std::max(0, w), std::max(0, h));
    geometryChanged();
}

void Control::setLeft(double twips) {
    geometry_.left = twips;
    applyGeometry();
}

void Control::setTop(double twips) {
    geometry_.top = twips;
    applyGeometry();
}

void Control::setWidth(double twips) {
    geometry_.width = twips;
    applyGeometry();
}

void Control::setHeight(double twips) {
    geometry_.height = twips;
    applyGeometry();
}

void Control::setGeometry(Geometry g) {
    geometry_ = g;
    applyGeometry();
}

void Control::setVisible(bool on) {
    visible_ = on;
    if (widget_) {
        widget_->setVisible(on);
    }
}

void Control::setEnabled(bool on) {
    enabled_ = on;
    if (widget_) {
        widget_->setEnabled(on);
    }
}

// Position 0 brings the widget to the front of its siblings; any other value sends it to the back.
void Control::zOrder(int position) {
    if (!widget_) {
        return;
    }
    if (position == 0) {
        widget_->raise();
    } else {
        widget_->lower();
    }
}

QString Control::toolTipText() const {
    return widget_ ? widget_->toolTip() : QString();
}

void Control::setToolTipText(const QString& text) {
    if (widget_) {
        widget_->setToolTip(text);
    }
}

void Control::setMousePointer(const QCursor& cursor) {
    if (widget_) {
        widget_->setCursor(cursor);
    }
}

void Control::setAccessibleName(const QString& name, const QString& description) {
    if (widget_) {
        widget_->setAccessibleName(name);
        widget_->setAccessibleDescription(description);
    }
}

void Control::deliverMouseMove(int button, int shift, double x, double y) {
    guarded("MouseMove", onMouseMove, button, shift, x, y);
}

void Control::deliverMouseMoveAt(const QPointF& global) {
    if (!widget_) {
        return;
    }
    const QPointF at = widget_->mapFromGlobal(global);
    deliverMouseMove(mouseButtons(QGuiApplication::mouseButtons()),
                     shiftState(QGuiApplication::keyboardModifiers()), toTwips(at.x()),
                     toTwips(at.y()));
}

// Always returns false, so the widget still gets every event after the handlers have run.
bool Control::eventFilter(QObject* watched, QEvent* event) {
    auto* source = qobject_cast<QWidget*>(watched);
    if (!source || !widget_) {
        return false;
    }
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseMove && type != QEvent::MouseButtonDblClick && type != QEvent::Enter) {
        return false;
    }
    // A hidden or disabled control hears nothing of the mouse.
    if (!widget_->isVisible() || !widget_->isEnabled()) {
        return false;
    }
    if (type == QEvent::Enter) {
        // The pointer arriving over a control is a move over it. Qt sends no
        // move when the pointer comes back to the very point it left from, or
        // when a control appears under a pointer that stands still.
        deliverMouseMoveAt(static_cast<QEnterEvent*>(event)->globalPosition());
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF at = widget_->mapFromGlobal(mouse->globalPosition());
    const double x = toTwips(at.x());
    const double y = toTwips(at.y());
    const int shift = shiftState(mouse->modifiers());
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press of any other button clears pressed_, so pressing right while left is held means
        // the left release gives no Click.
        pressed_ = mouse->button() == Qt::LeftButton;
        guarded("MouseDown", onMouseDown, mouseButtons(mouse->button()), shift, x, y);
        break;
    case QEvent::MouseButtonRelease: {
        // Click needs clickFromMouse_, a left press and a left release inside the widget.
        // CommandButton turns clickFromMouse_ off and raises Click from the button's clicked
        // signal instead.
        const bool click = clickFromMouse_ && pressed_ && mouse->button() == Qt::LeftButton &&
                           widget_->rect().contains(at.toPoint());
        pressed_ = false;
        guarded("MouseUp", onMouseUp, mouseButtons(mouse->button()), shift, x, y);
        if (click) {
            guarded("Click", onClick);
        }
        break;
    }
    default:
        // Moves report every button held, while presses and releases report only the button that
        // changed.
        deliverMouseMove(mouseButtons(mouse->buttons()), shift, x, y);
        break;
    }
    return false;
}

} // namespace toolkit

#include "shell/toolkit/Capture.h"

#include "shell/toolkit/Control.h"
#include "shell/toolkit/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

namespace toolkit {

namespace {

class CaptureFilter : public QObject {
public:
    QPointer<Control> holder;
    quintptr handle = 0;

    void take(Control* control) {
        if (!installed_) {
            qApp->installEventFilter(this);
            installed_ = true;
        }
        holder = control;
        handle = control ? control->hWnd() : 0;
    }

    void drop() {
        holder = nullptr;
        handle = 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!holder || !holder->widget()) {
            if (handle) {
                drop();
            }
            return false;
        }
        QWidget* own = holder->widget();
        switch (event->type()) {
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A move that is passed up to parent widgets comes by here once
            // for each of them; forward it only the first time.
            const auto stamp = std::make_pair(mouse->timestamp(), mouse->globalPosition());
            if (stamp == lastMove_) {
                break;
            }
            lastMove_ = stamp;
            const QPointF at = own->mapFromGlobal(mouse->globalPosition());
            if (own->rect().contains(at.toPoint())) {
                break; // the holder hears of this one itself
            }
            holder->deliverMouseMove(mouseButtons(mouse->buttons()), shiftState(mouse->modifiers()),
                                     toTwips(at.x()), toTwips(at.y()));
            break;
        }
        case QEvent::Enter: {
            // The pointer arriving over another control is a move the holder
            // hears first, as it hears every move while it holds the capture.
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w != own && !own->isAncestorOf(w)) {
                const QPointF global = static_cast<QEnterEvent*>(event)->globalPosition();
                if (!own->rect().contains(own->mapFromGlobal(global).toPoint())) {
                    holder->deliverMouseMoveAt(global);
                }
            }
            break;
        }
        case QEvent::Leave:
            if (watched == own->window()) {
                moveOutside();
            }
            break;
        case QEvent::Show: {
            auto* w = qobject_cast<QWidget*>(watched);
            // A menu or a message box takes the pointer away; a tooltip does not.
            if (w && w->isWindow() && w != own->window() && w->windowType() != Qt::ToolTip) {
                moveOutside();
            }
            break;
        }
        case QEvent::WindowDeactivate:
            if (watched == own->window()) {
                moveOutside();
            }
            break;
        case QEvent::Hide:
        case QEvent::EnabledChange:
            if (watched == own && (!own->isVisible() || !own->isEnabled())) {
                drop();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void moveOutside() {
        if (Control* c = holder) {
            c->deliverMouseMove(0, 0, -TwipsPerPixel, -TwipsPerPixel);
        }
    }

    bool installed_ = false;
    std::pair<quint64, QPointF> lastMove_;
};

CaptureFilter& capture() {
    static auto* filter = new CaptureFilter;
    return *filter;
}

} // namespace

void SetCapture(quintptr hWnd) {
    capture().take(Control::fromHandle(hWnd));
}

void ReleaseCapture() {
    capture().drop();
}

quintptr GetCapture() {
    CaptureFilter& c = capture();
    return c.holder ? c.handle : 0;
}

} // namespace toolkit

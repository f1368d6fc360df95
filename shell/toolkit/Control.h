// The base of every control: a Qt widget placed in twips inside its container,
// with the properties and mouse events the window uses.
#pragma once

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace toolkit {

class Control;

// A control that holds others: a picture box or the form's client area.
class Container {
public:
    virtual ~Container() = default;
    // Where the children live; their twips count from its top-left corner.
    virtual QWidget* surface() const = 0;
};

struct Geometry {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Mouse button and shift state as the handlers receive them.
enum MouseButton { NoButton = 0, LeftButton = 1, RightButton = 2, MiddleButton = 4 };

using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

class Control : public QObject {
    Q_OBJECT
public:
    ~Control() override;

    QString name() const { return objectName(); }
    QWidget* widget() const { return widget_; }
    Container* container() const { return container_; }

    double left() const { return geometry_.left; }
    double top() const { return geometry_.top; }
    double width() const { return geometry_.width; }
    double height() const { return geometry_.height; }
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void setGeometry(Geometry g);

    // The control's own Visible setting, whatever its container shows.
    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // 0 brings the control in front of its siblings, 1 sends it behind them.
    void zOrder(int position);

    // A handle unique to this control for the program's run; never 0.
    quintptr hWnd() const { return handle_; }

    QString toolTipText() const;
    void setToolTipText(const QString& text);
    void setMousePointer(const QCursor& cursor);
    void setAccessibleName(const QString& name, const QString& description = {});

    // Events. X and Y are twips from the control's top-left corner.
    std::function<void()> onClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;

    // Runs the control's MouseMove as if the pointer stood at x, y (twips).
    void deliverMouseMove(int button, int shift, double x, double y);
    // The same for the pointer at a point of the screen, with the mouse
    // buttons and keys held down now.
    void deliverMouseMoveAt(const QPointF& global);

    static Control* fromHandle(quintptr handle);

protected:
    Control(QWidget* widget, Container* parent, const QString& name, Geometry geometry);
    // Widgets whose mouse events arrive on a child (a scroll area's viewport).
    void watchMouseOn(QWidget* w);
    virtual void geometryChanged() {}
    // Controls with a click of their own (a push button) turn the mouse's off.
    void setClickFromMouse(bool on) { clickFromMouse_ = on; }
    void applyGeometry();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> widget_;
    Container* container_;
    Geometry geometry_;
    bool visible_ = true;
    bool enabled_ = true;
    bool pressed_ = false;
    bool clickFromMouse_ = true;
    quintptr handle_;
};

int mouseButtons(Qt::MouseButtons buttons);
int shiftState(Qt::KeyboardModifiers modifiers);

} // namespace toolkit

#include "shell/toolkit/CommandButton.h"

#include "shell/toolkit/Guard.h"

#include <QKeyEvent>
#include <QPushButton>

namespace toolkit {

namespace {

// Enter presses the button that has the focus, as Space does. The access key
// and Enter press at once rather than animating the press, so quick presses
// in a row each count.
class Button : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Shortcut && isEnabled()) {
            setFocus(Qt::ShortcutFocusReason);
            click();
            return true;
        }
        return QPushButton::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            !event->isAutoRepeat() && isEnabled()) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

CommandButton::CommandButton(Container* parent, const QString& name, Geometry geometry,
                             const QString& caption, const QFont& font)
    : Control(new Button(caption, parent->surface()), parent, name, geometry), caption_(caption) {
    auto* button = static_cast<QPushButton*>(widget());
    button->setFont(font);
    setClickFromMouse(false);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    connect(button, &QPushButton::clicked, this, [this] { click(); });
}

void CommandButton::click() {
    guarded("Click", onClick);
}

} // namespace toolkit

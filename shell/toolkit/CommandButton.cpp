#include "shell/toolkit/CommandButton.h"

#include "shell/toolkit/Guard.h"

#include <QKeyEvent>
#include <QPushButton>

namespace toolkit {

namespace {

// Enter presses the button that has the focus, as Space does.
class Button : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            !event->isAutoRepeat() && isEnabled()) {
            animateClick();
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

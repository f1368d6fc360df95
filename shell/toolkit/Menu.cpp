/*
 * Wraps Qt menus in named entries. A bar entry adds a QMenu to the bar and stands for it through
 * that menu's action. An inner entry adds an action, or a separator for "-", to its parent's menu.
 * Each entry is a QObject child of the bar or parent entry, and Click runs through the guard.
 */
#include "shell/toolkit/Menu.h"

#include "shell/toolkit/Guard.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace toolkit {

MenuEntry::MenuEntry(QMenuBar* bar, const QString& name, const QString& caption)
    : QObject(bar), caption_(caption) {
    setObjectName(name);
    menu_ = bar->addMenu(caption);
    menu_->setObjectName(name);
    // Showing or hiding a bar entry goes through this action, which hides the whole menu.
    action_ = menu_->menuAction();
    action_->setObjectName(name);
}

MenuEntry::MenuEntry(MenuEntry* parent, const QString& name, const QString& caption)
    : QObject(parent), caption_(caption) {
    setObjectName(name);
    if (caption == QLatin1String("-")) {
        action_ = parent->menu()->addSeparator();
    } else {
        action_ = parent->menu()->addAction(caption);
        // Separators get no connection, so they never raise Click.
        connect(action_, &QAction::triggered, this, [this] { click(); });
    }
    action_->setObjectName(name);
}

bool MenuEntry::visible() const {
    return action_->isVisible();
}
void MenuEntry::setVisible(bool on) {
    action_->setVisible(on);
}
void MenuEntry::click() {
    guarded("Click", onClick);
}

} // namespace toolkit

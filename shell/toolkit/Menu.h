// Menu entries of the form's bar: a caption with its access key, shown or
// hidden, and a Click. A hidden entry can't be reached by mouse or key.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace toolkit {

class MenuEntry : public QObject {
    Q_OBJECT
public:
    // An entry on the bar, opening a menu of its own.
    MenuEntry(QMenuBar* bar, const QString& name, const QString& caption);
    // An entry inside a menu; the caption "-" makes a separator.
    MenuEntry(MenuEntry* menu, const QString& name, const QString& caption);

    QString caption() const { return caption_; }
    bool visible() const;
    void setVisible(bool on);
    QAction* action() const { return action_; }
    QMenu* menu() const { return menu_; }
    void click();

    std::function<void()> onClick;

private:
    QString caption_;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
};

} // namespace toolkit

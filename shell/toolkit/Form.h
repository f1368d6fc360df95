// The program's window: a fixed client area in twips under a menu bar, and
// the unload that ends it. Unloading the last loaded form ends the program.
#pragma once

#include "shell/toolkit/Control.h"

#include <QFont>
#include <QIcon>
#include <QString>

#include <functional>
#include <memory>

class QMenuBar;

namespace toolkit {

class Form : public QObject, public Container {
    Q_OBJECT
public:
    Form(const QString& name, double clientWidth, double clientHeight);
    ~Form() override;

    QWidget* window() const;
    QWidget* surface() const override;
    QMenuBar* menuBar() const;

    void setCaption(const QString& caption);
    QString caption() const;
    void setFont(const QFont& font);
    void setIcon(const QIcon& icon);
    // Centres the window on its screen and shows it.
    void show();

    bool loaded() const { return loaded_; }
    // Runs the Unload event, then hides the window; the last form to go ends
    // the program. A form unloads once.
    void unload();

    std::function<void()> onUnload;

private:
    class Window;
    std::unique_ptr<Window> window_;
    QWidget* client_;
    QMenuBar* menuBar_;
    bool loaded_ = true;
};

// Unloads every loaded form, each in turn.
void UnloadAllForms();
int loadedFormCount();
// What happens when the last form is unloaded; by default the event loop quits.
void setProgramEnd(std::function<void()> end);

} // namespace toolkit

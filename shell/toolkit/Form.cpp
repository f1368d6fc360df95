/*
 * Keeps a list of live forms that each constructed Form joins, and unloading a form leaves it and
 * hides its window. When an unload empties the list, the program-end callback runs; by default it
 * quits the event loop. The window's close box goes through the same unload. Each window stacks a
 * menu bar over a client widget fixed to the twips size it was given, and a fixed-size layout
 * makes the window fit them exactly.
 */
#include "shell/toolkit/Form.h"

#include "shell/toolkit/Guard.h"
#include "shell/toolkit/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include <vector>

namespace toolkit {

namespace {

// A function-local static is built on first use, so forms can register from any static initialiser
// without depending on initialisation order.
std::vector<Form*>& forms() {
    static std::vector<Form*> all;
    return all;
}

std::function<void()>& programEnd() {
    static std::function<void()> end = [] { QCoreApplication::quit(); };
    return end;
}

} // namespace

void setProgramEnd(std::function<void()> end) {
    programEnd() = std::move(end);
}

int loadedFormCount() {
    return static_cast<int>(forms().size());
}

void UnloadAllForms() {
    // Iterates a copy because each unload erases its form from forms(); walking the live vector
    // while it shrinks would skip forms.
    const std::vector<Form*> loaded = forms();
    for (Form* form : loaded) {
        form->unload();
    }
}

// The top-level widget: its close box unloads the form.
class Form::Window : public QWidget {
public:
    explicit Window(Form* form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // Accepting lets the close proceed; unload returns at once if the form was already
        // unloaded.
        event->accept();
        form_->unload();
    }

private:
    Form* form_;
};

Form::Form(const QString& name, double clientWidth, double clientHeight)
    : window_(std::make_unique<Window>(this)) {
    setObjectName(name);
    window_->setObjectName(name);
    window_->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window takes the layout's size hint, the client's fixed size plus the menu bar, and
    // cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menuBar_ = new QMenuBar(window_.get());
    // Keeps the bar inside the window even on platforms with a shared, screen-wide menu bar.
    menuBar_->setNativeMenuBar(false);
    layout->setMenuBar(menuBar_);
    client_ = new QWidget(window_.get());
    client_->setObjectName(name + QStringLiteral("Client"));
    client_->setFixedSize(toPixels(clientWidth), toPixels(clientHeight));
    layout->addWidget(client_);
    // A form counts as loaded from construction, matching loaded_ starting true.
    forms().push_back(this);
}

Form::~Form() {
    std::erase(forms(), this);
}

QWidget* Form::window() const {
    return window_.get();
}
QWidget* Form::surface() const {
    return client_;
}
QMenuBar* Form::menuBar() const {
    return menuBar_;
}

void Form::setCaption(const QString& caption) {
    window_->setWindowTitle(caption);
}
QString Form::caption() const {
    return window_->windowTitle();
}

void Form::setFont(const QFont& font) {
    window_->setFont(font);
}
void Form::setIcon(const QIcon& icon) {
    window_->setWindowIcon(icon);
}

void Form::show() {
    // Lays the window out first so size() is its real size before centring.
    window_->adjustSize();
    if (QScreen* screen = window_->screen()) {
        const QRect area = screen->availableGeometry();
        const QSize size = window_->size();
        // Example: area centre (960, 520) and window 400 by 300 move the top-left to (760, 370).
        window_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    window_->show();
}

void Form::unload() {
    if (!loaded_) {
        return;
    }
    // Cleared before onUnload runs so an unload called from inside the handler returns at once.
    loaded_ = false;
    guarded("Unload", onUnload);
    std::erase(forms(), this);
    window_->hide();
    // Only the unload that empties the list ends the program; unloading forms one by one ends it
    // once.
    if (forms().empty()) {
        guarded("program end", programEnd());
    }
}

} // namespace toolkit

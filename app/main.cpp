// Builds the application and its window, and runs it.
#include "shell/FrmMain.h"
#include "shell/SiteSettings.h"
#include "shell/toolkit/SystemServices.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // QApplication must exist before any widget or pixmap is made, so it comes first.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Yarrowmind"));

    // The services are declared before the window, so they are destroyed after it.
    toolkit::DesktopBrowser browser;
    toolkit::SystemClipboard clipboard;
    toolkit::DialogMessageBoxes messages(QStringLiteral("Yarrowmind"));
    toolkit::LockFileInstance instance(QStringLiteral("Yarrowmind"));
    toolkit::ClockRandomSource random;

    FrmMain window({browser, clipboard, messages, instance, random},
                   {siteAddress(), app.devicePixelRatio()});
    // load() returns false when another instance is running; the process then exits with status 0
    // and shows no window.
    if (!window.load()) {
        return 0;
    }
    window.show();
    return app.exec();
}

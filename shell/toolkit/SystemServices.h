// The services the real program hands to its window.
#pragma once

#include "shell/toolkit/Random.h"
#include "shell/toolkit/Services.h"

#include <QLockFile>

#include <memory>

namespace toolkit {

// The private format that marks what this program's reading put on the clipboard.
inline constexpr const char* ReadingMimeType = "application/x-yarrowmind-reading";

class DesktopBrowser : public Browser {
public:
    void open(const QUrl& address) override;
};

class SystemClipboard : public Clipboard {
public:
    void clear() override;
};

class DialogMessageBoxes : public MessageBoxes {
public:
    explicit DialogMessageBoxes(QString title) : title_(std::move(title)) {}
    int show(const QString& prompt, int code) override;

private:
    QString title_;
};

// One copy per user and display session, on a lock file that a crashed copy
// can't leave stuck. Where no lock can be taken at all, the program runs.
class LockFileInstance : public InstanceLock {
public:
    explicit LockFileInstance(const QString& appName);
    bool prevInstance() override;
    static QString lockPath(const QString& appName);

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    bool decided_ = false;
    bool other_ = false;
};

} // namespace toolkit

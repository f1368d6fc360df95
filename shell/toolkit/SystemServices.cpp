/*
 * Implements the window's outside services on top of Qt and the operating system. DesktopBrowser
 * passes only web addresses to the desktop launcher. SystemClipboard clears only data tagged with
 * the reading's private format, from the clipboard and from the selection where the platform has
 * one. DialogMessageBoxes unpacks a button-and-icon code into a modal QMessageBox and turns the
 * pressed button back into a result code. LockFileInstance derives a per-user, per-display lock
 * path, takes the lock on its first prevInstance call, holds it as long as the object lives, and
 * caches the answer.
 */
#include "shell/toolkit/SystemServices.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>

#include <unistd.h>

namespace toolkit {

void DesktopBrowser::open(const QUrl& address) {
    // Only web addresses: nothing else ever reaches the launcher.
    if (address.isValid() &&
        (address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http"))) {
        QDesktopServices::openUrl(address);
    }
}

void SystemClipboard::clear() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        return;
    }
    // Both modes are checked because on platforms with a selection the reading may have been put
    // in either one.
    for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (mode == QClipboard::Selection && !clipboard->supportsSelection()) {
            continue;
        }
        const QMimeData* data = clipboard->mimeData(mode);
        // The private format is the mark that this program put the data there, so text copied in
        // another program lacks it and stays.
        if (data && data->hasFormat(QLatin1String(ReadingMimeType))) {
            clipboard->clear(mode);
        }
    }
}

int DialogMessageBoxes::show(const QString& prompt, int code) {
    QMessageBox box;
    box.setWindowTitle(title_);
    box.setText(prompt);
    // Bits 0x70 hold the icon and the low three bits hold the buttons, so 36 (YesNo plus Question)
    // gives a question icon with Yes and No. Any other icon value shows no icon.
    switch (code & 0x70) {
    case MsgBox::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgBox::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgBox::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgBox::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    if ((code & 7) == MsgBox::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape and closing the box count as No, so anything but Yes returns ResultNo.
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MsgBox::ResultYes : MsgBox::ResultNo;
    }
    // Every button code except YesNo falls back to a single OK button. For example, 16 (Critical,
    // OkOnly) shows a critical icon and returns 1.
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgBox::ResultOk;
}

QString LockFileInstance::lockPath(const QString& appName) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Where no runtime directory is known, the temp directory is used instead.
    if (dir.isEmpty()) {
        dir = QDir::tempPath();
    }
    // One lock per user and display session.
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        display = qEnvironmentVariable("DISPLAY");
    }
    // Hashing and keeping 12 hex characters makes the file name hold only hex digits, whatever the
    // display variable contains. Sessions with no display variable set all share one tag.
    const QByteArray tag =
        QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    // For example, "Oracle" run by uid 1000 gives "oracle-1000-<tag>.lock" in that directory.
    return QDir(dir).filePath(QStringLiteral("%1-%2-%3.lock")
                                  .arg(appName.toLower())
                                  .arg(::getuid())
                                  .arg(QString::fromLatin1(tag)));
}

LockFileInstance::LockFileInstance(const QString& appName) : path_(lockPath(appName)) {}

bool LockFileInstance::prevInstance() {
    // Only the first call takes the lock. Later calls return the cached answer, so asking twice
    // can't turn this copy's own lock into a "previous instance".
    if (decided_) {
        return other_;
    }
    decided_ = true;
    // The lock stays in the member, so it stays held until this object is destroyed.
    lock_ = std::make_unique<QLockFile>(path_);
    // Never stale by age: only a lock whose owner has died is taken over.
    lock_->setStaleLockTime(0);
    // A zero timeout tries once without waiting.
    if (lock_->tryLock(0)) {
        return other_ = false;
    }
    // Only LockFailedError, meaning another process holds the lock, counts as another copy.
    // Permission or other errors give false, so the program still runs.
    other_ = lock_->error() == QLockFile::LockFailedError;
    return other_;
}

} // namespace toolkit

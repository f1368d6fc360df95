// What the window asks of the world outside it. The program hands in the
// real ones; tests hand in recording or scripted ones.
#pragma once

#include <QString>
#include <QUrl>

namespace toolkit {

class Browser {
public:
    virtual ~Browser() = default;
    // Opens the address in the default browser; whether it worked is not told.
    virtual void open(const QUrl& address) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Empties the clipboard of what this program's reading put there; what
    // other programs put there is left alone.
    virtual void clear() = 0;
};

// Message box codes: buttons in the low bits, the icon above them.
namespace MsgBox {
inline constexpr int OkOnly = 0;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int ResultOk = 1;
inline constexpr int ResultYes = 6;
inline constexpr int ResultNo = 7;
} // namespace MsgBox

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal; titled with the application's title. Returns the button's result code.
    virtual int show(const QString& prompt, int code) = 0;
};

class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // True when another copy of the program runs for this user and display.
    virtual bool prevInstance() = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // Uniform in [0, 1).
    virtual float draw() = 0;
};

struct Services {
    Browser& browser;
    Clipboard& clipboard;
    MessageBoxes& messages;
    InstanceLock& instance;
    RandomSource& random;
};

} // namespace toolkit

// Recording and scripted stand-ins for the services the window is given.
#pragma once

#include "shell/toolkit/Services.h"
#include "tests/QtPrinting.h"

#include <QStringList>

#include <deque>
#include <vector>

struct RecordingBrowser : toolkit::Browser {
    QStringList opened;
    // Records each address as text, in the order opened, so repeats appear twice.
    void open(const QUrl& address) override { opened << address.toString(); }
};

struct RecordingClipboard : toolkit::Clipboard {
    int clears = 0;
    // Counts calls only; nothing is held to clear.
    void clear() override { ++clears; }
};

struct ScriptedMessages : toolkit::MessageBoxes {
    struct Shown {
        QString prompt;
        int code;
    };
    std::vector<Shown> shown;
    std::deque<int> answers;
    // Every box is recorded before an answer is chosen, so tests can count boxes even when no
    // answer was scripted.
    int show(const QString& prompt, int code) override {
        shown.push_back({prompt, code});
        // With no scripted answer the box returns ResultOk, so tests queue only the answers they
        // care about.
        if (answers.empty()) {
            return toolkit::MsgBox::ResultOk;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

struct FixedInstance : toolkit::InstanceLock {
    // Tests set this to make the window believe another copy is running.
    bool other = false;
    bool prevInstance() override { return other; }
};

// Draws what it is told; after the script runs out, one half (a coin worth 2).
struct ScriptedRandom : toolkit::RandomSource {
    std::deque<float> draws;
    int reseeds = 0;
    void reseed() override { ++reseeds; }
    float draw() override {
        // Once the script is used up every draw returns 0.5.
        if (draws.empty()) {
            return 0.5f;
        }
        const float r = draws.front();
        draws.pop_front();
        return r;
    }
    // Three coins that sum to the line value asked for.
    void cast(std::initializer_list<int> lines) {
        for (int v : lines) {
            // threes counts the draws of 0.75; the rest are 0.25. A 7 gives 0.75, 0.25, 0.25.
            // Values below 6 give three 0.25 draws like a 6, and values above 9 give three 0.75
            // like a 9.
            const int threes = v - 6;
            for (int i = 0; i < 3; ++i) {
                draws.push_back(i < threes ? 0.75f : 0.25f);
            }
        }
    }
};

struct FakeServices {
    RecordingBrowser browser;
    RecordingClipboard clipboard;
    ScriptedMessages messages;
    FixedInstance instance;
    ScriptedRandom random;
    // Builds the bundle the window is constructed with. Tests then read the same members to see
    // what the window did.
    toolkit::Services services() { return {browser, clipboard, messages, instance, random}; }
};

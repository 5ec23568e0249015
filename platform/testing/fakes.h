// Test doubles of the platform services: scripted message boxes that record
// what they showed, a beep counter, recorders for opened documents and the
// program's end, and a screen of a fixed size.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QDateTime>
#include <QStringList>

#include "platform/ui/services.h"

namespace platform::testing {

// One ordered log of beeps and message boxes, so a test can check that a
// beep came before a message.
struct UiLog {
    QStringList events;  // "beep" or "msg:<title>"
};

class FakeMessageBoxes : public MessageBoxes {
public:
    explicit FakeMessageBoxes(UiLog& log) : log_(log) {}
    // Answers for the next boxes, in order. A box with no scripted answer
    // fails the test that shows it (and answers its first button).
    void answer(MsgResult result) { answers_.push_back(result); }
    // Runs while the box is "open", e.g. to check what windows show.
    std::function<void(const MessageSpec&)> onShow;
    MsgResult show(const MessageSpec& spec) override;

    std::vector<MessageSpec> shown;
    int unanswered = 0;

private:
    UiLog& log_;
    std::deque<MsgResult> answers_;
};

class FakeBeeper : public Beeper {
public:
    explicit FakeBeeper(UiLog& log) : log_(log) {}
    void beep() override {
        ++count;
        log_.events << QStringLiteral("beep");
    }
    int count = 0;

private:
    UiLog& log_;
};

class FakeDocumentOpener : public DocumentOpener {
public:
    bool openFile(const QString& path) override {
        files << path;
        return result;
    }
    bool openUrl(const QString& url) override {
        urls << url;
        return result;
    }
    QStringList files, urls;
    bool result = true;
};

// A screen of a fixed size, by default that of the offscreen platform.
class FakeScreen : public Screen {
public:
    QRect geometry() const override { return whole; }
    QRect availableGeometry() const override { return available; }
    QRect whole{0, 0, 800, 600};
    QRect available{0, 0, 800, 600};
};

class FakeProgramControl : public ProgramControl {
public:
    void endProgram() override { ++ended; }
    int ended = 0;
};

}  // namespace platform::testing

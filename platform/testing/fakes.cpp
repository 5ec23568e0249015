// The scripted message boxes.
#include "platform/testing/fakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::testing {

namespace {

// Stands in for the user at a message box: show() records the box, runs the test's hook, then
// takes the next scripted answer and checks it against the buttons the box offers. A missing or
// unfitting answer fails the test but lets it run on.
std::vector<MsgResult> ButtonsOf(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OK:
            return {MsgResult::OK};
        case MsgButtons::OKCancel:
            return {MsgResult::OK, MsgResult::Cancel};
        case MsgButtons::YesNo:
            return {MsgResult::Yes, MsgResult::No};
        case MsgButtons::YesNoCancel:
            return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    }
    return {MsgResult::OK};
}

}  // namespace

MsgResult FakeMessageBoxes::show(const MessageSpec& spec) {
    shown.push_back(spec);
    log_.events << QStringLiteral("msg:") + spec.title;
    // The hook runs before the queue is read, so it can still script the answer to this very box.
    if (onShow) onShow(spec);

    const std::vector<MsgResult> buttons = ButtonsOf(spec.buttons);
    if (answers_.empty()) {
        ++unanswered;
        ADD_FAILURE() << "message box without a scripted answer: \"" << spec.text.toStdString()
                      << "\" (title \"" << spec.title.toStdString() << "\")";
        return buttons.front();
    }
    const MsgResult result = answers_.front();
    answers_.pop_front();
    // An unfitting answer is used up and returned all the same.
    if (std::find(buttons.begin(), buttons.end(), result) == buttons.end()) {
        ADD_FAILURE() << "the scripted answer is not a button of the message box \""
                      << spec.text.toStdString() << "\"";
    }
    return result;
}

}  // namespace platform::testing

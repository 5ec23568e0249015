/*
 * Tests the services that programs use beside their windows: message boxes, opening files and
 * addresses, and ending the program. Real message boxes block in their own event loop, so each
 * test queues its answer with a zero timer before it shows the box. Fakes are checked for the
 * order they log and for failing when no answer was scripted. Tests that make windows declare the
 * manager first, so that it outlives them, and settle events at the end.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/testing/fakes.h"
#include "platform/ui/topmost.h"
#include "probe_window.h"

namespace platform::testing {
namespace {

// Shows a real message box and runs `answer` on it while it is open.
MsgResult ShowAndAnswer(const MessageSpec& spec, const std::function<void(QMessageBox&)>& answer) {
    // Queued before show() blocks; it fires inside the box's own event loop. The answer has to
    // close the box, or show() does not return.
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box is open";
            return;
        }
        answer(*box);
    });
    // A manager without windows, so the box has no owner.
    WindowManager windows;
    QtWindowMessageBoxes boxes(windows);
    return boxes.show(spec);
}

TEST(QtMessageBoxesTest, ShowsTheSpecWithJapaneseButtons) {
    // Without the translations the standard buttons would not have the Japanese captions expected
    // below.
    InstallJapaneseTranslations(*QCoreApplication::instance());
    MessageSpec spec;
    spec.text = QStringLiteral("前回、\r\n以降に異常終了したようです。");
    spec.title = QStringLiteral("データの回復");
    spec.buttons = MsgButtons::YesNoCancel;
    spec.icon = MsgIcon::Exclamation;
    // Counts from 0 in the order Yes, No, Cancel, so 1 is No.
    spec.defaultButton = 1;

    QStringList captions;
    const MsgResult result = ShowAndAnswer(spec, [&](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), spec.title);
        // The CR LF of the spec reaches the box as a single LF.
        EXPECT_EQ(box.text(), QStringLiteral("前回、\n以降に異常終了したようです。"));
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        // The captions carry their access keys: "はい(&Y)".
        for (auto* button : box.buttons()) captions << button->text().section(u'(', 0, 0);
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        box.defaultButton()->click();
    });
    EXPECT_EQ(result, MsgResult::No);
    // The order of the buttons depends on the platform's style, so both lists are sorted and only
    // the set of captions counts.
    captions.sort();
    QStringList expected{QStringLiteral("はい"), QStringLiteral("いいえ"), QStringLiteral("キャンセル")};
    expected.sort();
    EXPECT_EQ(captions, expected);
}

TEST(QtMessageBoxesTest, ClosingTheBoxGivesCancelElseTheLastButton) {
    const std::pair<MsgButtons, MsgResult> cases[] = {
        {MsgButtons::OK, MsgResult::OK},
        {MsgButtons::OKCancel, MsgResult::Cancel},
        {MsgButtons::YesNo, MsgResult::No},
        {MsgButtons::YesNoCancel, MsgResult::Cancel},
    };
    for (const auto& [buttons, closed] : cases) {
        MessageSpec spec;
        spec.text = QStringLiteral("x");
        spec.buttons = buttons;
        spec.defaultButton = 7;  // out of range: the first button
        EXPECT_EQ(ShowAndAnswer(spec,
                                [](QMessageBox& box) {
                                    // The first button is Yes where the box has one, otherwise OK.
                                    const bool yes = box.button(QMessageBox::Yes) != nullptr;
                                    EXPECT_EQ(box.defaultButton(),
                                              box.button(yes ? QMessageBox::Yes : QMessageBox::Ok));
                                    // The spec sets no title, so this is the one a box gets by
                                    // default.
                                    EXPECT_EQ(box.windowTitle(), QStringLiteral("Rilvanto"));
                                    // Closes without pressing a button: Cancel is the result where
                                    // there is one, No for Yes/No, and OK when it is the only
                                    // button.
                                    box.close();
                                }),
                  closed);
    }
}

TEST(QtWindowMessageBoxesTest, TheBoxIsADialogOfTheActiveWindowAboveItsToolWindows) {
    WindowManager manager;
    {
        // This inner block destroys the windows before the manager, and before the final Settle()
        // clears up their widgets.
        ProbeWindow main(manager, QStringLiteral("Main")), tool(manager, QStringLiteral("Tool"));
        main.show();
        main.setGeometryTwips(1500, 1500, 9000, 6000);
        SetWindowTopmost(tool, 20, 20, 200, 120, true);
        Settle();
        // Placing the tool window on top must not take the activation from the main window, as the
        // box takes the active window as its owner.
        ASSERT_EQ(manager.activeWindow(), &main);
        QtWindowMessageBoxes boxes(manager);
        MessageSpec spec;
        spec.text = QStringLiteral("確認");
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->parentWidget(), main.widget());
            EXPECT_TRUE(box->isModal());
            // A dialog of its owner: no taskbar entry of its own.
            EXPECT_EQ(box->windowType(), Qt::Dialog);
            // The tool window stays on top, so a box without this flag could open behind it.
            EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            const QPoint offset = box->frameGeometry().center() - main.widget()->frameGeometry().center();
            // Horizontal and vertical distance together: the box is centred on its owner, with a
            // few pixels left for rounding and frames.
            EXPECT_LE(offset.manhattanLength(), 4);
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(boxes.show(spec), MsgResult::OK);

        // The owner closed while its box is open takes the box with it; the
        // answer is that of closing the box.
        spec.buttons = MsgButtons::YesNo;
        // Deletes the owner while show() is still waiting. The box goes with it as a child, so
        // show() must not touch the box afterwards and still has to give an answer.
        QTimer::singleShot(0, [&] {
            main.destroyWithoutHandlers();
            Settle();
        });
        EXPECT_EQ(boxes.show(spec), MsgResult::No);
    }
    Settle();
}

TEST(FakeMessageBoxesTest, AnswersInOrderAndFailsAnUnscriptedBox) {
    // Boxes and beeper share one log, which shows the order of events across both.
    UiLog log;
    FakeMessageBoxes boxes(log);
    FakeBeeper beeper(log);
    MessageSpec question;
    question.title = QStringLiteral("終了の確認");
    question.buttons = MsgButtons::YesNo;
    int seen = 0;
    boxes.onShow = [&](const MessageSpec& spec) {
        ++seen;
        EXPECT_EQ(spec.title, question.title);
    };
    // Answers queue up and are used first in, first out. Scripting one logs nothing: the beep
    // below comes first in the log although both answers were given before it.
    boxes.answer(MsgResult::No);
    boxes.answer(MsgResult::Yes);
    beeper.beep();
    EXPECT_EQ(boxes.show(question), MsgResult::No);
    EXPECT_EQ(boxes.show(question), MsgResult::Yes);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("beep"), QStringLiteral("msg:終了の確認"),
                                       QStringLiteral("msg:終了の確認")}));

    question.text = QStringLiteral("終了します。");
    MsgResult unscripted = MsgResult::Cancel;
    // The failure is expected and must be the only one, naming the box's text. The call still
    // returns, with the first button, Yes, and the box counts both as shown and as unanswered.
    EXPECT_NONFATAL_FAILURE(unscripted = boxes.show(question), "終了します。");
    EXPECT_EQ(unscripted, MsgResult::Yes);
    EXPECT_EQ(boxes.unanswered, 1);
    EXPECT_EQ(boxes.shown.size(), 3u);

    boxes.answer(MsgResult::OK);  // not a button of a Yes/No box
    EXPECT_NONFATAL_FAILURE(boxes.show(question), "not a button");
}

TEST(DesktopOpenerTest, NothingToOpenGivesFalse) {
    // Nothing here can open: a missing file, an empty path, an empty address and a text that is no
    // address.
    EXPECT_FALSE(DesktopOpener().openFile(QStringLiteral("/nonexistent/qzvmailto1.eml")));
    EXPECT_FALSE(DesktopOpener().openFile(QString()));
    EXPECT_FALSE(DesktopOpener().openUrl(QString()));
    EXPECT_FALSE(DesktopOpener().openUrl(QStringLiteral("no address")));
}

TEST(ProgramControlTest, EndProgramDestroysTheWindowsAndLeavesTheLoop) {
    WindowManager manager;
    {
        // One window is on screen and the other only loaded, since ending the program has to reach
        // both.
        ProbeWindow shown(manager, QStringLiteral("A")), hidden(manager, QStringLiteral("B"));
        shown.show();
        hidden.load();
        QtProgramControl program(manager);
        // Runs once exec() has started, because there is no loop to leave before that.
        QTimer::singleShot(0, [&] { program.endProgram(); });
        QTimer safetyNet;
        safetyNet.setSingleShot(true);
        // If endProgram does not leave the loop, this ends it after five seconds with code 1, so
        // the test fails instead of hanging.
        QObject::connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        safetyNet.start(5000);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        for (ProbeWindow* window : {&shown, &hidden}) {
            EXPECT_FALSE(window->isLoaded());
            // Ending the program neither asks the windows nor runs their unload handlers, so no
            // window can refuse; their controls are still destroyed, exactly once.
            EXPECT_TRUE(window->queries.empty());
            EXPECT_EQ(window->unloads, 0);
            EXPECT_EQ(window->destroyed, 1);
        }
    }
    Settle();
}

}  // namespace
}  // namespace platform::testing

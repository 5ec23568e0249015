/*
 * Drives the calculator window through its own controls and checks what the user would see: the
 * display, the focus, the memory box, message boxes and whether the window stays on top. The
 * fixture opens the window before each test; clicks and typed keys then go through the window into
 * its engine, and results are read back from the text boxes. The top-most state is held in a guard
 * counter in the shell's run state, which activation, the switch and the C button act on, so the
 * order of clicks matters in the tests that check it.
 */
#include <QApplication>
#include <QLineEdit>

#include "app/calculator_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/topmost.h"
#include "shell/topmost.h"
#include "shell_fixture.h"

namespace app::testing {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// The helpers look a control up by name on each call and keep no pointer, so they still work after
// a test has closed the window and opened it again.
class CalculatorTest : public ShellTest {
protected:
    void SetUp() override { open(); }
    // Kept apart from SetUp so that a test can reopen the window after closing it. Events are
    // processed so that pending activation and focus changes are done before anything is checked.
    void open() {
        shell->showWindow(WindowId::Calculator);
        QCoreApplication::processEvents();
    }
    // Gives access to the engine, whose memory text can differ from what the memory box shows.
    Calculator& calculator() { return shell->windowAs<Calculator>(WindowId::Calculator); }
    QWidget* widget() { return shell->window(WindowId::Calculator).widget(); }
    QPushButton* button(const QString& name) { return control<QPushButton>(WindowId::Calculator, name); }
    QLineEdit* box(const char* name) {
        return control<QLineEdit>(WindowId::Calculator, QString::fromLatin1(name));
    }
    platform::CheckBox* onTopSwitch() {
        return control<platform::CheckBox>(WindowId::Calculator, u"mnuTopmost"_qs);
    }
    QString display() { return box("Text3")->text(); }
    QWidget* focus() { return widget()->focusWidget(); }
    // Stands at 1 once the window has been activated and reaches 2 when the switch puts the window
    // on top again; releasing it leaves the count alone.
    std::int16_t guard() { return shell->state().run.CalcTopmostState; }
    bool onTop() { return platform::IsTopmost(shell->window(WindowId::Calculator)); }

    // Clicks the buttons of a sequence written as on the keypad: numbers,
    // ".", "+ - X / =", "%", "C", "CE" and the memory buttons "MS", "MR", "MC".
    void press(const QString& inputs) {
        // The position in this string is the index of the button: "/" is Operator(0), "+" 1, "X"
        // 2, "-" 3 and "=" 4. Reordering it would click the wrong operators.
        static const QString operators = QStringLiteral("/+X-=");
        for (const QString& input : inputs.split(u' ', Qt::SkipEmptyParts)) {
            QString name;
            if (input == QStringLiteral("."))
                name = QStringLiteral("Dsecimal");
            else if (input == QStringLiteral("%"))
                name = QStringLiteral("Percent");
            else if (input == QStringLiteral("C"))
                name = QStringLiteral("Cancel");
            else if (input == QStringLiteral("CE"))
                name = QStringLiteral("CancelEntry");
            else if (input == QStringLiteral("MS"))
                name = QStringLiteral("Command1");
            else if (input == QStringLiteral("MR"))
                name = QStringLiteral("Command2");
            else if (input == QStringLiteral("MC"))
                name = QStringLiteral("Command3");
            else if (input.size() == 1 && operators.contains(input))
                name = QStringLiteral("Operator(%1)").arg(operators.indexOf(input));
            // An empty name means that the input is a number, which is clicked digit by digit:
            // "12" clicks Number(1), then Number(2).
            if (!name.isEmpty()) {
                click(button(name));
                continue;
            }
            for (const QChar digit : input) click(button(QStringLiteral("Number(%1)").arg(digit)));
        }
    }
    // Types into the key box; "\r" is Enter, "\b" Backspace, "\x7f" Delete.
    void type(const char* keys) {
        // The keys are sent straight to this box, whichever control has the focus.
        QWidget* keyBox = box("Text2");
        for (const char* k = keys; *k; ++k) {
            switch (*k) {
                case '\r':
                    QTest::keyClick(keyBox, Qt::Key_Return);
                    break;
                case '\b':
                    QTest::keyClick(keyBox, Qt::Key_Backspace);
                    break;
                case '\x7f':
                    QTest::keyClick(keyBox, Qt::Key_Delete);
                    break;
                default:
                    QTest::keyClick(keyBox, *k);
                    break;
            }
        }
        QCoreApplication::processEvents();
    }
};

TEST_F(CalculatorTest, OpensOnTopWithItsSwitchTickedAndTheKeyBoxFocused) {
    EXPECT_TRUE(visible(WindowId::Calculator));
    EXPECT_EQ(widget()->windowTitle(), QStringLiteral("常に手前に表示する電卓"));
    EXPECT_TRUE(onTop());
    EXPECT_TRUE(onTopSwitch()->isChecked());
    EXPECT_EQ(onTopSwitch()->text(), QStringLiteral("常に手前に表示中"));
    EXPECT_EQ(guard(), 1);  // the opening made it the active window
    EXPECT_EQ(windows.activeWindow(), &shell->window(WindowId::Calculator));
    EXPECT_EQ(display(), QStringLiteral("0."));
    EXPECT_EQ(button(QStringLiteral("Dsecimal"))->text(), QStringLiteral("."));
    EXPECT_FALSE(button(QStringLiteral("Command2"))->isEnabled());
    EXPECT_EQ(focus(), box("Text2"));
    // Putting it on top kept its place and size.
    EXPECT_EQ(widget()->size(), QSize(platform::TwipsToPixels(4320), platform::TwipsToPixels(5280)));
    // The shared geometry holds the window's outer frame in pixels.
    const QRect frame = widget()->frameGeometry();
    // The fields are rounded to whole pixels before they are compared with the integer frame.
    const auto& geometry = TopmostGeometry(*shell);
    EXPECT_EQ(
        QRect(qRound(geometry.Left), qRound(geometry.Top), qRound(geometry.Width), qRound(geometry.Height)),
        frame);
}

TEST_F(CalculatorTest, SwitchReleasesAndPutsOnTopAgainWhereTheWindowStands) {
    // Taken before the first click, so that a shift caused by releasing the window or putting it
    // back shows up below.
    const QRect frame = widget()->frameGeometry();
    click(onTopSwitch());
    EXPECT_FALSE(onTop());
    EXPECT_EQ(onTopSwitch()->text(), QStringLiteral("常に手前に表示させる"));
    EXPECT_EQ(guard(), 1);
    click(onTopSwitch());
    EXPECT_TRUE(onTop());
    EXPECT_EQ(onTopSwitch()->text(), QStringLiteral("常に手前に表示中"));
    EXPECT_EQ(guard(), 2);
    // Changing a window's flags in Qt can hide it until it is shown again, so visibility is
    // checked after the round trip as well as the frame.
    EXPECT_TRUE(visible(WindowId::Calculator));
    EXPECT_EQ(widget()->frameGeometry(), frame);
    EXPECT_EQ(focus(), box("Text2"));

    // C runs the initialisation with its switch: with the guard at 2 it
    // releases the window and leaves the box ticked.
    press(QStringLiteral("C"));
    EXPECT_FALSE(onTop());
    EXPECT_TRUE(onTopSwitch()->isChecked());
    EXPECT_EQ(onTopSwitch()->text(), QStringLiteral("常に手前に表示させる"));
    press(QStringLiteral("C"));
    EXPECT_TRUE(onTop());
    // With the box clear, C ticks it and puts the window on top.
    click(onTopSwitch());
    // The case needs a clear box; with it still ticked, C would take the other path, tried above.
    ASSERT_FALSE(onTopSwitch()->isChecked());
    press(QStringLiteral("C"));
    EXPECT_TRUE(onTopSwitch()->isChecked());
    EXPECT_TRUE(onTop());
    EXPECT_EQ(onTopSwitch()->text(), QStringLiteral("常に手前に表示中"));
}

TEST_F(CalculatorTest, BecomingActiveResetsTheGuardAndFocusesTheKeyBox) {
    // Released and put on top again, the window has its guard at 2, so that the reset to 1 on
    // activation can be seen.
    click(onTopSwitch());
    click(onTopSwitch());
    ASSERT_EQ(guard(), 2);
    // Moves the focus to the "+" button, which keeps it; otherwise the key box would have the
    // focus already and the last check would prove nothing.
    click(button(QStringLiteral("Operator(1)")));
    shell->showWindow(WindowId::Form1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(onTop());  // another window's activation leaves it on top
    shell->window(WindowId::Calculator).activate();
    EXPECT_EQ(guard(), 1);
    EXPECT_EQ(focus(), box("Text2"));
    EXPECT_TRUE(onTop());
}

TEST_F(CalculatorTest, ButtonsComputeAndShowTheirResults) {
    const struct {
        const char* buttons;
        const char* display;
    } cases[] = {
        {"12 + 3 + 4 =", "19."},
        {"- 5 + 3 =", "-2."},
        {"200 X 5 % =", "10."},
        {"12 + 7 CE 3 =", "15."},
        {"1 / 3 =", "0.333333333333333"},
        {"1 . 0 5", "1.05"},
        {"100000000000 X 100000000000 =", "1E+22"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        // One window serves all the cases, so C drops the operands and pending operator of the
        // case before.
        press(QStringLiteral("C"));
        press(QString::fromLatin1(c.buttons));
        EXPECT_EQ(display(), QString::fromLatin1(c.display));
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CalculatorTest, OperatorButtonsKeepTheFocusOtherButtonsGiveItToTheKeyBox) {
    press(QStringLiteral("7"));
    EXPECT_EQ(focus(), box("Text2"));
    press(QStringLiteral("X"));
    EXPECT_EQ(focus(), button(QStringLiteral("Operator(2)")));
    // Keys typed now go to the button and do nothing.
    QTest::keyClick(focus(), '5');
    EXPECT_EQ(display(), QStringLiteral("7."));
    for (const char* name : {"Dsecimal", "Percent", "CancelEntry", "Command3"}) {
        SCOPED_TRACE(name);
        // The "=" button takes the focus and keeps it, so each pass starts with the focus away
        // from the key box and the named button has to bring it back.
        press(QStringLiteral("="));
        click(button(QString::fromLatin1(name)));
        EXPECT_EQ(focus(), box("Text2"));
    }
}

TEST_F(CalculatorTest, DivisionByZeroIsReportedAndTheFirstOperandShown) {
    // The answer is set up first because the message is raised while the "=" click is still being
    // handled.
    messages.answer(MsgResult::OK);
    press(QStringLiteral("8 / 0 ="));
    // Stops the test here if no message came, as the next line reads the first entry.
    ASSERT_EQ(messages.shown.size(), 1u);
    const auto& message = messages.shown[0];
    EXPECT_EQ(message.text, QStringLiteral("ｾﾞﾛでは除算できません。"));
    EXPECT_EQ(message.title, QStringLiteral("電卓"));
    EXPECT_EQ(message.buttons, MsgButtons::OK);
    EXPECT_EQ(message.icon, MsgIcon::Exclamation);
    EXPECT_EQ(display(), QStringLiteral("8."));
    // The 8 is still the first operand, so this works out 8 + 1.
    press(QStringLiteral("+ 1 ="));
    EXPECT_EQ(display(), QStringLiteral("9."));
}

TEST_F(CalculatorTest, TypedKeysActAsTheButtons) {
    // The Delete case is written as two literals because a hex escape takes in every hex digit
    // after it: "\x7f3" would be read as one character, not as Delete and 3.
    const struct {
        const char* keys;
        const char* display;
    } cases[] = {
        {"1.05", "1.05"},  // as the buttons do, the zero is kept
        {"1.005+2\r", "3.005"},
        {"12+3\r", "15."},
        {"6*7\r", "42."},
        {"9/4\r", "2.25"},
        {"50%", "0.5"},
        {"200+5%\r", "10."},
        {"12+7\b3\r", "15."},  // Backspace is CE
        {"12+7\x7f"
         "3\r",
         "15."},  // and Delete
        {"5-", "5."},
        {"123 ", "0."},  // Space is C
        {"4abc", "4."},  // other keys do nothing
        {"100000000000*100000000000\r", "1E+22"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        press(QStringLiteral("C"));
        type(c.keys);
        EXPECT_EQ(display(), QString::fromLatin1(c.display));
        EXPECT_EQ(focus(), box("Text2"));
    }
    // An operator key that computes leaves the plain text of the result.
    press(QStringLiteral("C"));
    // The same sum shows as "15." in the display box, while the readout label keeps "15" without
    // the point when a key computed it.
    type("12+3\r");
    EXPECT_EQ(control<QLabel>(WindowId::Calculator, u"Readout"_qs)->text(), QStringLiteral("15"));
    // The box only catches keys; what was typed does not pile up in it.
    EXPECT_TRUE(box("Text2")->text().isEmpty());
}

TEST_F(CalculatorTest, MemoryButtonsAndTheMemoryBox) {
    auto* recall = button(QStringLiteral("Command2"));
    auto* store = button(QStringLiteral("Command1"));
    auto* memoryBox = box("Text1");
    press(QStringLiteral("12 MS"));
    EXPECT_EQ(memoryBox->text(), QStringLiteral("12"));
    EXPECT_TRUE(recall->isEnabled());
    press(QStringLiteral("C MS"));  // a stored 0 leaves the recall as it was
    EXPECT_EQ(memoryBox->text(), QStringLiteral("0"));
    EXPECT_TRUE(recall->isEnabled());
    press(QStringLiteral("MC"));
    EXPECT_EQ(memoryBox->text(), QString());
    EXPECT_FALSE(recall->isEnabled());
    press(QStringLiteral("C"));
    EXPECT_EQ(display(), QStringLiteral("0."));  // C keeps the memory box

    // A value typed into the box and confirmed with Enter is stored.
    memoryBox->setFocus();
    // While the memory box has the focus the store button is locked; Enter moves the focus to the
    // key box and frees it.
    EXPECT_FALSE(store->isEnabled());
    QTest::keyClicks(memoryBox, QStringLiteral("2.5"));
    QTest::keyClick(memoryBox, Qt::Key_Return);
    EXPECT_EQ(memoryBox->text(), QStringLiteral("2.5"));
    EXPECT_EQ(focus(), box("Text2"));
    EXPECT_TRUE(store->isEnabled());
    EXPECT_TRUE(recall->isEnabled());
    // Recalls the typed value as second operand: 3 times 2.5 is 7.5.
    press(QStringLiteral("3 X MR ="));
    EXPECT_EQ(display(), QStringLiteral("7.5"));

    // Letters typed without Enter only lock the recall.
    memoryBox->setFocus();
    QTest::keyClicks(memoryBox, QStringLiteral("abc"));
    // Leaves the memory box without Enter, so the engine keeps the 2.5 stored before although the
    // box now holds other text.
    box("Text3")->setFocus();
    EXPECT_FALSE(recall->isEnabled());
    EXPECT_TRUE(store->isEnabled());
    EXPECT_EQ(calculator().engine().memoryText(), QStringLiteral("2.5"));
}

TEST_F(CalculatorTest, ClosingKeepsTheMemoryButNotTheControls) {
    // Leaves 12 in the memory and an unfinished "5 +", to tell apart what survives closing and
    // what does not.
    press(QStringLiteral("12 MS 5 +"));
    widget()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shell->window(WindowId::Calculator).isLoaded());
    open();
    EXPECT_EQ(display(), QStringLiteral("0."));
    EXPECT_EQ(box("Text1")->text(), QString());
    EXPECT_FALSE(button(QStringLiteral("Command2"))->isEnabled());
    EXPECT_TRUE(onTop());
    EXPECT_TRUE(onTopSwitch()->isChecked());
    // The memory outlives the controls: the engine still has 12 although the reopened memory box
    // is empty and recall is locked.
    EXPECT_EQ(calculator().engine().memoryText(), QStringLiteral("12"));
    // Had the "5 +" survived, this would give 12 in place of 7.
    press(QStringLiteral("3 + 4 ="));  // nothing of the pending "5 +" is left
    EXPECT_EQ(display(), QStringLiteral("7."));
}

}  // namespace
}  // namespace app::testing

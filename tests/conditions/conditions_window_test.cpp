// The conditions window driven as the engineer drives it: opened from the
// main menu, typed into with Enter and the arrows, switched between units,
// refused, stored, saved over and reopened.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>

#include "conditions/conditions_window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/input_box.h"
#include "record/crash_marker.h"
#include "record/record_file.h"
#include "tests/app/shell_fixture.h"

namespace app::testing {
namespace {

using conditions::Form4;
using platform::MsgResult;
using namespace Qt::StringLiterals;

// Finds controls by their object names and works them with key, mouse and input method events, so
// that focus changes and the checks made on leaving a box run as they do in use. Results are read
// back from the labels, the preview image and the shell's record.
class ConditionsWindowTest : public ShellTest {
protected:
    // Opens the window from the main menu's "アンカー条件".
    void open() {
        shell->showWindow(WindowId::Form1);
        QCoreApplication::processEvents();
        click(control<QPushButton>(WindowId::Form1, QStringLiteral("Command8")));
        ASSERT_TRUE(visible(WindowId::Form4));
        QWidget* window = shell->window(WindowId::Form4).widget();
        // Without an active window QApplication::focusWidget() is null, and typeKeys() and key()
        // send their events to that widget.
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
    }
    Form4& form() { return shell->windowAs<Form4>(WindowId::Form4); }
    platform::InputBox* box(const QString& name) {
        return control<platform::InputBox>(WindowId::Form4, name);
    }
    QString text(const QString& name) { return box(name)->text(); }
    // Gives the text of a hidden label as well; whether the label can be seen is checked apart,
    // with isVisible().
    QString caption(const QString& name) { return control<QLabel>(WindowId::Form4, name)->text(); }
    QLabel* label(const QString& name) { return control<QLabel>(WindowId::Form4, name); }
    QPushButton* button(const QString& name) { return control<QPushButton>(WindowId::Form4, name); }
    platform::OptionButton* option(const QString& name) {
        return control<platform::OptionButton>(WindowId::Form4, name);
    }
    platform::CheckBox* check(const QString& name) {
        return control<platform::CheckBox>(WindowId::Form4, name);
    }
    QWidget* focus() { return QApplication::focusWidget(); }
    // An empty name when nothing has the focus lets a comparison fail with a readable message
    // instead of reading through a null pointer.
    QString focusName() { return focus() ? focus()->objectName() : QString(); }

    // Types into the box that has the focus, replacing its selected text;
    // Japanese text arrives from the input method.
    void typeKeys(const QString& keys) {
        // The focus is asked for anew at each character, so if a key moves it, the rest of the
        // text goes to the next box. ASCII goes in as key clicks and anything above as committed
        // text, one UTF-16 unit at a time.
        for (QChar c : keys) {
            if (c.unicode() < 0x80) {
                QTest::keyClicks(focus(), QString(c));
                continue;
            }
            QInputMethodEvent event;
            event.setCommitString(QString(c));
            QCoreApplication::sendEvent(focus(), &event);
        }
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focus(), k, modifiers);
    }
    // Puts the focus in a box (as a click there would) and types its text.
    void enter(const QString& name, const QString& keys) {
        // Taking the focus runs the leaving check of the box that had it. If that check refuses
        // and pulls the focus back, the assertion stops here, before the text lands in the wrong
        // box.
        box(name)->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(focusName(), name);
        box(name)->selectAll();
        typeKeys(keys);
    }

    // An anchor of four tendons (free length 10 m, jack length 1 m, E 200,
    // 138.7 mm² each) loaded from 50 to 500 kN, typed in along the Enter chain.
    void typeFourTendonAnchor() {
        // Only this first box is addressed by name; the others are reached by Enter. A change to
        // the order of the ring would put the later numbers into other boxes. Boxes without a
        // number of their own here, such as Text6 and Text9, are passed through untouched.
        enter(QStringLiteral("Text5"), QStringLiteral("10"));
        key(Qt::Key_Return);  // → Text6
        key(Qt::Key_Return);  // → Text23
        key(Qt::Key_Return);  // → Text7
        key(Qt::Key_Return);  // → Text8
        typeKeys(QStringLiteral("1"));
        key(Qt::Key_Return);  // → Text9
        key(Qt::Key_Return);  // → Text10
        typeKeys(QStringLiteral("200"));
        key(Qt::Key_Return);  // → Text11
        typeKeys(QStringLiteral("138.7"));
        key(Qt::Key_Return);  // → Text12
        typeKeys(QStringLiteral("4"));
        key(Qt::Key_Return);  // → Text13
        key(Qt::Key_Return);  // → Text14
        typeKeys(QStringLiteral("50"));
        key(Qt::Key_Return);  // → Text15
        typeKeys(QStringLiteral("500"));
        key(Qt::Key_Return);  // → Text16
    }

    // The texts of Label3(0) to Label3(4) in order: δet, δet″, δet′, TR and TS. They are read even
    // while the switches hide their labels.
    QStringList results() {
        QStringList texts;
        for (int i = 0; i < 5; ++i) texts << caption(QStringLiteral("Label3(%1)").arg(i));
        return texts;
    }
    QStringList scaleBoxes() {
        return {text(QStringLiteral("Text18(0)")), text(QStringLiteral("Text18(1)")),
                text(QStringLiteral("Text19(0)")), text(QStringLiteral("Text19(1)"))};
    }
    QImage preview() {
        return control<platform::Canvas>(WindowId::Form4, QStringLiteral("Picture1"))
            ->imageSurface()
            .persistentImage();
    }
    // Counts exact matches only, so a pixel blended with its background is left out. The tests
    // therefore ask for a minimum number of coloured pixels, and for an exact number only where
    // the picture is empty or a colour must be gone.
    int pixelsOf(const QImage& image, platform::draw::ColorValue color) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (platform::draw::FromQColor(image.pixelColor(x, y)) == color) ++count;
        return count;
    }

    // A record in gravity units with every condition.
    void storeGravityTest() {
        // Writes straight into the shell's record, so it has to run before open(), whose fill
        // takes the conditions from there.
        auto& c = shell->record().conditions;
        c.HeadGaugeCount = 2;
        c.ReactionGaugeCount = 1;
        c.ProjectName1.store(u"県道改良工事");
        c.TendonFreeLength.store(u"10.00");
        c.JackExtraLength.store(u"1.00");
        c.ElasticModulus.store(u"2.039");
        c.TendonArea.store(u"138.70");
        c.TendonCount.store(u"4");
        c.InitialTestLoad.store(u"5.1");
        c.MaxTestLoad.store(u"51.0");
        c.DesignAnchorForce.store(u"30.0");
        // Left blank on purpose, so that the fill has to supply a test kind by itself.
        c.TestKind.store(u"");
        c.UnitSystem = 1;
        c.NoTrTsPoints = 0;
    }
};

TEST_F(ConditionsWindowTest, OpensInItsInitialStateAndStoresItOnFinishing) {
    // A reference into the shell's record, not a copy, so the checks after the finish see what the
    // window stored. The date set here does not count as a condition, and the window still opens
    // in its initial state.
    auto& c = shell->record().conditions;
    c.TestYear.store(u"2026");
    c.TestMonth.store(u"12");
    c.TestDay.store(u"21");
    open();
    EXPECT_EQ(shell->window(WindowId::Form4).widget()->windowTitle(), QStringLiteral("アンカー試験条件"));
    EXPECT_EQ(shell->state().run.EditingFlag, -1);
    EXPECT_EQ(focusName(), QStringLiteral("Text20"));
    EXPECT_EQ(text(QStringLiteral("Text3(0)")), QStringLiteral("2026"));
    EXPECT_EQ(text(QStringLiteral("Text3(2)")), QStringLiteral("21"));
    EXPECT_EQ(text(QStringLiteral("Text5")), QString());
    const auto* kind = control<platform::ComboBox>(WindowId::Form4, QStringLiteral("Combo1"));
    EXPECT_EQ(kind->text(), QStringLiteral("品質保証試験（多サイクル確認試験）"));
    // Text22 repeats the test kind chosen in Combo1.
    EXPECT_EQ(control<platform::TextBox>(WindowId::Form4, QStringLiteral("Text22"))->text(), kind->text());
    EXPECT_EQ(control<platform::ComboBox>(WindowId::Form4, QStringLiteral("Combo2"))->text(),
              QStringLiteral("アンカー傾角"));
    EXPECT_TRUE(option(QStringLiteral("Option3(0)"))->value());
    EXPECT_TRUE(option(QStringLiteral("Option1(0)"))->value());
    EXPECT_EQ(check(QStringLiteral("Check1(0)"))->value(), 0);
    EXPECT_EQ(check(QStringLiteral("Check1(2)"))->value(), 1);
    // Five empty texts: without loads and lengths there is nothing to compute, and the scale stays
    // at 100 with steps of 10.
    EXPECT_EQ(results(), QStringList(5));
    EXPECT_EQ(scaleBoxes(), (QStringList{QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("100"),
                                         QStringLiteral("10")}));
    EXPECT_EQ(caption(QStringLiteral("Label14(0)")), QStringLiteral("30"));
    // As many black pixels as the picture has in all means that neither a grid nor a curve was
    // drawn.
    EXPECT_EQ(pixelsOf(preview(), platform::draw::kBlack), preview().width() * preview().height());  // empty
    EXPECT_FALSE(label(QStringLiteral("Label3(3)"))->isVisible());

    click(button(QStringLiteral("Command1")));  // 「完了」
    EXPECT_FALSE(visible(WindowId::Form4));
    EXPECT_TRUE(visible(WindowId::Form1));
    EXPECT_EQ(c.TestKind.toQString().trimmed(), QStringLiteral("品質保証試験（多サイクル確認試験）"));
    EXPECT_EQ(c.AngleKind.toQString(), QStringLiteral("アンカー傾角    "));
    // An empty box is stored as eight blanks, which replace the NULs of the new record.
    EXPECT_EQ(c.TendonFreeLength.toQString(), QStringLiteral("        "));
    EXPECT_EQ(c.TestYear.toQString(), QStringLiteral("2026 "));
    EXPECT_EQ(c.UnitSystem, 0);
    EXPECT_EQ(c.UpperLimitType, 0);
    EXPECT_EQ(c.NoLimitCurves, 0);
    EXPECT_EQ(c.NoTrTsPoints, 1);
    EXPECT_EQ(c.HeadGaugeCount, 0);
}

TEST_F(ConditionsWindowTest, FourTendonAnchorTypedAlongTheEnterChain) {
    open();
    // The first result can be worked out by hand. The load range is 500 - 50 = 450 kN, the length
    // 10 + 1 = 11 m and the area 4 × 138.7 = 554.8 mm², so 450 × 11000 / (200 × 554.8) = 44.61 mm.
    // The next two are 1.1 and 0.9 times that, 49.07 and 40.15.
    typeFourTendonAnchor();
    EXPECT_EQ(focusName(), QStringLiteral("Text16"));
    EXPECT_EQ(text(QStringLiteral("Text5")), QStringLiteral("10.00"));
    // Passing an empty number box with Enter is enough to write a zero into it.
    EXPECT_EQ(text(QStringLiteral("Text6")), QStringLiteral("0.00"));
    EXPECT_EQ(text(QStringLiteral("Text11")), QStringLiteral("138.70"));
    EXPECT_EQ(text(QStringLiteral("Text15")), QStringLiteral("500.0"));
    // Check1(2) is ticked at creation: TR and TS hidden.
    EXPECT_EQ(results(),
              (QStringList{QStringLiteral("44.61"), QStringLiteral("49.07"), QStringLiteral("40.15"),
                           QStringLiteral("125.0"), QStringLiteral("425.0")}));
    EXPECT_FALSE(label(QStringLiteral("Label3(3)"))->isVisible());
    EXPECT_EQ(scaleBoxes(), (QStringList{QStringLiteral("630.0"), QStringLiteral("63.0"),
                                         QStringLiteral("60"), QStringLiteral("6.0")}));
    // The computed loads are in the record already, before Command1 stores the conditions.
    EXPECT_EQ(shell->record().theoretical.LoadTS, 425.0f);
    EXPECT_GT(pixelsOf(preview(), platform::draw::kRed), 100);    // the δet lines
    EXPECT_GT(pixelsOf(preview(), platform::draw::kGreen), 100);  // the grid

    // The TR and TS points: shown once the switch is cleared.
    click(check(QStringLiteral("Check1(2)")));
    EXPECT_TRUE(label(QStringLiteral("Label3(3)"))->isVisible());
    EXPECT_TRUE(label(QStringLiteral("Label3(4)"))->isVisible());
    EXPECT_GT(pixelsOf(preview(), platform::draw::kCyan), 10);  // the TR colour
    // The control-limit curves off: δet″, δet′, TR and TS hidden.
    click(check(QStringLiteral("Check1(0)")));
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(label(QStringLiteral("Label3(%1)").arg(i))->isVisible()) << i;
    EXPECT_EQ(pixelsOf(preview(), platform::draw::kCyan), 0);
    click(check(QStringLiteral("Check1(0)")));
    // Check1(2) kept its cleared state while the curves were off, so TR and TS come back together
    // with them.
    EXPECT_TRUE(label(QStringLiteral("Label3(1)"))->isVisible());
    EXPECT_TRUE(label(QStringLiteral("Label3(4)"))->isVisible());

    // Storing keeps the texts as the boxes show them.
    click(button(QStringLiteral("Command1")));
    const auto& c = shell->record().conditions;
    // "138.70" as the box shows it, with two blanks to fill the eight characters of the field.
    EXPECT_EQ(c.TendonArea.toQString(), QStringLiteral("138.70  "));
    EXPECT_EQ(c.NoTrTsPoints, 0);
}

TEST_F(ConditionsWindowTest, LoadBoxesRedrawWhileTypedAndRecomputeWhenLeft) {
    open();
    typeFourTendonAnchor();
    // Kept for comparison, since typing a load should change the picture at once while the result
    // labels wait until the box is left.
    const QImage before = preview();
    enter(QStringLiteral("Text15"), QStringLiteral("400"));
    EXPECT_EQ(text(QStringLiteral("Text15")), QStringLiteral("400"));
    EXPECT_EQ(caption(QStringLiteral("Label3(0)")), QStringLiteral("44.61"));  // not yet recomputed
    EXPECT_NE(preview(), before);                                              // but redrawn
    // Down leaves the box, which rewrites 400 as 400.0 and starts the computation.
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), QStringLiteral("Text16"));
    EXPECT_EQ(text(QStringLiteral("Text15")), QStringLiteral("400.0"));
    // The load range is now 400 - 50 = 350 kN, and 350 × 11000 / (200 × 554.8) = 34.70 mm.
    EXPECT_EQ(caption(QStringLiteral("Label3(0)")), QStringLiteral("34.70"));
    EXPECT_EQ(text(QStringLiteral("Text18(0)")), QStringLiteral("500.0"));  // the scale follows

    // An edited scale stays through an upper-limit click.
    click(button(QStringLiteral("Command2")));  // 「ｽｹｰﾙ」
    EXPECT_TRUE(control<QWidget>(WindowId::Form4, QStringLiteral("Frame8"))->isVisible());
    enter(QStringLiteral("Text18(0)"), QStringLiteral("800"));
    // The axis label follows the typed text at once, before the box is left.
    EXPECT_EQ(caption(QStringLiteral("Label14(0)")), QStringLiteral("800"));
    key(Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("Text18(1)"));
    click(option(QStringLiteral("Option1(1)")));
    // Still 800, the typed value, and not the 500.0 that the loads would propose.
    EXPECT_EQ(text(QStringLiteral("Text18(0)")), QStringLiteral("800"));
    // A click on a switch puts the proposal back.
    click(check(QStringLiteral("Check1(2)")));
    EXPECT_EQ(text(QStringLiteral("Text18(0)")), QStringLiteral("500.0"));
    click(button(QStringLiteral("Command4")));  // 「OK」
    EXPECT_FALSE(control<QWidget>(WindowId::Form4, QStringLiteral("Frame8"))->isVisible());
}

TEST_F(ConditionsWindowTest, UpAndDownWalkOneRing) {
    open();
    struct Step {
        const char16_t* from;
        Qt::Key key;
        const char16_t* to;
    };
    // Covers both ends of the ring, the way past the date boxes and the place of Text23 between
    // Text6 and Text7. Enter goes the same way as Down.
    const Step steps[] = {
        {u"Text1(0)", Qt::Key_Up, u"Text21"},   {u"Text17", Qt::Key_Down, u"Text20"},
        {u"Text17", Qt::Key_Return, u"Text20"}, {u"Text3(2)", Qt::Key_Down, u"Text4"},
        {u"Text20", Qt::Key_Up, u"Text17"},     {u"Text23", Qt::Key_Up, u"Text6"},
        {u"Text13", Qt::Key_Return, u"Text14"},
    };
    for (const Step& s : steps) {
        // Each step sets its own starting box, so a failed one does not disturb those that follow.
        box(QString::fromUtf16(s.from))->setFocus(Qt::MouseFocusReason);
        key(s.key);
        EXPECT_EQ(focusName(), QString::fromUtf16(s.to)) << QString::fromUtf16(s.from).toStdString();
    }
    // With Shift held as well; Enter leaves no line break.
    box(QStringLiteral("Text2"))->setFocus(Qt::MouseFocusReason);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), QStringLiteral("Text3(0)"));
    // The box is still empty: the keys that moved the focus left nothing behind in the text.
    EXPECT_EQ(text(QStringLiteral("Text2")), QString());
}

TEST_F(ConditionsWindowTest, GaugeCountsAboveFourAreRefused) {
    open();
    // No box is chosen first, because open() leaves the focus in Text20.
    typeKeys(QStringLiteral("5"));
    // The answer is queued before the key press, because the message is shown and answered while
    // the key is still being handled.
    messages.answer(MsgResult::OK);
    key(Qt::Key_Return);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("頭部変位計本数は、4本以内にして下さい。"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("要求"));
    EXPECT_EQ(messages.shown[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(messages.shown[0].buttons, platform::MsgButtons::OK);
    // The beep comes before the message, not after it.
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("beep"), QStringLiteral("msg:要求")}));
    EXPECT_EQ(focusName(), QStringLiteral("Text20"));
    // A refused count is cleared from the box. A number too wide for its field is treated
    // differently and stays to be corrected.
    EXPECT_EQ(text(QStringLiteral("Text20")), QString());

    // Leaving the empty box shows 0; 4 is taken.
    key(Qt::Key_Down);
    EXPECT_EQ(text(QStringLiteral("Text20")), QStringLiteral("0"));
    EXPECT_EQ(focusName(), QStringLiteral("Text21"));
    typeKeys(QStringLiteral("4"));
    key(Qt::Key_Return);
    EXPECT_EQ(text(QStringLiteral("Text21")), QStringLiteral("4"));
    EXPECT_EQ(focusName(), QStringLiteral("Text1(0)"));
    // Still the one message from before: neither the empty box nor the 4 raised another.
    EXPECT_EQ(messages.shown.size(), 1u);

    // A refused count does not let a leaving button go on.
    box(QStringLiteral("Text21"))->setFocus(Qt::MouseFocusReason);
    box(QStringLiteral("Text21"))->selectAll();
    typeKeys(QStringLiteral("9"));
    messages.answer(MsgResult::OK);
    // The click takes the focus from Text21, so the leaving check runs first. Its refusal has to
    // stop the button as well, or the window would close with a count that was turned down.
    click(button(QStringLiteral("Command1")));
    EXPECT_EQ(messages.shown.back().text, QStringLiteral("反力変位計本数は、4本以内にして下さい。"));
    EXPECT_TRUE(visible(WindowId::Form4));
    EXPECT_EQ(focusName(), QStringLiteral("Text21"));
    // The next click leaves the emptied box, which now passes.
    click(button(QStringLiteral("Command1")));
    EXPECT_FALSE(visible(WindowId::Form4));
    // The refused 9 never reached the record; the emptied box was read as 0.
    EXPECT_EQ(shell->record().conditions.ReactionGaugeCount, 0);
    EXPECT_EQ(shell->record().conditions.HeadGaugeCount, 0);
}

TEST_F(ConditionsWindowTest, ANumberItsFieldCannotHoldIsRefusedWithABeep) {
    open();
    auto& c = shell->record().conditions;
    // Nine digits for a field of eight characters, so dropping decimals does not help.
    enter(QStringLiteral("Text15"), QStringLiteral("123456789"));
    key(Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("Text15"));
    EXPECT_EQ(text(QStringLiteral("Text15")), QStringLiteral("123456789"));
    // This refusal is a beep alone, with no message box, and the typed digits stay in place for
    // correction.
    EXPECT_EQ(beeper.count, 1);
    EXPECT_TRUE(messages.shown.empty());
    // The window does not finish on it, and says so with one beep.
    click(button(QStringLiteral("Command1")));
    EXPECT_TRUE(visible(WindowId::Form4));
    EXPECT_EQ(focusName(), QStringLiteral("Text15"));
    // Exactly one beep more, although both leaving the box and finishing the window meet the
    // refused number.
    EXPECT_EQ(beeper.count, 2);

    // Mended, and a number that fits with fewer decimals: the box shows what
    // the record keeps.
    box(QStringLiteral("Text15"))->selectAll();
    typeKeys(QStringLiteral("600"));
    // Moving to Text11 is what leaves Text15, so its 600 is rewritten as 600.0 without an Enter of
    // its own.
    enter(QStringLiteral("Text11"), QStringLiteral("123456.78"));
    key(Qt::Key_Return);
    EXPECT_EQ(text(QStringLiteral("Text15")), QStringLiteral("600.0"));
    EXPECT_EQ(text(QStringLiteral("Text11")), QStringLiteral("123456.8"));
    click(button(QStringLiteral("Command1")));
    EXPECT_FALSE(visible(WindowId::Form4));
    // The record holds the shortened number, the same text the box shows, and not the 123456.78
    // that was typed.
    EXPECT_EQ(c.TendonArea.toQString(), QStringLiteral("123456.8"));
    EXPECT_EQ(c.MaxTestLoad.toQString(), QStringLiteral("600.0   "));
}

TEST_F(ConditionsWindowTest, ProjectNameLinesTakeTwentySixCharacters) {
    open();
    // Exactly at the limit, so Enter moves on without a message.
    enter(QStringLiteral("Text1(0)"), QString(26, u'工'));
    key(Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("Text1(1)"));
    EXPECT_TRUE(messages.shown.empty());

    typeKeys(QString(27, u'a'));
    messages.answer(MsgResult::OK);
    // Enter checks the line before it moves, and its message speaks of each line; the check that
    // runs on leaving the box has a shorter text. The two wordings tell which check was made.
    key(Qt::Key_Return);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("文字数は、一行あたり全角でも半角でも26文字以内にして下さい。"));
    EXPECT_EQ(focusName(), QStringLiteral("Text1(1)"));
    // The text that is too long stays whole, so that it can be shortened by hand.
    EXPECT_EQ(text(QStringLiteral("Text1(1)")), QString(27, u'a'));

    // Down moves at once; the leaving check brings the focus back.
    messages.answer(MsgResult::OK);
    key(Qt::Key_Down);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("文字数は、全角でも半角でも26文字以内にして下さい。"));
    EXPECT_EQ(focusName(), QStringLiteral("Text1(1)"));
    EXPECT_EQ(beeper.count, 2);
}

// Texts typed into the maximum test load box and left with Enter: a number
// the field holds is rewritten and stored; one too wide for the field or
// beyond a double keeps the box and the focus with a beep, and the window
// does not finish on it; a text without a number reads 0.
TEST_F(ConditionsWindowTest, TypedLoadsAreStoredAsShownOrRefused) {
    struct Case {
        QString typed;
        QString stored;  // empty: refused
    };
    // 1e308 is a valid double but far too long for eight characters, while 1e309 and the 400 nines
    // exceed the range of a double. "nan" and "inf" are not taken as special values: like "abc"
    // they hold no number and read 0.
    const Case cases[] = {
        {u"600"_s, u"600.0"_s}, {u"123456789"_s, {}}, {u"1e308"_s, {}},
        {u"1e309"_s, {}},       {u"-1e309"_s, {}},    {QString(400, u'9'), {}},
        {u"abc"_s, u"0.0"_s},   {u"nan"_s, u"0.0"_s}, {u"inf"_s, u"0.0"_s},
    };
    open();
    for (const Case& c : cases) {
        // Cut to 12 characters so that the 400 nines do not fill a failure message.
        const std::string name = c.typed.left(12).toStdString();
        // The counter runs on through the cases, so each one compares with the value at its own
        // start.
        const int beeps = beeper.count;
        enter(QStringLiteral("Text15"), c.typed);
        key(Qt::Key_Return);
        const bool refused = c.stored.isEmpty();
        EXPECT_EQ(beeper.count, beeps + (refused ? 1 : 0)) << name;
        EXPECT_EQ(text(QStringLiteral("Text15")), refused ? c.typed : c.stored) << name;
        EXPECT_EQ(focusName(), refused ? QStringLiteral("Text15") : QStringLiteral("Text16")) << name;
        if (!refused) continue;
        // The finish is tried while the refused text is still in the box; the window has to stay
        // open, again without a message.
        click(button(QStringLiteral("Command1")));  // 完了
        EXPECT_TRUE(visible(WindowId::Form4)) << name;
        EXPECT_TRUE(messages.shown.empty()) << name;
        // Mended before the next.
        box(QStringLiteral("Text15"))->selectAll();
        typeKeys(QStringLiteral("600"));
        key(Qt::Key_Return);
    }
    click(button(QStringLiteral("Command1")));
    EXPECT_FALSE(visible(WindowId::Form4));
    // The last case, "inf", was accepted as 0.0, and that is the value the finish stores.
    EXPECT_EQ(shell->record().conditions.MaxTestLoad.toQString(), u"0.0     "_s);
}

// The unit switch converts every box or none: a box whose converted number
// its field cannot hold, or a box that holds a text it refused, keeps every
// box, the unit option and the captions as they were.
TEST_F(ConditionsWindowTest, AUnitSwitchThatOneBoxRefusesChangesNothing) {
    struct Case {
        bool fromGravity;
        const char* box;
        QString typed;
        bool leftFirst;  // the box was left with Enter, so that it holds a value
    };
    // Each round opens on the record the one before stored, so the order counts. The first ends in
    // SI units, which the second needs to start from. The second ends in gravity units, so in the
    // third the click on the gravity option finds it already selected and converts nothing.
    const Case cases[] = {
        {true, "Text16", u"99999999"_s, true},     // 980,665,000 kN has no place
        {false, "Text15", u"123456789"_s, false},  // a refused text is no value
        {true, "Text15", u"1e309"_s, false},
    };
    for (const Case& c : cases) {
        const std::string name = c.typed.toStdString();
        open();
        typeFourTendonAnchor();
        // The anchor is typed in first and the unit changed after it, so the number under test is
        // entered in gravity units.
        if (c.fromGravity) click(option(QStringLiteral("Option3(1)")));
        const QString unit = c.fromGravity ? u"tf"_s : u"kN"_s;
        enter(QString::fromLatin1(c.box), c.typed);
        if (c.leftFirst) key(Qt::Key_Return);
        // Taken after the Enter, so that the rewriting done on leaving the box is not mistaken for
        // a change made by the switch. These five boxes, the modulus and the loads, are the ones
        // whose numbers depend on the unit.
        QStringList before;
        for (const char* b : {"Text10", "Text14", "Text15", "Text16", "Text17"})
            before << text(QString::fromLatin1(b));
        const int beeps = beeper.count;
        const std::size_t shown = messages.shown.size();
        // Queued before the click, since the message comes up during it.
        messages.answer(MsgResult::OK);
        click(option(c.fromGravity ? QStringLiteral("Option3(0)") : QStringLiteral("Option3(1)")));
        QStringList after;
        for (const char* b : {"Text10", "Text14", "Text15", "Text16", "Text17"})
            after << text(QString::fromLatin1(b));
        EXPECT_EQ(after, before) << name;
        EXPECT_GT(beeper.count, beeps) << name;
        // The option has to go back to the old unit too; otherwise the boxes would hold numbers of
        // one system under the sign of the other.
        EXPECT_EQ(option(QStringLiteral("Option3(1)"))->value(), c.fromGravity) << name;
        EXPECT_EQ(caption(QStringLiteral("Label6(13)")), unit) << name;
        // The focus is back in the box that stopped the switch, ready for the correction.
        EXPECT_EQ(focusName(), QString::fromLatin1(c.box)) << name;
        if (c.leftFirst) {
            // The message names the box and says why.
            ASSERT_EQ(messages.shown.size(), shown + 1) << name;
            EXPECT_EQ(
                messages.shown.back().text,
                u"設計アンカー力の値は、S I 単位に換算すると8桁に収まりません。値を直してから単位を切り替えて下さい。"_s);
            EXPECT_EQ(messages.shown.back().title, u"要求"_s);
        }
        // Mended, the switch converts every box.
        box(QString::fromLatin1(c.box))->selectAll();
        typeKeys(QStringLiteral("100"));
        key(Qt::Key_Return);
        click(option(c.fromGravity ? QStringLiteral("Option3(0)") : QStringLiteral("Option3(1)")));
        EXPECT_EQ(option(QStringLiteral("Option3(1)"))->value(), !c.fromGravity) << name;
        EXPECT_EQ(caption(QStringLiteral("Label6(13)")), c.fromGravity ? u"kN"_s : u"tf"_s) << name;
        // The modulus serves as the witness that the numbers were converted and not just the
        // captions.
        EXPECT_NE(text(QStringLiteral("Text10")), before[0]) << name;
        click(button(QStringLiteral("Command1")));
        EXPECT_FALSE(visible(WindowId::Form4)) << name;
        // The record holds 0 for SI units and 1 for gravity units.
        EXPECT_EQ(shell->record().conditions.UnitSystem, c.fromGravity ? 0 : 1) << name;
    }
}

TEST_F(ConditionsWindowTest, UnitSwitchConvertsThereAndBack) {
    open();
    typeFourTendonAnchor();
    enter(QStringLiteral("Text16"), QStringLiteral("123.4"));
    key(Qt::Key_Return);
    // One tf is 9.80665 kN. 50 kN gives 5.0986, shown as 5.1, 500 gives 51.0 and 123.4 gives 12.6.
    // The modulus of 200 is divided by 98.0665 and becomes 2.039, in units of 10⁶ kgf/cm².
    click(option(QStringLiteral("Option3(1)")));  // 重力単位
    EXPECT_EQ(text(QStringLiteral("Text10")), QStringLiteral("2.039"));
    EXPECT_EQ(text(QStringLiteral("Text14")), QStringLiteral("5.1"));
    EXPECT_EQ(text(QStringLiteral("Text15")), QStringLiteral("51.0"));
    EXPECT_EQ(text(QStringLiteral("Text16")), QStringLiteral("12.6"));
    // This box was never filled; the conversion reads it as zero and writes that out.
    EXPECT_EQ(text(QStringLiteral("Text17")), QStringLiteral("0.0"));
    // Not the 44.61 of the SI values, because the result is computed anew from the rounded numbers
    // in the boxes.
    EXPECT_EQ(caption(QStringLiteral("Label3(0)")), QStringLiteral("44.63"));
    EXPECT_EQ(caption(QStringLiteral("Label6(9)")), QStringLiteral("   kgf/c㎡"));
    EXPECT_EQ(caption(QStringLiteral("Label6(12)")), QStringLiteral("tf"));
    EXPECT_EQ(caption(QStringLiteral("Label6(20)")), QStringLiteral("tf"));
    EXPECT_TRUE(label(QStringLiteral("Label4(0)"))->isVisible());
    // Leaving the modulus now keeps three decimals.
    enter(QStringLiteral("Text10"), QStringLiteral("2"));
    key(Qt::Key_Return);
    EXPECT_EQ(text(QStringLiteral("Text10")), QStringLiteral("2.000"));

    // The way back starts from the rounded numbers and shows none with decimals. 2.000 × 98.0665 =
    // 196.1 gives 196, and 51.0 × 9.80665 = 500.1 gives 500. 12.6 × 9.80665 = 123.6 gives 124, so
    // the 123.4 typed at first does not return.
    click(option(QStringLiteral("Option3(0)")));
    EXPECT_EQ(text(QStringLiteral("Text10")), QStringLiteral("196"));
    EXPECT_EQ(text(QStringLiteral("Text15")), QStringLiteral("500"));
    EXPECT_EQ(text(QStringLiteral("Text16")), QStringLiteral("124"));
    EXPECT_EQ(text(QStringLiteral("Text17")), QStringLiteral("0"));
    EXPECT_EQ(caption(QStringLiteral("Label6(13)")), QStringLiteral("kN"));
    EXPECT_FALSE(label(QStringLiteral("Label4(1)"))->isVisible());
    // Selecting the selected option converts nothing.
    click(option(QStringLiteral("Option3(0)")));
    // A second conversion would have multiplied the 500 again.
    EXPECT_EQ(text(QStringLiteral("Text15")), QStringLiteral("500"));
}

TEST_F(ConditionsWindowTest, StoredGravityTestOpensAsStored) {
    storeGravityTest();
    open();
    EXPECT_TRUE(option(QStringLiteral("Option3(1)"))->value());
    EXPECT_EQ(caption(QStringLiteral("Label6(12)")), QStringLiteral("tf"));
    EXPECT_EQ(text(QStringLiteral("Text10")), QStringLiteral("2.039"));
    EXPECT_EQ(text(QStringLiteral("Text14")), QStringLiteral("5.1"));
    EXPECT_EQ(text(QStringLiteral("Text16")), QStringLiteral("30.0"));
    // A field that was never stored opens as an empty box and not as 0.0.
    EXPECT_EQ(text(QStringLiteral("Text17")), QString());
    EXPECT_EQ(text(QStringLiteral("Text20")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("Text1(0)")), QStringLiteral("県道改良工事"));
    EXPECT_EQ(control<platform::ComboBox>(WindowId::Form4, QStringLiteral("Combo1"))->text(),
              QStringLiteral("基本調査試験（引抜き試験）"));
    EXPECT_EQ(control<platform::TextBox>(WindowId::Form4, QStringLiteral("Text22"))->text(),
              QStringLiteral("基本調査試験（引抜き試験）"));
    // Worked out in kgf and cm: 51.0 - 5.1 = 45.9 tf over 11 m, so 45900 × 1100 / (2.039 × 10⁶ ×
    // 5.548) = 4.463 cm, shown as 44.63 mm.
    EXPECT_EQ(caption(QStringLiteral("Label3(0)")), QStringLiteral("44.63"));
    // Visible because the record has NoTrTsPoints at 0, whereas a blank record opens with these
    // points hidden.
    EXPECT_TRUE(label(QStringLiteral("Label3(4)"))->isVisible());
    EXPECT_EQ(focusName(), QStringLiteral("Text20"));
}

TEST_F(ConditionsWindowTest, UnitCaptionsShowWholeInBothSystems) {
    storeGravityTest();
    open();
    // Every unit caption fits its label and its frame, the longest being
    // "   kgf/c㎡" with the factor 10⁶ in its blanks.
    auto fits = [&](const QString& name) {
        // Measures the text in the label's own font and tests it twice: against the label's width,
        // and against the frame around it less two pixels at the right edge.
        QLabel* unit = label(name);
        ASSERT_NE(unit, nullptr) << name.toStdString();
        const int width = unit->fontMetrics().horizontalAdvance(unit->text());
        EXPECT_LE(width, unit->width()) << name.toStdString();
        EXPECT_LE(unit->x() + width, unit->parentWidget()->width() - 2) << name.toStdString();
    };
    for (int index : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 22})
        fits(QStringLiteral("Label6(%1)").arg(index));
    for (int index : {0, 1, 2}) fits(QStringLiteral("Label5(%1)").arg(index));

    QLabel* modulus = label(QStringLiteral("Label6(9)"));
    QLabel* ten = label(QStringLiteral("Label4(0)"));
    QLabel* six = label(QStringLiteral("Label4(1)"));
    ASSERT_TRUE(ten->isVisible());
    // The x position where "kgf" begins, after the three leading blanks. The two labels of the
    // factor lie over those blanks, so they must fit between the right edge of the box and this
    // point, in the order 10 then 6. An overlap of one pixel is let pass.
    const int kgf = modulus->x() + modulus->fontMetrics().horizontalAdvance(QStringLiteral("   "));
    EXPECT_GT(ten->x(), box(QStringLiteral("Text10"))->geometry().right());
    EXPECT_LE(ten->x() + ten->fontMetrics().horizontalAdvance(ten->text()), six->x() + 1);
    EXPECT_LE(six->x() + six->fontMetrics().horizontalAdvance(six->text()), kgf + 1);

    // The blue caption of the gauge-count frame leaves its labels black.
    EXPECT_EQ(label(QStringLiteral("Label2(0)"))->palette().color(QPalette::WindowText),
              label(QStringLiteral("Label6(3)"))->palette().color(QPalette::WindowText));
}

TEST_F(ConditionsWindowTest, YearScaleNoteAndPreviewTicksShowWhole) {
    open();
    // A four-digit year and two-digit months and days are shown whole.
    const std::pair<const char*, const char*> dates[] = {
        {"Text3(0)", "2024"}, {"Text3(1)", "12"}, {"Text3(2)", "28"}};
    for (const auto& [name, digits] : dates) {
        platform::InputBox* date = box(QString::fromLatin1(name));
        // Asks the style for the area inside the frame in the way the line edit does, so that the
        // test follows the style in use and does not rest on fixed pixel sizes.
        QStyleOptionFrame frame;
        frame.initFrom(date);
        frame.lineWidth = date->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, date);
        const QRect inside = date->style()->subElementRect(QStyle::SE_LineEditContents, &frame, date);
        // QLineEdit keeps two pixels free on either side of its text; these and the text margins
        // come off the inner width.
        const int room = inside.width() - 2 * 2 - date->textMargins().left() - date->textMargins().right();
        EXPECT_LE(date->fontMetrics().horizontalAdvance(QString::fromLatin1(digits)), room) << name;
    }

    // The scale note breaks at its ideographic blank.
    QLabel* note = label(QStringLiteral("Label7"));
    const QFontMetrics metrics(note->font());
    // Wide enough for the first sentence but too narrow for the blank and the next character,
    // which leaves the blank as the place to break.
    EXPECT_GE(note->width(), metrics.horizontalAdvance(QStringLiteral("※ このグラフは表示のみです。")));
    EXPECT_LT(note->width(), metrics.horizontalAdvance(QStringLiteral("※ このグラフは表示のみです。　印")));

    // A switch on the black preview shows its white box, with a black tick
    // when ticked.
    platform::CheckBox* invalid = check(QStringLiteral("Check1(2)"));
    ASSERT_EQ(invalid->value(), 1);
    // Counts light and dark pixels inside the indicator, taken to lie at the left edge and centred
    // in height. Three pixels on each side are left out to keep its border from counting, and
    // shades between the two limits count as neither.
    auto whiteInBox = [&] {
        const QImage image = invalid->grab().toImage();
        const int side = invalid->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, invalid);
        const int top = (image.height() - side) / 2;
        int white = 0, black = 0;
        for (int y = top + 3; y < top + side - 3; ++y) {
            for (int x = 3; x < side - 3; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.lightness() > 200) ++white;
                if (c.lightness() < 60) ++black;
            }
        }
        return std::pair{white, black};
    };
    const auto [tickWhite, tickBlack] = whiteInBox();
    EXPECT_GT(tickWhite, 0);
    EXPECT_GT(tickBlack, 0);  // a tick, not a white square
    // The same box without its tick should have white left and no dark pixel, which proves that
    // the dark ones before came from the tick.
    invalid->setValue(0);
    const auto [boxWhite, boxBlack] = whiteInBox();
    EXPECT_GT(boxWhite, 0);  // the box shows on the black
    EXPECT_EQ(boxBlack, 0);
}

TEST_F(ConditionsWindowTest, BoxesAreReadByTheCaptionsBesideThem) {
    open();
    const std::pair<const char*, const char16_t*> cases[] = {
        {"Text20", u"頭部変位計本数"}, {"Text21", u"反力部変位計本数"}, {"Text2", u"アンカー孔番"},
        {"Text3(0)", u"試 験 日"},     {"Text3(2)", u"試 験 日"},       {"Text15", u"最大試験荷重"},
        {"Text18(1)", u"Ｘ軸間隔"},    {"Text1(0)", u"工事件名"},       {"Text9", u"アンカー傾角"},
    };
    for (const auto& [name, caption] : cases) {
        QWidget* control = box(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        // A screen reader gets the caption beside the box as its name, while the description holds
        // the object name. Boxes that share a caption, such as the parts of the date, also share
        // the name.
        EXPECT_EQ(platform::AccessibleNameOf(control), QString::fromUtf16(caption)) << name;
        EXPECT_EQ(control->accessibleDescription(), QString::fromLatin1(name));
    }
    // The angle box follows the angle kind chosen beside it.
    control<platform::ComboBox>(WindowId::Form4, QStringLiteral("Combo2"))
        ->setText(QStringLiteral("ｱﾝｶｰ水平角"));
    // The name has to be found from the current text of the combo box; one fixed when the window
    // was built would still read アンカー傾角.
    EXPECT_EQ(platform::AccessibleNameOf(box(QStringLiteral("Text9"))), QStringLiteral("ｱﾝｶｰ水平角"));
    // A result label is read as it shows its value.
    QLabel* result = label(QStringLiteral("Label3(0)"));
    result->setText(QStringLiteral("12.3"));
    EXPECT_EQ(platform::AccessibleNameOf(result), QStringLiteral("12.3"));
}

TEST_F(ConditionsWindowTest, ConditionsWithoutAHeadGaugeCountAreShownAndKept) {
    storeGravityTest();
    auto& c = shell->record().conditions;
    // A count of 0 alone must not make the record pass for blank, or the window would open in its
    // initial state and the finish would store that over the conditions.
    c.HeadGaugeCount = 0;
    // A copy, because c refers to the live record that the finish writes to.
    const record::TestConditions before = c;
    open();
    EXPECT_EQ(text(QStringLiteral("Text5")), QStringLiteral("10.00"));
    EXPECT_EQ(text(QStringLiteral("Text20")), QStringLiteral("0"));
    click(button(QStringLiteral("Command1")));
    EXPECT_EQ(c.TendonFreeLength, before.TendonFreeLength);
    EXPECT_EQ(c.MaxTestLoad, before.MaxTestLoad);
    EXPECT_EQ(c.UnitSystem, 1);
}

TEST_F(ConditionsWindowTest, LeavingButtonsBackUpBeforeTheStore) {
    open();
    enter(QStringLiteral("Text5"), QStringLiteral("8.5"));
    key(Qt::Key_Return);
    // The order inside this click matters: first the backup file is written, then the conditions
    // are stored, and then the next window opens.
    click(button(QStringLiteral("Command3")));  // 「荷重段階設定」
    EXPECT_FALSE(visible(WindowId::Form4));
    EXPECT_TRUE(visible(WindowId::Form3));
    EXPECT_EQ(shell->record().conditions.TendonFreeLength.toQString(), QStringLiteral("8.50    "));
    // The backup holds the conditions as they stood before this store.
    record::TestRecord backup;
    ASSERT_TRUE(record::ReadTestRecord(backup, file(record::kAutoSaveFile)));
    // Still 0, while the record in memory already has the 8.50.
    EXPECT_EQ(backup.conditions.TendonFreeLength.number(), 0);
}

TEST_F(ConditionsWindowTest, OverwriteSaveAndPrintStoreAndStayBeneath) {
    open();
    // Removed first, so that finding no file later proves these buttons write no backup, unlike
    // those that leave the window.
    QFile::remove(file(record::kAutoSaveFile));
    enter(QStringLiteral("Text20"), QStringLiteral("1"));
    key(Qt::Key_Return);
    // The leading blank goes when the box is left by the click, and the store then receives 7.00.
    enter(QStringLiteral("Text5"), QStringLiteral(" 7"));
    click(button(QStringLiteral("Command14")));  // 上書き保存
    EXPECT_EQ(shell->state().run.OverwriteSaveFlag, -1);
    EXPECT_TRUE(visible(WindowId::SaveForm));
    EXPECT_TRUE(visible(WindowId::Form4));
    EXPECT_FALSE(QFile::exists(file(record::kAutoSaveFile)));
    EXPECT_EQ(shell->record().conditions.TendonFreeLength.toQString(), QStringLiteral("7.00    "));

    // Back in the window: the fill shows what the store wrote.
    shell->window(WindowId::SaveForm).hide();
    // Activating the window runs its fill again, so the box is read from the record and not from
    // what was typed.
    shell->window(WindowId::Form4).activate();
    EXPECT_EQ(text(QStringLiteral("Text5")), QStringLiteral("7.00"));

    click(button(QStringLiteral("Command5")));  // 「印刷」
    EXPECT_TRUE(visible(WindowId::Form15));
    EXPECT_TRUE(visible(WindowId::Form4));
    EXPECT_FALSE(QFile::exists(file(record::kAutoSaveFile)));
    // The units as the open window reports them, here those of SI.
    const auto labels = form().resultLabels();
    EXPECT_TRUE(labels.siUnits);
    EXPECT_EQ(labels.loadUnit, QStringLiteral("kN"));
    EXPECT_EQ(labels.lengthUnit, QStringLiteral("ｍ"));
    EXPECT_EQ(labels.angleUnit, QStringLiteral(" °"));
}

TEST_F(ConditionsWindowTest, AFinishClickedWhileTheWindowFillsActsOnceItIsFilled) {
    open();
    enter(QStringLiteral("Text5"), QStringLiteral("8.5"));
    key(Qt::Key_Return);
    click(button(QStringLiteral("Command5")));  // 「印刷」
    ASSERT_TRUE(visible(WindowId::Form15));
    shell->window(WindowId::Form15).close(platform::CloseReason::Program);
    // Back from the print dialog, 「完了」 is clicked at once, while the
    // window's fill still waits.
    auto during = clock.createTimer();
    // The timer goes off 50 ms after activate() begins its wait, which places the click in the
    // middle of the fill.
    during->setInterval(50);
    during->onTimer = [&] {
        // Switched off first so that it fires once; the check further down uses the same state to
        // prove that the click took place.
        during->setEnabled(false);
        click(button(QStringLiteral("Command1")));
    };
    during->setEnabled(true);
    shell->window(WindowId::Form4).activate();
    QCoreApplication::processEvents();
    EXPECT_FALSE(during->isEnabled());
    EXPECT_FALSE(visible(WindowId::Form4));
    EXPECT_TRUE(visible(WindowId::Form1));
    // A finish that ran before the boxes were filled could have stored something other than this
    // 8.50.
    EXPECT_EQ(shell->record().conditions.TendonFreeLength.toQString(), QStringLiteral("8.50    "));
}

TEST_F(ConditionsWindowTest, SavedAndReloadedThroughTheRecordFile) {
    open();
    typeFourTendonAnchor();
    enter(QStringLiteral("Text2"), QStringLiteral("No.12-3"));
    click(option(QStringLiteral("Option1(1)")));
    click(button(QStringLiteral("Command1")));
    ASSERT_TRUE(record::WriteTestRecord(shell->record(), file(QStringLiteral("t.gaf"))));
    record::TestRecord reloaded;
    ASSERT_TRUE(record::ReadTestRecord(reloaded, file(QStringLiteral("t.gaf"))));
    // Replaces the shell's record with the one read from the file, so that what the window shows
    // next has been through the file and is not left over in memory.
    shell->record() = reloaded;

    // The finish brought the main menu back, so its button can be clicked directly, without
    // open().
    click(control<QPushButton>(WindowId::Form1, QStringLiteral("Command8")));
    EXPECT_EQ(text(QStringLiteral("Text2")), QStringLiteral("No.12-3"));
    EXPECT_EQ(text(QStringLiteral("Text15")), QStringLiteral("500.0"));
    EXPECT_TRUE(option(QStringLiteral("Option1(1)"))->value());
    // Shown as soon as the window opens, with no box typed into or left.
    EXPECT_EQ(results()[0], QStringLiteral("44.61"));
}

}  // namespace
}  // namespace app::testing

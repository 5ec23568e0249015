/*
 * Drives the main menu from its creation to the end of the program and checks which window each
 * button or clip leads to, what is asked on the way and what the shell's shared state holds
 * afterwards. The fixture opens the menu before each test and can fill the record with all that
 * data editing needs. EditingFlag runs through the tests: it is -1 while there is work to lose,
 * and it decides which questions reset and exit ask. The crash marker file is read back to tell a
 * run in progress, "1,", from one that ended properly, "0,".
 */
#include <QFile>

#include "app/main_menu.h"
#include "platform/ui/animation.h"
#include "platform/ui/controls.h"
#include "record/crash_marker.h"
#include "record/record_file.h"
#include "shell_fixture.h"

namespace app::testing {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

class MainMenuTest : public ShellTest {
protected:
    // The menu is open and its queued events have run before a test body starts, so the creation
    // itself can be checked at once.
    void SetUp() override {
        shell->showWindow(WindowId::Form1);
        QCoreApplication::processEvents();
    }
    QPushButton* button(const QString& name) { return control<QPushButton>(WindowId::Form1, name); }
    // The menu as its own class, for calling a handler directly, as the calendar test does.
    Form1& menu() { return shell->windowAs<Form1>(WindowId::Form1); }

    // Everything the data-editing checks ask for.
    void completeTest() {
        // Every value is set afresh, so a second call also repairs what a test has spoiled since
        // the first. One level load is enough for the checks.
        auto& c = shell->record().conditions;
        c.TendonFreeLength.store(u"8.5");
        c.AnchorBodyLength.store(u"6");
        c.ElasticModulus.store(u"200");
        c.TendonArea.store(u"138.7");
        c.TendonCount.store(u"4");
        c.InitialTestLoad.store(u"50");
        c.MaxTestLoad.store(u"500");
        c.HeadGaugeCount = 1;
        auto& p = shell->record().plan;
        p.LoadingSpeed.store(u"20");
        p.UnloadingSpeed.store(u"40");
        p.LevelLoads[0].store(u"100");
    }
    QString markerLine() {
        QFile marker(file(record::kCrashMarkerFile));
        // EXPECT_TRUE does not leave the function. If the file cannot be opened the result is an
        // empty string, and the caller's comparison fails as well.
        EXPECT_TRUE(marker.open(QIODevice::ReadOnly));
        return QString::fromLatin1(marker.readAll());
    }
};

TEST_F(MainMenuTest, CreationMarksTheRunAndStartsInDesignState) {
    // The line holds the running mark 1, the start time of the test clock between # signs and a
    // CRLF.
    EXPECT_EQ(markerLine(), QStringLiteral("1,#2026-12-21 09:30:00#\r\n"));
    EXPECT_EQ(shell->state().marker.RunMarker, 1);
    EXPECT_FALSE(button(QStringLiteral("Command7"))->isEnabled());
    EXPECT_FALSE(button(QStringLiteral("Command3"))->isEnabled());
    // The lock starts ticked, which is why the reset button, Command7, is disabled above.
    EXPECT_EQ(control<platform::CheckBox>(WindowId::Form1, QStringLiteral("Check1"))->value(), 1);
    EXPECT_EQ(button(QStringLiteral("Command8"))->toolTip(),
              QStringLiteral("アンカーの仕様や、試験の条件などを入力します。"));
    // The calendar starts on the day of the test clock, the same day as in the marker line.
    EXPECT_EQ(control<platform::MonthView>(WindowId::Form1, QStringLiteral("MonthView1"))->selectedDate(),
              QDate(2026, 12, 21));
    auto* status = control<platform::AnimationControl>(WindowId::Form1, QStringLiteral("Animation2"));
    EXPECT_TRUE(status->fileName().endsWith(QStringLiteral("scrollnon.avi")));
    // A file name alone would not show that the clip could be loaded, so that is checked
    // separately.
    EXPECT_TRUE(status->hasClip());
    EXPECT_TRUE(status->isPlaying());
}

TEST_F(MainMenuTest, WorkingWindowButtonsCloseTheMenuAndMarkEditing) {
    struct Case {
        const char* button;
        WindowId target;
        // The flag expected after the click: -1 where opening the window already counts as
        // editing, 0 where it must stay untouched.
        std::int16_t editing;
    };
    const Case cases[] = {
        {"Command8", WindowId::Form4, -1},
        {"Command5", WindowId::Form3, -1},
        {"Command2", WindowId::Form9, 0},
        {"Command4", WindowId::Form13, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Set back in each round, since an earlier case leaves -1, which would hide a button that
        // fails to set it or fake one for the cases that expect 0.
        shell->state().run.EditingFlag = 0;
        click(button(QString::fromLatin1(c.button)));
        EXPECT_FALSE(visible(WindowId::Form1));
        EXPECT_TRUE(visible(c.target));
        EXPECT_EQ(shell->state().run.EditingFlag, c.editing);
        // Back to a fresh menu for the next case.
        shell->window(c.target).close();
        shell->showWindow(WindowId::Form1);
        QCoreApplication::processEvents();
        ASSERT_TRUE(visible(WindowId::Form1));
    }
}

TEST_F(MainMenuTest, ClipsLeadWhereTheirButtonsDo) {
    auto* help = control<platform::AnimationControl>(WindowId::Form1, QStringLiteral("Animation1(0)"));
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_TRUE(visible(WindowId::Form1));

    // The instrument button is disabled, but its clip still opens the settings.
    auto* instrument = control<platform::AnimationControl>(WindowId::Form1, QStringLiteral("Animation1(1)"));
    QTest::mouseClick(instrument, Qt::LeftButton);
    // Lets the change of windows finish before the two visibility checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(visible(WindowId::Form1));
    EXPECT_TRUE(visible(WindowId::TDSForm2));

    // The link settings lead back to a new main menu through their "メニュー".
    click(control<QPushButton>(WindowId::TDSForm2, QStringLiteral("Command2")));
    EXPECT_FALSE(visible(WindowId::TDSForm2));
    EXPECT_TRUE(visible(WindowId::Form1));
}

TEST_F(MainMenuTest, DataEditingChecksNameWhatIsMissing) {
    struct Case {
        const char* name;
        // Takes one thing away from a complete record, so the message can have only that cause.
        std::function<void(record::TestRecord&)> spoil;
        QString message;
        QString focus;  // empty: the focus stays on the clicked button
    };
    // A field counts as missing when it is empty or holds only blanks, as with the three blanks in
    // the maximum load. A level load of "0" counts as no load. The first two cases share one
    // message, because it does not tell which condition is missing.
    const Case cases[] = {
        {"no free length",
         [](auto& r) { r.conditions.TendonFreeLength = {}; },
         QStringLiteral("必要な条件が足りません。アンカー条件画面で入力してからデータ編集を行って下さい。"),
         {}},
        {"max load blank",
         [](auto& r) { r.conditions.MaxTestLoad.store(u"   "); },
         QStringLiteral("必要な条件が足りません。アンカー条件画面で入力してからデータ編集を行って下さい。"),
         {}},
        {"speeds empty",
         [](auto& r) {
             // Both speeds are emptied together; a single missing speed is not settled by this
             // case.
             r.plan.LoadingSpeed = {};
             r.plan.UnloadingSpeed = {};
         },
         QStringLiteral(
             "必要な荷重条件が足りません。荷重段階画面において必要事項を入力してからデータ編集を行って下"
             "さい。"),
         {}},
        {"no head gauge", [](auto& r) { r.conditions.HeadGaugeCount = 0; },
         QStringLiteral("頭部変位計本数を、アンカー条件画面で設定してからデータ編集を行って下さい。"),
         QStringLiteral("Command8")},
        {"no level load", [](auto& r) { r.plan.LevelLoads[0].store(u"0"); },
         QStringLiteral(
             "荷重段階を認識出来ません。　荷重段階画面において荷重を設定してからデータ編集を行って下さ"
             "い。"),
         QStringLiteral("Command5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Refills the record first, so that the gap of the previous case does not raise its
        // message again.
        completeTest();
        c.spoil(shell->record());
        messages.shown.clear();
        log.events.clear();
        // The focus starts on a button that no case expects, so where it ends up is due to the
        // click or to the check that failed.
        button(QStringLiteral("Command2"))->setFocus();
        messages.answer(MsgResult::OK);
        click(button(QStringLiteral("Command1")));

        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.message);
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("情報要求"));
        EXPECT_EQ(messages.shown[0].buttons, MsgButtons::OK);
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
        EXPECT_EQ(log.events.first(), QStringLiteral("beep"));
        EXPECT_TRUE(visible(WindowId::Form1));
        // The missing gauge count leads to Command8 and the missing load to Command5, the buttons
        // of the windows where they are entered. Otherwise the click leaves the focus on Command1.
        const QString focus = c.focus.isEmpty() ? QStringLiteral("Command1") : c.focus;
        EXPECT_EQ(shell->window(WindowId::Form1).widget()->focusWidget(), button(focus));
    }
}

TEST_F(MainMenuTest, DataEditingOpensWhenEverythingIsThere) {
    completeTest();
    // Level 1 alone will do, and a negative value counts as set.
    shell->record().plan.LevelLoads[0] = {};
    // The first level is now empty, so a check that looks at level 0 alone would refuse to open
    // the window.
    shell->record().plan.LevelLoads[1].store(u"120");
    shell->record().conditions.TendonCount.store(u"-5");
    click(button(QStringLiteral("Command1")));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(visible(WindowId::Form1));
    EXPECT_TRUE(visible(WindowId::Form6));
    // Opening data editing marks the test as being edited and sets the instrument's interval to
    // idle.
    EXPECT_EQ(shell->state().run.EditingFlag, -1);
    EXPECT_EQ(shell->state().instrument.IntervalIdle, 1);
}

TEST_F(MainMenuTest, NewTestLockAndReset) {
    auto* lock = control<platform::CheckBox>(WindowId::Form1, QStringLiteral("Check1"));
    auto* reset = button(QStringLiteral("Command7"));
    click(lock);
    EXPECT_TRUE(reset->isEnabled());

    // No: the lock is ticked again and the button disabled.
    messages.answer(MsgResult::No);
    click(reset);
    // The flag is 0 here, so the plain text is used. With -1 the question further down warns of
    // unsaved data instead.
    EXPECT_EQ(messages.shown.back().text, QStringLiteral("新規作成のためメモリーを初期状態に戻します。"));
    EXPECT_EQ(lock->value(), 1);
    EXPECT_FALSE(reset->isEnabled());

    // Yes while editing: the record becomes the new-test record.
    shell->state().run.EditingFlag = -1;
    completeTest();
    // The count and both averages are filled so that their zeros after the reset mean something.
    shell->record().readings.DataReadingCount = 30;
    shell->state().averages.ReactionAverage[0][1].store(QStringLiteral("4.00"));
    shell->state().averages.ReactionEditRatio[1].store(QStringLiteral("3"));
    // No ticked the lock again, so it must be opened before the button can be clicked a second
    // time.
    click(lock);
    messages.answer(MsgResult::Yes);
    click(reset);
    const auto& question = messages.shown.back();
    EXPECT_EQ(question.text, QStringLiteral("編集中のデータがありますが、全てクリアーしますか？"));
    EXPECT_EQ(question.title, QStringLiteral("クリアの確認"));
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Exclamation);
    // Neither of the two questions beeps, unlike the calendar's question and the messages about
    // missing data.
    EXPECT_EQ(beeper.count, 0);

    // What is expected is read from the new-test file itself, so this holds whatever values that
    // record contains.
    auto fresh = std::make_unique<record::TestRecord>();
    ASSERT_TRUE(record::ReadTestRecord(*fresh, file(record::kNewTestFile)));
    EXPECT_TRUE(shell->record().sameSavedFields(*fresh));
    EXPECT_EQ(shell->record().readings.DataReadingCount, 0);
    EXPECT_EQ(shell->state().averages.ReactionAverage[0][1].number(), 0);
    EXPECT_EQ(shell->state().averages.ReactionEditRatio[1].number(), 0);
    EXPECT_EQ(shell->state().run.EditingFlag, 0);
    EXPECT_EQ(lock->value(), 1);
    EXPECT_FALSE(reset->isEnabled());
    // The status clip is the one shown at creation, so the menu is back in its first state.
    EXPECT_TRUE(control<platform::AnimationControl>(WindowId::Form1, QStringLiteral("Animation2"))
                    ->fileName()
                    .endsWith(QStringLiteral("scrollnon.avi")));
    EXPECT_EQ(shell->window(WindowId::Form1).widget()->focusWidget(), button(QStringLiteral("Command8")));
}

TEST_F(MainMenuTest, NewTestWithoutItsRecordKeepsTheTest) {
    // Yes now leads to a read that must fail. The record may be replaced only once that read has
    // succeeded.
    ASSERT_TRUE(QFile::remove(file(record::kNewTestFile)));
    shell->state().run.EditingFlag = -1;
    completeTest();
    click(control<platform::CheckBox>(WindowId::Form1, QStringLiteral("Check1")));
    // Two boxes follow one click: the question takes Yes and the report takes OK, in this order.
    messages.answer(MsgResult::Yes);
    messages.answer(MsgResult::OK);
    click(button(QStringLiteral("Command7")));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[1].text.contains(QStringLiteral("ClsFil.cmf")));
    // The stored text is trimmed before the comparison because it may carry padding blanks.
    EXPECT_EQ(shell->record().conditions.MaxTestLoad.toQString().trimmed(), QStringLiteral("500"));
    // The test is kept, so it must still count as unsaved. The lock closes all the same, which
    // disables the button below.
    EXPECT_EQ(shell->state().run.EditingFlag, -1);
    EXPECT_FALSE(button(QStringLiteral("Command7"))->isEnabled());
}

TEST_F(MainMenuTest, CalendarSetsTheTestDateOnYes) {
    messages.answer(MsgResult::Yes);
    // The handler is called directly with a date, so no day has to be found and clicked in the
    // calendar.
    menu().MonthView1_DateClick(QDate(2026, 3, 7));
    // A reference into the list of shown messages, so it is read before the second date adds
    // another one.
    const auto& question = messages.shown.back();
    EXPECT_EQ(question.text, QStringLiteral("2026/03/07 を試験の日付に設定しますか？"));
    EXPECT_EQ(question.title, QStringLiteral("試験日の設定"));
    EXPECT_EQ(question.icon, MsgIcon::Information);
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(log.events.first(), QStringLiteral("beep"));
    const auto& c = shell->record().conditions;
    // The parts are stored as text with a trailing blank, month and day with two digits: March 7
    // becomes "03 " and "07 ".
    EXPECT_EQ(c.TestYear.toQString(), QStringLiteral("2026 "));
    EXPECT_EQ(c.TestMonth.toQString(), QStringLiteral("03 "));
    EXPECT_EQ(c.TestDay.toQString(), QStringLiteral("07 "));
    EXPECT_EQ(shell->window(WindowId::Form1).widget()->focusWidget(), button(QStringLiteral("Command8")));

    messages.answer(MsgResult::No);
    menu().MonthView1_DateClick(QDate(2025, 11, 30));
    // The reference c sees the live record. Had No been ignored, the year would now be 2025.
    EXPECT_EQ(c.TestYear.toQString(), QStringLiteral("2026 "));
}

TEST_F(MainMenuTest, MailAndVersionLeaveTheMenuOpen) {
    click(button(QStringLiteral("Command9")));
    // Exactly one file is handed to the system, with its full path in the program folder.
    EXPECT_EQ(opener.files, QStringList{file(QStringLiteral("qzvmailto1.eml"))});
    opener.result = false;  // a failure says nothing
    click(button(QStringLiteral("Command9")));
    EXPECT_TRUE(messages.shown.empty());

    QTest::mouseClick(control<platform::PictureBox>(WindowId::Form1, QStringLiteral("Picture1")),
                      Qt::LeftButton);
    EXPECT_TRUE(visible(WindowId::Form16));
    EXPECT_TRUE(visible(WindowId::Form1));
}

TEST_F(MainMenuTest, ExitWithoutUnsavedDataAsksOnceAndMarksTheEnd) {
    // The clock moves from 09:30:00 to 09:31:05, so the time in the marker below must be that of
    // the exit and not that of the start.
    clock.advance(65 * 1000);
    messages.answer(MsgResult::Yes);
    click(button(QStringLiteral("Command6")));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("終了します。　よろしいですか？"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("終了の確認"));
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(markerLine(), QStringLiteral("0,#2026-12-21 09:31:05#\r\n"));
    // The count also shows that the program was not ended twice on the way out.
    EXPECT_EQ(program.ended, 1);
}

TEST_F(MainMenuTest, ExitWithUnsavedDataCanGoToTheSaveWindow) {
    shell->state().run.EditingFlag = -1;
    // Set to -1 so that the 0 expected below shows that the exit put it back before the save
    // window opened.
    shell->state().run.OverwriteSaveFlag = -1;
    // No does not return to the menu here: it leads to the save window, and the second question
    // about ending is not asked.
    messages.answer(MsgResult::No);
    click(button(QStringLiteral("Command6")));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("編集中のデータがありますが、終了しますか？"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("編集中データの確認"));
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(shell->state().run.OverwriteSaveFlag, 0);
    EXPECT_FALSE(visible(WindowId::Form1));
    EXPECT_TRUE(visible(WindowId::SaveForm));
    EXPECT_EQ(program.ended, 0);
    // The run goes on, so the marker must still say so.
    EXPECT_TRUE(markerLine().startsWith(QStringLiteral("1,")));
}

TEST_F(MainMenuTest, CloseBoxTakesTheExitRoad) {
    shell->state().run.EditingFlag = -1;
    // With unsaved data two questions follow: Yes gives up the data, then No declines to end. The
    // menu stays open and nothing has ended.
    messages.answer(MsgResult::Yes);
    messages.answer(MsgResult::No);
    shell->window(WindowId::Form1).widget()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(visible(WindowId::Form1));
    EXPECT_EQ(program.ended, 0);

    // The same road again on the same menu, so the refused attempt must not have left anything
    // that blocks a second one. Both answers are now Yes.
    messages.answer(MsgResult::Yes);
    messages.answer(MsgResult::Yes);
    shell->window(WindowId::Form1).widget()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(program.ended, 1);
    EXPECT_TRUE(markerLine().startsWith(QStringLiteral("0,")));
}

TEST_F(MainMenuTest, CloseBoxWithUnsavedDataCanGoToTheSaveWindow) {
    shell->state().run.EditingFlag = -1;
    shell->state().run.OverwriteSaveFlag = -1;
    messages.answer(MsgResult::No);
    // close() returns false because the close event is refused. The menu disappears through the
    // change to the save window, not through the close box itself.
    EXPECT_FALSE(shell->window(WindowId::Form1).widget()->close());
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(shell->state().run.OverwriteSaveFlag, 0);
    EXPECT_FALSE(visible(WindowId::Form1));
    EXPECT_TRUE(visible(WindowId::SaveForm));
    EXPECT_EQ(program.ended, 0);
}

}  // namespace
}  // namespace app::testing

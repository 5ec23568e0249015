// The conditions print dialog Form15, opened from the conditions window's
// "印刷" and driven as a user does; the sheet lands on a recording printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "conditions/conditions_window.h"
#include "platform/print/fake_printers.h"
#include "platform/ui/controls.h"
#include "platform/ui/input_box.h"
#include "printing/conditions_print_dialog.h"
#include "record/record_file.h"
#include "tests/app/shell_fixture.h"
#include "tests/printing/print_dialog_fixture.h"

namespace printing {
namespace {

using app::WindowId;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// The tests share one path. openFromConditions() opens a sample and then Form15 from the
// conditions window Form4, the test fills in the name, the tick or the creep coefficient, and
// next() starts the print. Printing, questions and the wait for the transfer message run inside
// that click, so answers and timers must be set up before next(), and when it returns the dialog
// has closed. ctl() looks in Form15; controls of Form4 are reached through conditionsBox(),
// conditionsButton() or control().
class ConditionsPrintDialogTest : public ConditionsPrintTest {
protected:
    void next() { click(ctl<QAbstractButton>(QStringLiteral("Command1"))); }
};

TEST_F(ConditionsPrintDialogTest, OpensOverTheConditionsWindowInItsDesignState) {
    // Stored before the opening, because the dialog fills its box from the record when it loads.
    shell->record().supervisor.SupervisorName.store(QStringLiteral("  山田 太郎"));
    openFromConditions(QStringLiteral("SampleData1.cmf"));
    ASSERT_TRUE(visible(WindowId::Form15));
    EXPECT_TRUE(visible(WindowId::Form4));
    EXPECT_EQ(dialog().widget()->windowTitle(), QStringLiteral("アンカー条件印刷"));
    auto* note = ctl<QLabel>(QStringLiteral("Label1"));
    EXPECT_EQ(note->text(), QStringLiteral("印刷する用紙サイズはA4のみです。"));
    EXPECT_TRUE(note->styleSheet().contains(platform::StyleColor(platform::draw::kBlue)));
    auto* tick = ctl<QCheckBox>(QStringLiteral("Check1"));
    EXPECT_EQ(tick->text(), QStringLiteral("試験責任者名を印刷する。"));
    EXPECT_FALSE(tick->isChecked());
    EXPECT_EQ(ctl<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("責任者名："));
    auto* name = ctl<QLineEdit>(QStringLiteral("Text1"));
    // The blanks around the stored name are dropped, while the one inside it stays.
    EXPECT_EQ(name->text(), QStringLiteral("山田 太郎"));
    EXPECT_EQ(platform::AccessibleNameOf(name), QStringLiteral("責任者名："));  // read by its label
    // With the focus in the box and the whole name selected, typing replaces it.
    EXPECT_EQ(name->selectedText(), name->text());
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(ctl<QAbstractButton>(QStringLiteral("Command1"))->text(), QStringLiteral("次へ"));

    // Top edges level, centred over the conditions window.
    const auto& form4 = shell->window(WindowId::Form4);
    EXPECT_EQ(dialog().topTwips(), form4.topTwips());
    // The centres may differ by 15 twips, which is one pixel.
    EXPECT_NEAR(dialog().leftTwips() + dialog().widthTwips() / 2, form4.leftTwips() + form4.widthTwips() / 2,
                15);
    // A picture is saved just when this variable names a folder; the checks do not depend on it.
    const QByteArray folder = qgetenv("RILVANTO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        dialog().widget()->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/form15.png"));
    // There is no close box to leave by.
    dialog().widget()->close();
    EXPECT_TRUE(visible(WindowId::Form15));
}

TEST_F(ConditionsPrintDialogTest, NextStoresTheNamePrintsTheSheetAndClosesTwoSecondsAfterTheTransferMessage) {
    openFromConditions(QStringLiteral("SampleData1.cmf"));
    // A coefficient other than zero would bring up the yes/no question, and this test expects no
    // message box at the end.
    shell->record().analysis.CreepCoefficient.store(QStringLiteral("0.000"));  // no question
    ctl<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
    ctl<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral(" 試験責任者の名前がとても長い人です "));
    QString messageDuringWait;
    // Starts as true, so the check below fails if the timer never gets to look at the button.
    bool buttonEnabledDuringWait = true;
    const auto startMs = clock.monotonicMs();
    // Queued before next(), because the click does not return until the dialog has closed. The
    // timer fires when events are handled during the wait and sees the dialog as the user would
    // then.
    QTimer::singleShot(0, [&] {
        if (auto* notice = ctl<QLabel>(QStringLiteral("Label1"))) {
            messageDuringWait = notice->text();
            EXPECT_TRUE(notice->styleSheet().contains(platform::StyleColor(platform::draw::kRed)));
        }
        if (auto* button = ctl<QAbstractButton>(QStringLiteral("Command1")))
            buttonEnabledDuringWait = button->isEnabled();
    });
    next();

    // The record holds 16 characters: the leading blank and 15 of the name. The last two, "です",
    // and the closing blank are cut off.
    EXPECT_EQ(shell->record().supervisor.SupervisorName.toQString(),
              QStringLiteral(" 試験責任者の名前がとても長い人"));
    ASSERT_EQ(printers.dialogs, 1);
    const auto* job = printers.last();
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(job->ended());
    // The last text still ends in "です", so the sheet takes the name from the box and not from the
    // shortened record.
    for (const QString& text :
         {QStringLiteral("品質保証試験（多サイクル確認試験）"),
          QStringLiteral("工事件名： 県道三ツ森線道路改良工事"),
          QStringLiteral("： 第２工区　法面アンカー工"), QStringLiteral("アンカー孔番： No.3"),
          QStringLiteral("試 験 日： 2023年 10月 17日 "), QStringLiteral("弾性係数： 195.0 kN/㎜"),
          QStringLiteral("最大試験荷重：   440.0 kN"), QStringLiteral("【 計算結果 】"),
          QString(49, QLatin1Char(' ')) +
              QStringLiteral("試験責任者： 試験責任者の名前がとても長い人です")}) {
        EXPECT_NE(job->findText(text), nullptr) << text.toStdString();
    }
    // The results as the conditions window shows them.
    const conditions::ConditionsResultLabels shown = form4().resultLabels();
    // The expected value is read from the window's own label, so sheet and window are held to the
    // same result without a number written here.
    EXPECT_NE(job->findText(QStringLiteral("弾性理論値： ") + shown.results[0] + QStringLiteral(" ㎜    ")),
              nullptr);
    EXPECT_EQ(job->findText(QStringLiteral("【 計算結果 】"))->y1, 5000);

    EXPECT_EQ(messageDuringWait, QStringLiteral("プリンターへ印刷データ転送中！"));
    EXPECT_FALSE(buttonEnabledDuringWait);
    // The message stays for two seconds of the fixture's clock before the dialog closes.
    EXPECT_GE(clock.monotonicMs() - startMs, 2000);
    EXPECT_FALSE(shell->window(WindowId::Form15).isLoaded());
    EXPECT_TRUE(visible(WindowId::Form4));
    // The transfer notice is a label in the dialog, so it does not count as a message box.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ConditionsPrintDialogTest, ACreepCoefficientIsPrintedOnlyWhenTheUserSaysYes) {
    // Both answers run in one test, so the second round also shows that the dialog opens and
    // prints again after a finished job.
    for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        SCOPED_TRACE(answer == MsgResult::Yes ? "Yes" : "No");
        openFromConditions(QStringLiteral("SampleData1.cmf"));
        // Set after the dialog has opened: the coefficient is read when "次へ" is pressed.
        shell->record().analysis.CreepCoefficient.store(QStringLiteral("0.5678"));
        messages.shown.clear();
        // The answer must be waiting before next(), as the question comes up inside the click.
        messages.answer(answer);
        next();
        ASSERT_EQ(messages.shown.size(), 1u);
        const auto& question = messages.shown[0];
        EXPECT_EQ(question.text, QStringLiteral("クリープ係数を印刷しますか？"));
        EXPECT_EQ(question.title, QStringLiteral("クリープ係数の印刷"));
        EXPECT_EQ(question.buttons, MsgButtons::YesNo);
        EXPECT_EQ(question.icon, MsgIcon::Information);
        const auto* job = printers.last();
        ASSERT_NE(job, nullptr);
        EXPECT_TRUE(job->ended());
        // 0.5678 is rounded to three places, 0.568; cutting it off would give 0.567. With "No" the
        // sheet is still printed, just without this text.
        EXPECT_EQ(job->findText(QStringLiteral(" 《クリープ係数：0.568》")) != nullptr,
                  answer == MsgResult::Yes);
        EXPECT_FALSE(shell->window(WindowId::Form15).isLoaded());
    }
}

TEST_F(ConditionsPrintDialogTest, CancellingThePrintDialogKeepsTheNameAndTheNextOpeningStartsAfresh) {
    openFromConditions(QStringLiteral("SampleData1.cmf"));
    printers.cancel = true;
    ctl<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
    ctl<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("佐藤"));
    next();
    EXPECT_EQ(printers.dialogs, 1);
    // Cancelling ends before a printer is created, so there is no job to end or abort.
    EXPECT_TRUE(printers.printers.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(shell->window(WindowId::Form15).isLoaded());
    // The name is kept although nothing was printed. It is filled up to the record's 16
    // characters: two of the name and 14 blanks.
    EXPECT_EQ(shell->record().supervisor.SupervisorName.toQString(), QStringLiteral("佐藤              "));

    click(conditionsButton(QStringLiteral("Command5")));
    // The new dialog reads the name back without the filling blanks, while the tick returns to its
    // design state and the button can be pressed again.
    EXPECT_EQ(ctl<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("佐藤"));
    EXPECT_FALSE(ctl<QCheckBox>(QStringLiteral("Check1"))->isChecked());
    EXPECT_TRUE(ctl<QAbstractButton>(QStringLiteral("Command1"))->isEnabled());
}

TEST_F(ConditionsPrintDialogTest, EnterMovesToNextAndTypedTextSurvivesAVisitToTheConditionsWindow) {
    openFromConditions(QStringLiteral("SampleData1.cmf"));
    auto* name = ctl<QLineEdit>(QStringLiteral("Text1"));
    name->setFocus();
    name->setText(QStringLiteral("高橋"));
    // Enter in the box moves the focus to the button but does not press it, so no print dialog may
    // have opened.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), ctl<QAbstractButton>(QStringLiteral("Command1")));
    EXPECT_EQ(printers.dialogs, 0);

    shell->window(WindowId::Form4).activate();
    QCoreApplication::processEvents();
    shell->window(WindowId::Form15).activate();
    QCoreApplication::processEvents();
    // The typed name is not in the record yet, since "次へ" was not pressed. Coming back must
    // therefore leave the box alone instead of filling it again, and select its text.
    EXPECT_EQ(name->text(), QStringLiteral("高橋"));
    EXPECT_EQ(name->selectedText(), QStringLiteral("高橋"));
}

TEST_F(ConditionsPrintDialogTest, TheSheetPrintsTheConditionsAsTheWindowShowsThemAtNext) {
    openFromConditions(QStringLiteral("SampleData1.cmf"));
    // Changed in the conditions window after "印刷": a new maximum load and
    // gravity units.
    auto* maxLoad = conditionsBox(QStringLiteral("Text15"));
    // The dialog is already open here, so values copied at its opening would be out of date on the
    // sheet.
    maxLoad->setText(QStringLiteral("450"));
    click(control<QAbstractButton>(WindowId::Form4, QStringLiteral("Option3(1)")));
    // 450 kN is 45.89 tf, which the box shows as 45.9. These asserts make sure the window has
    // converted its values before the sheet is compared with them.
    ASSERT_EQ(maxLoad->text().trimmed(), QStringLiteral("45.9"));
    ASSERT_EQ(conditionsBox(QStringLiteral("Text10"))->text().trimmed(), QStringLiteral("1.988"));
    next();
    const auto* job = printers.last();
    ASSERT_NE(job, nullptr);
    // The sheet prints 45.90 and not 45.89: it formats the rounded value of the box with two
    // places and does not convert 450 kN again.
    EXPECT_NE(job->findText(QStringLiteral("最大試験荷重：   45.90 tf")), nullptr);
    EXPECT_NE(job->findText(QStringLiteral("弾性係数： 1.988 ")), nullptr);
    EXPECT_NE(job->findText(QStringLiteral("kgf/cm")), nullptr);
    EXPECT_EQ(shell->record().conditions.UnitSystem, 1);
}

TEST_F(ConditionsPrintDialogTest, APrinterThatCannotBeSetUpIsReportedAndTheJobAborted) {
    openFromConditions(QStringLiteral("SampleData1.cmf"));
    // The hook changes the recording printer before the job uses it, so that setting the page
    // orientation fails.
    printers.setUp = [](platform::draw::RecordingPrinter& printer) { printer.refuseOrientation = true; };
    // An empty coefficient counts as none. No question is asked, and the one answer prepared below
    // goes to the error message.
    shell->record().analysis.CreepCoefficient.store(QString());
    messages.answer(MsgResult::OK);
    const auto startMs = clock.monotonicMs();
    next();
    ASSERT_NE(printers.last(), nullptr);
    EXPECT_TRUE(printers.last()->aborted());
    // The page is set up before anything is drawn, so the aborted job holds no text.
    EXPECT_TRUE(printers.last()->texts().empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("指定した用紙のサイズがこのプリンターに見当たりません。"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("用紙サイズを確認して下さい。"));
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(printers.printing());
    EXPECT_FALSE(shell->window(WindowId::Form15).isLoaded());
    // The two-second wait belongs to a job that was sent; a failed one closes the dialog without
    // it.
    EXPECT_LT(clock.monotonicMs() - startMs, 2000);  // no transfer message, no wait
}

TEST_F(ConditionsPrintDialogTest, APrintCannotBeStartedAgainUntilTheDialogHasClosed) {
    openFromConditions(QStringLiteral("SampleData1.cmf"));
    shell->record().analysis.CreepCoefficient.store(QString());
    // Runs while the print dialog is open, when the first "次へ" has not finished yet.
    printers.whileOpen = [this] {
        // If a second print dialog did open, this hook would run again inside it; the guard stops
        // it from opening more and lets the count below report the failure.
        if (printers.dialogs > 1) return;
        // The conditions window's "印刷" shows the same dialog; its "次へ" does nothing.
        conditionsButton(QStringLiteral("Command5"))->click();
        ctl<QAbstractButton>(QStringLiteral("Command1"))->click();
        // Nor does a "次へ" while the transfer message waits, the job sent.
        QTimer::singleShot(0, [this] { dialog().Command1_Click(); });
    };
    // The timer calls Command1_Click() itself, because Qt ignores a click on a disabled button.
    // That way the handler's own refusal is tested, not just the greyed button.
    next();
    EXPECT_EQ(printers.dialogs, 1);
    // One printer with one page shows that none of the further attempts started a job.
    ASSERT_EQ(printers.printers.size(), 1u);
    EXPECT_TRUE(printers.last()->ended());
    EXPECT_EQ(printers.last()->pages(), 1);
    EXPECT_FALSE(shell->window(WindowId::Form15).isLoaded());
}

TEST_F(ConditionsPrintDialogTest, WithTheConditionsWindowLeftThereIsNothingToPrint) {
    openFromConditions(QStringLiteral("SampleData1.cmf"));
    // Leaving the conditions window closes Form4 but not the print dialog above it.
    click(conditionsButton(QStringLiteral("Command1")));  // 「完了」
    ASSERT_FALSE(shell->window(WindowId::Form4).isLoaded());
    ASSERT_TRUE(visible(WindowId::Form15));
    ctl<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("伊藤"));
    // With Form4 unloaded there are no conditions to print. The handler still stores the name and
    // closes the dialog, without a print dialog or a message.
    next();
    EXPECT_EQ(printers.dialogs, 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(shell->window(WindowId::Form15).isLoaded());
    // Trimmed because the record fills the name up with blanks.
    EXPECT_EQ(shell->record().supervisor.SupervisorName.toQString().trimmed(), QStringLiteral("伊藤"));
}

}  // namespace
}  // namespace printing

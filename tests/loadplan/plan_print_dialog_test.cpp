// The plan print dialog Form14, driven as a user does, over a plan window
// that shows the boxes the chart prints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "loadplan/plan_print_dialog.h"
#include "loadplan/plan_window.h"
#include "platform/print/fake_printers.h"
#include "platform/print/print_dialog.h"
#include "platform/ui/controls.h"
#include "record/record_file.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/tools.h"

namespace loadplan {
namespace {

using app::WindowId;
using platform::draw::DrawCall;

// The plan window as far as the print needs it: the boxes and labels the
// chart reads, and its redraw counting the calls.
class PlanWindowStandIn : public platform::Window, public PlanChartSource {
public:
    explicit PlanWindowStandIn(app::Shell& shell) : Window(shell.windowManager(), QStringLiteral("Form3")) {}
    int redraws = 0;

    // The texts are fixed and are not worked out from the record, so a print test can tell the two
    // sources apart: the captions, units and intervals come from here, the points of the diagram
    // from the stages.
    CycleChartBoxes ChartBoxes() const override {
        CycleChartBoxes boxes;
        boxes.unitBox = QStringLiteral("kN");
        boxes.totalTimeCaption = QStringLiteral("118.3 分");
        boxes.pointCountCaption = QStringLiteral("40");
        const QStringList virgin{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"),
                                 QStringLiteral("15")};
        // Four slots are filled and the rest stay as constructed. The printed line is expected to
        // end at 15, so unfilled slots must leave no trailing arrow.
        for (int n = 0; n < virgin.size(); ++n)
            boxes.virginReadingTimes[static_cast<std::size_t>(n)] = virgin[n];
        for (std::size_t n = 0; n < 3; ++n) boxes.reloadReadingTimes[n] = QString::number(2 * n);
        for (std::size_t n = 0; n < 2; ++n) boxes.unloadReadingTimes[n] = QString::number(3 * n);
        boxes.loadingSpeed = QStringLiteral("30.0");
        boxes.unloadingSpeed = QStringLiteral("60.0");
        return boxes;
    }
    // The count tells how the dialog left: 1 after a finished print, 0 after a cancelled print
    // dialog or a refused page.
    void RedrawScheduleDiagram() override { ++redraws; }

protected:
    // The top edge of 900 twips set here is what the opening test compares with the dialog's own
    // top.
    void build(QWidget&) override {
        resizeTwips(10200, 7485);
        moveTwips(1500, 900);
    }
};

class PlanPrintDialogTest : public app::testing::ShellTest {
protected:
    PlanPrintDialogTest() {
        // Form14 stays the real window; only Form3 is exchanged. The cast in plan() relies on this
        // registration.
        shell->registerWindow(WindowId::Form3,
                              [](app::Shell& s) { return std::make_unique<PlanWindowStandIn>(s); });
        auto& stages = shell->record().stages;
        stages.PointElapsedTime[0].store(QStringLiteral("0"));
        stages.PointLoad[0].store(QStringLiteral("30"));
        stages.PointKind[0].store(QStringLiteral("SJS"));
        stages.PointElapsedTime[1].store(QStringLiteral("118.3"));
        stages.PointLoad[1].store(QStringLiteral("300"));
        stages.PointKind[1].store(QStringLiteral("SJS"));
        stages.PointCount = 2;
        stages.TotalTestTime = 118.3f;
        stages.MaxLoad = 300;
        shell->record().plan.LoadUnitText.store(QStringLiteral("kN"));
        shell->showWindow(WindowId::Form3);
        shell->showWindow(WindowId::Form14);
        // Lets events posted by the two openings run, so that each test starts from a settled
        // dialog.
        QCoreApplication::processEvents();
    }

    // Also used after the dialog has closed: the form object and its stored title outlast the
    // unloaded window, unlike the controls that ctl() looks up.
    Form14& dialog() { return shell->windowAs<Form14>(WindowId::Form14); }
    PlanWindowStandIn& plan() { return shell->windowAs<PlanWindowStandIn>(WindowId::Form3); }
    template <class T>
    T* ctl(const QString& name) {
        return control<T>(WindowId::Form14, name);
    }
    // The click runs the whole print, including the wait under the notice, before it returns.
    // Anything that steers the print, such as a printer setting or a timer, has to be in place
    // before this call.
    void next() { click(ctl<QAbstractButton>(QStringLiteral("Command1"))); }
};

TEST_F(PlanPrintDialogTest, OpensWithItsDesignStateAtThePlanWindowsTopEdge) {
    ASSERT_TRUE(visible(WindowId::Form14));
    EXPECT_EQ(dialog().widget()->windowTitle(), QStringLiteral("荷重段階印刷"));
    EXPECT_EQ(ctl<QLabel>(QStringLiteral("Label1"))->text(),
              QStringLiteral("印刷する用紙サイズはA4のみです。"));
    EXPECT_EQ(ctl<QCheckBox>(QStringLiteral("Check1"))->text(),
              QStringLiteral("タイトルを入れる(文字数は無制限 ただし、用紙範囲内に限る)"));
    EXPECT_TRUE(ctl<QCheckBox>(QStringLiteral("Check1"))->isChecked());
    auto* title = ctl<QLineEdit>(QStringLiteral("Text1"));
    EXPECT_EQ(title->text(), QStringLiteral("荷重サイクル図"));
    EXPECT_EQ(ctl<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("↑タイトルを入力して下さい。"));
    EXPECT_EQ(ctl<QAbstractButton>(QStringLiteral("Command1"))->text(), QStringLiteral("次へ"));
    EXPECT_EQ(dialog().topTwips(), plan().topTwips());
    // The whole title is selected on opening, so the first typed character replaces it.
    EXPECT_EQ(title->selectedText(), title->text());
    // There is no close box to leave by.
    dialog().widget()->close();
    EXPECT_TRUE(visible(WindowId::Form14));
}

TEST_F(PlanPrintDialogTest, NextPrintsTheChartShowsTheNoticeForTwoSecondsAndCloses) {
    // The blanks at both ends are there to be trimmed: the stored and the printed title are both
    // expected without them, while the blank inside stays.
    ctl<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("  A-1 荷重サイクル図 "));
    QString noticeDuringWait;
    bool buttonEnabledDuringWait = true;
    const auto startMs = clock.monotonicMs();
    // The timer is queued before the click and fires when the dialog's wait handles events. That
    // is the moment to look, since the controls are gone once next() returns. Should it not fire
    // in time, the text stays empty and the flag true, and both checks further down fail.
    QTimer::singleShot(0, [&] {
        if (auto* notice = ctl<QLabel>(QStringLiteral("Label1"))) {
            noticeDuringWait = notice->text();
            EXPECT_TRUE(notice->styleSheet().contains(platform::StyleColor(platform::draw::kRed)));
        }
        if (auto* button = ctl<QAbstractButton>(QStringLiteral("Command1")))
            buttonEnabledDuringWait = button->isEnabled();
    });
    next();

    EXPECT_EQ(dialog().CycleChartTitle(), QStringLiteral("A-1 荷重サイクル図"));
    // One click brings up the print dialog once. The assertions here stop the test before a null
    // job or text would be used.
    ASSERT_EQ(printers.dialogs, 1);
    const auto* job = printers.last();
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(job->ended());
    ASSERT_NE(job->findText(QStringLiteral("A-1 荷重サイクル図")), nullptr);
    // The load label joins the value with one decimal and the unit: a load of 300 with unit kN
    // reads "300.0kN".
    EXPECT_NE(job->findText(QStringLiteral("300.0kN")), nullptr);
    EXPECT_NE(job->findText(QStringLiteral("総計測時間 : 118.3 分")), nullptr);
    EXPECT_NE(job->findText(QStringLiteral("総計測回数 : 40 回")), nullptr);
    EXPECT_NE(job->findText(QStringLiteral("新規荷重計測間隔 : 0 → 1 → 5 → 15 (分後)")), nullptr);
    EXPECT_NE(job->findText(QStringLiteral("増加時履歴荷重計測間隔 : 0 → 2 → 4 (分後)")), nullptr);
    EXPECT_NE(job->findText(QStringLiteral("除荷時履歴荷重計測間隔 : 0 → 3 (分後)")), nullptr);
    EXPECT_NE(job->findText(QStringLiteral("(除荷時) : 60.0 (荷重/分)")), nullptr);

    EXPECT_EQ(noticeDuringWait, QStringLiteral("プリンターへ印刷データ転送中！"));
    EXPECT_FALSE(buttonEnabledDuringWait);
    // Measured on the fixture's clock from before the click, so the time covers the print and the
    // notice together; at least 2000 ms must have passed on it.
    EXPECT_GE(clock.monotonicMs() - startMs, 2000);
    EXPECT_FALSE(shell->window(WindowId::Form14).isLoaded());
    EXPECT_EQ(plan().redraws, 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PlanPrintDialogTest, CancellingThePrintDialogClosesWithoutPrintingAndTheNextOpeningShowsTheDefaults) {
    // Makes the faked print dialog answer with a cancel. It is still counted as shown, but no
    // printer comes out of it, hence the empty list below.
    printers.cancel = true;
    ctl<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("計画書"));
    ctl<QCheckBox>(QStringLiteral("Check1"))->setChecked(false);
    next();
    EXPECT_EQ(printers.dialogs, 1);
    EXPECT_TRUE(printers.printers.empty());
    EXPECT_FALSE(shell->window(WindowId::Form14).isLoaded());
    EXPECT_EQ(dialog().CycleChartTitle(), QStringLiteral("計画書"));  // stored all the same
    EXPECT_EQ(plan().redraws, 0);
    EXPECT_TRUE(messages.shown.empty());

    // Opening again starts from the design state: neither the typed title nor the cleared tick
    // carries over, although the title itself remains stored.
    shell->showWindow(WindowId::Form14);
    EXPECT_EQ(ctl<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("荷重サイクル図"));
    EXPECT_TRUE(ctl<QCheckBox>(QStringLiteral("Check1"))->isChecked());
}

TEST_F(PlanPrintDialogTest, TheTickBoxDecidesWhetherTheTitleIsPrinted) {
    // Only blanks, which trim to an empty title while the box is still ticked.
    ctl<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("   "));
    next();
    ASSERT_NE(printers.last(), nullptr);
    EXPECT_EQ(dialog().CycleChartTitle(), QString());
    // The title is recognised by its 14-point font. Either no text of that size or an empty one
    // satisfies the check.
    for (const DrawCall& call : printers.last()->texts()) {
        if (call.font.points == 14) {
            EXPECT_TRUE(call.text.isEmpty());
        }
    }

    // The first print closed the dialog, so it has to be opened again for the second case.
    shell->showWindow(WindowId::Form14);
    ctl<QCheckBox>(QStringLiteral("Check1"))->setChecked(false);
    next();
    // Each print adds its own printer to the list, so last() now means the second job and no
    // longer the one with the blank title.
    ASSERT_EQ(printers.printers.size(), 2u);
    // Clearing the tick affects the print only: the default title is stored but does not appear on
    // the page.
    EXPECT_EQ(dialog().CycleChartTitle(), QStringLiteral("荷重サイクル図"));
    EXPECT_EQ(printers.last()->findText(QStringLiteral("荷重サイクル図")), nullptr);
}

TEST_F(PlanPrintDialogTest, APrinterThatRefusesThePageClosesTheDialogWithoutANotice) {
    // The hook adjusts the recording printer for the coming job, here to refuse the page
    // orientation.
    printers.setUp = [](platform::draw::RecordingPrinter& printer) { printer.refuseOrientation = true; };
    const auto startMs = clock.monotonicMs();
    next();
    ASSERT_NE(printers.last(), nullptr);
    // A refused page ends in an abort, not in a normal end, and leaves no job open.
    EXPECT_TRUE(printers.last()->aborted());
    EXPECT_FALSE(printers.printing());
    EXPECT_FALSE(shell->window(WindowId::Form14).isLoaded());
    EXPECT_LT(clock.monotonicMs() - startMs, 2000);  // no notice, no wait
    EXPECT_EQ(plan().redraws, 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PlanPrintDialogTest, AJobThatCannotBeCompletedIsNotAnnouncedAsTransferred) {
    // Here the page is accepted and the job runs to its end, but ending it reports failure. So
    // ended() is true, unlike the refused page, and still no notice may follow.
    printers.setUp = [](platform::draw::RecordingPrinter& printer) { printer.endResult = false; };
    const auto startMs = clock.monotonicMs();
    next();
    ASSERT_NE(printers.last(), nullptr);
    EXPECT_TRUE(printers.last()->ended());
    EXPECT_FALSE(printers.printing());
    EXPECT_FALSE(shell->window(WindowId::Form14).isLoaded());
    EXPECT_LT(clock.monotonicMs() - startMs, 2000);  // no notice, no wait
    EXPECT_TRUE(messages.shown.empty());
}

// The whole road from the plan window: "簡易印刷する" stores the plan and opens
// the dialog, "次へ" prints the plan window's boxes and labels as shown.
class PlanWindowPrintTest : public app::testing::ShellTest {
protected:
    // The argument lets a derived test put its own doubles in place of the usual ones; by default
    // nothing is exchanged.
    explicit PlanWindowPrintTest(app::testing::OwnDoubles own = {}) : ShellTest(own) {
        auto& plan = shell->record().plan;
        const char16_t* levels[] = {u"30", u"100", u"200", u"300"};
        const char16_t* times[] = {u"0", u"1", u"5", u"15"};
        // One pass fills four levels and the four reading times of interval row 0. The other rows
        // are left alone.
        for (std::size_t k = 0; k < 4; ++k) {
            plan.LevelLoads[k].store(std::u16string_view(levels[k]));
            plan.LevelReadingTimes[0][k].store(std::u16string_view(times[k]));
        }
        const char16_t* reload[] = {u"0", u"2", u"4"};
        for (std::size_t n = 0; n < 3; ++n) plan.ReloadReadingTimes[n].store(std::u16string_view(reload[n]));
        plan.UnloadReadingTimes[0].store(QStringLiteral("0"));
        plan.UnloadReadingTimes[1].store(QStringLiteral("3"));
        plan.LoadingSpeed.store(QStringLiteral("30.0"));
        plan.UnloadingSpeed.store(QStringLiteral("60.0"));
        plan.LoadUnitText.store(QStringLiteral("kN"));
    }
};

TEST_F(PlanWindowPrintTest, PrintsThePlanAsThePlanWindowShowsIt) {
    shell->showWindow(WindowId::Form3);
    QCoreApplication::processEvents();
    click(control<QAbstractButton>(WindowId::Form3, QStringLiteral("Command10")));
    ASSERT_TRUE(visible(WindowId::Form14));
    EXPECT_EQ(shell->record().plan.LevelLoads[3].toQString().trimmed(),
              QStringLiteral("300"));  // the plan store ran
    control<QLineEdit>(WindowId::Form14, QStringLiteral("Text1"))->setText(QStringLiteral("計画 A"));
    click(control<QAbstractButton>(WindowId::Form14, QStringLiteral("Command1")));

    const auto* job = printers.last();
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(job->ended());
    for (const QString& text : {QStringLiteral("計画 A"), QStringLiteral("30.0kN"), QStringLiteral("300.0kN"),
                                QStringLiteral("総計測時間 : 118.3 分"), QStringLiteral("総計測回数 : 40 回"),
                                QStringLiteral("新規荷重計測間隔 : 0 → 1 → 5 → 15 (分後)"),
                                QStringLiteral("増加時履歴荷重計測間隔 : 0 → 2 → 4 (分後)"),
                                QStringLiteral("除荷時履歴荷重計測間隔 : 0 → 3 (分後)"),
                                QStringLiteral("荷重速度(増加時) : 30.0 (荷重/分)"),
                                QStringLiteral("(除荷時) : 60.0 (荷重/分)"), QStringLiteral("(kN)")}) {
        EXPECT_NE(job->findText(text), nullptr) << text.toStdString();
    }
    // As many circles as the reading count printed above, 40.
    EXPECT_EQ(job->circles().size(), 40u);
    // The title typed in the dialog finds its way back into the plan window's state.
    EXPECT_EQ(shell->windowAs<Form3>(WindowId::Form3).planState().CycleChartTitle, QStringLiteral("計画 A"));
    EXPECT_FALSE(shell->window(WindowId::Form14).isLoaded());
    EXPECT_TRUE(visible(WindowId::Form3));
}

// The same road through the system's print dialog.
class PlanWindowPdfTest : protected app::testing::SystemPrintDialog, public PlanWindowPrintTest {
protected:
    // SystemPrintDialog is the first base, so system is already constructed when its address is
    // passed on, and it is destroyed after the shell fixture. Swapping the bases would break this.
    PlanWindowPdfTest() : PlanWindowPrintTest({.printers = &system}) {}
};

// A shipped sample printed through the system's print dialog into a PDF
// file: the chart lands on one A4 landscape page, the diagram frame 1500
// twips inside the printable area.
TEST_F(PlanWindowPdfTest, ASamplePlanPrintsToAPdfFileThroughThePrintDialog) {
    const QString pdftotext = rilvanto_tests::PopplerTool("pdftotext");
    const QString pdfinfo = rilvanto_tests::PopplerTool("pdfinfo");
    // Without both tools the test ends here, with nothing printed or checked.
    if (pdftotext.isEmpty() || pdfinfo.isEmpty()) return;
    // Replaces the four-level plan of the base fixture, so the values expected below, such as 70
    // readings and 440.0kN, belong to the sample.
    ASSERT_TRUE(record::ReadTestRecord(shell->record(), file(QStringLiteral("SampleData1.cmf"))));
    QTemporaryDir out;
    const QString pdf = out.path() + QStringLiteral("/chart.pdf");
    system.setOutputFile(pdf);
    shell->showWindow(WindowId::Form3);
    QCoreApplication::processEvents();
    click(control<QAbstractButton>(WindowId::Form3, QStringLiteral("Command10")));
    // The click below blocks inside the modal print dialog. This timer has to be queued first: it
    // fires in the dialog's own event loop and accepts it, otherwise the click would not return.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->accept();
    });
    click(control<QAbstractButton>(WindowId::Form14, QStringLiteral("Command1")));
    EXPECT_FALSE(shell->window(WindowId::Form14).isLoaded());
    EXPECT_FALSE(system.printing());
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_TRUE(QFileInfo::exists(pdf));

    // Waits up to 20 seconds and returns what the tool wrote to standard output. A tool that fails
    // to start yields an empty text, which the checks then report.
    auto run = [](const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        process.waitForFinished(20000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QString info = run(pdfinfo, {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595 pts (A4)"))) << info.toStdString();
    const QString text = run(pdftotext, {pdf, QStringLiteral("-")});
    for (const QString& expected :
         {QStringLiteral("荷重サイクル図"), QStringLiteral("総計測回数 : 70 回"),
          QStringLiteral("荷重速度(増加時) : 44.0 (荷重/分)"), QStringLiteral("440.0kN"),
          QStringLiteral("(分)"), QStringLiteral("(kN)")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    // "総計測時間" stands at (500, 500) from the origin: 0.25 inch of margin,
    // 1500 twips of offset and 500, i.e. 118 points from the page's corner.
    const QString boxes = run(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Captures the left and top edge of the word; the part up to the closing bracket skips its
    // remaining attributes.
    const QRegularExpressionMatch word =
        QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>総計測時間<"))
            .match(boxes);
    ASSERT_TRUE(word.hasMatch()) << boxes.toStdString();
    // In points: 0.25 inch is 18, and 1500 + 500 = 2000 twips at 20 to the point are 100, together
    // 118. The tolerance of 0.1 equals two twips.
    EXPECT_NEAR(word.captured(1).toDouble(), 118, 0.1);
    EXPECT_NEAR(word.captured(2).toDouble(), 118, 0.1);
}

}  // namespace
}  // namespace loadplan

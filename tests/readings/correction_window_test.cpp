// The correction window as the engineer uses it beside the graph: placement
// and opening defaults, the refusal without the averages window, the step of
// the selected reading into the stored readings, the press-and-hold repeat
// and the point navigation.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "averages_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/up_down.h"
#include "readings/correction_window.h"

namespace readings::averages_testing {
namespace {

using app::WindowId;
using platform::draw::DrawCall;

using platform::draw::kBlue;

class CorrectionWindowTest : public AveragesTest {
protected:
    CorrectionWindowTest() {
        setUpTest(2, 0, {{u"1.00"_s, u"3.00"_s}, {u"12.30"_s, u"12.30"_s}, {u"4.00"_s, u"6.00"_s}});
    }
    // The graph window shows a graph kind and opens the correction window.
    Form11& openCorrection(int kind) {
        openGraph();
        graphWindow().moveTwips(3000, 1500);
        graphWindow().resizeTwips(9000, 7000);
        graphWindow().selector = kind;
        shell->showWindow(WindowId::Form11);
        QCoreApplication::processEvents();
        return shell->windowAs<Form11>(WindowId::Form11);
    }
    QString label(int i) {
        return control<QLabel>(WindowId::Form11, QStringLiteral("Label2(%1)").arg(i))->text();
    }
    QLineEdit* stepBox() { return control<QLineEdit>(WindowId::Form11, u"Text1"_s); }
    QString head0(int row) {
        return shell->state().averages.HeadAverage[0][std::size_t(row)].toQString().trimmed();
    }
    std::vector<DrawCall> blueLines() {
        std::vector<DrawCall> lines;
        for (const auto& line : graphWindow().canvas.lines())
            if (line.pen.color == kBlue) lines.push_back(line);
        return lines;
    }
};

TEST_F(CorrectionWindowTest, OpensBesideTheGraphWithTheDefaultsOfTheGraphShown) {
    openAverages();
    auto& form = openCorrection(0);
    EXPECT_EQ(form.widget()->windowTitle(), u"変位補正"_s);
    EXPECT_EQ(form.topTwips(), graphWindow().topTwips());
    EXPECT_EQ(form.leftTwips(),
              graphWindow().leftTwips() + graphWindow().widthTwips() / 2 + form.widthTwips() / 2);
    EXPECT_EQ(stepBox()->text(), u"0.50"_s);
    EXPECT_TRUE(control<platform::OptionButton>(WindowId::Form11, u"Option1(0)"_s)->isChecked());
    EXPECT_EQ((QStringList{label(0), label(1), label(2)}), (QStringList{u"10"_s, u"2.00"_s, u"新規荷重"_s}));
    // The view on the overlay: three circles and the blue cross-hair.
    EXPECT_EQ(graphWindow().canvas.layer(), platform::draw::Layer::Overlay);
    EXPECT_EQ(graphWindow().canvas.callsOf(DrawCall::Kind::Circle).size(), 3u);
    EXPECT_EQ(blueLines().size(), 2u);

    shell->window(WindowId::Form11).close();
    openCorrection(7);
    EXPECT_EQ(stepBox()->text(), u"0.01"_s);
    EXPECT_TRUE(control<platform::OptionButton>(WindowId::Form11, u"Option1(1)"_s)->isChecked());
}

TEST_F(CorrectionWindowTest, WithoutTheAveragesWindowAStepSendsTheEngineerToOpenIt) {
    auto& form = openCorrection(0);
    shell->state().graph.SelectedReading = 3;
    shell->window(WindowId::Form6).hide();
    const std::size_t drawn = graphWindow().canvas.calls().size();
    messages.answer(platform::MsgResult::OK);
    form.UpDown1_DownClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, u"平均値編集ウィンドウを開いておいて下さい。"_s);
    EXPECT_EQ(messages.shown[0].text,
              u"先に個別変位データ編集の 【平均値で編集する】ボタンを押して\r\n"
              u"平均値編集ウィンドウを開いておいて下さい。"_s);
    EXPECT_EQ(messages.shown[0].icon, platform::MsgIcon::None);
    EXPECT_EQ(beeper.count, 0);
    EXPECT_EQ(shell->state().graph.SelectedReading, 1);
    EXPECT_TRUE(visible(WindowId::Form6));
    EXPECT_NEAR(shell->window(WindowId::Form6).leftTwips(), 100, platform::kTwipsPerPixel);
    EXPECT_EQ(graphWindow().canvas.calls().size(), drawn);
    // The navigation refuses alike.
    messages.answer(platform::MsgResult::OK);
    form.UpDown2_UpClick();
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(shell->state().graph.SelectedReading, 1);
}

TEST_F(CorrectionWindowTest, AStepMovesThePointAtOnceAndTheFinishStoresItInTheReadings) {
    openAverages();
    auto& form = openCorrection(0);
    shell->state().graph.SelectedReading = 1;
    form.UpDown1_DownClick();
    EXPECT_EQ(averagesGrid().TextMatrix(1, 4), u"1.50"_s);
    EXPECT_EQ(head0(1), u"1.50"_s);
    EXPECT_EQ(label(1), u"1.50"_s);
    // The cross-hair's horizontal line lies where 1.50 lies (downwards).
    const double plotHeight = graphWindow().canvas.heightTwips() - 400;
    EXPECT_DOUBLE_EQ(blueLines().back().y1, 200 + 1.5 * plotHeight / 100);
    // A redraw of the graph keeps the corrected value.
    graphWindow().RedrawGraph();
    EXPECT_EQ(head0(1), u"1.50"_s);
    EXPECT_EQ(readingCells(1), (QStringList{u"0.75"_s, u"2.25"_s}));
    click(control<QPushButton>(WindowId::Form8, u"Command4"_s));
    EXPECT_EQ(stored(1), (QStringList{u"0.75"_s, u"2.25"_s}));
    EXPECT_EQ(stored(2), (QStringList{u"12.30"_s, u"12.30"_s}));
}

TEST_F(CorrectionWindowTest, AStepWithNowhereToGoDoesNothing) {
    openAverages();
    auto& form = openCorrection(7);  // the reaction view without reaction gauges
    form.UpDown1_UpClick();
    shell->state().graph.SelectedReading = 900;
    graphWindow().selector = 0;
    form.UpDown1_UpClick();
    EXPECT_EQ(head0(1), u"2.00"_s);
    EXPECT_EQ(averagesGrid().TextMatrix(1, 4), u"2.00"_s);
}

TEST_F(CorrectionWindowTest, AStepItsFieldOrItsRowCannotHoldLeavesThePointWithABeep) {
    openAverages();
    openCorrection(0);
    shell->state().graph.SelectedReading = 1;
    auto* updown = control<platform::UpDown>(WindowId::Form11, u"UpDown1"_s);
    const std::size_t drawn = graphWindow().canvas.calls().size();
    // Too wide for the field, or beyond a double: refused alike.
    const QString steps[] = {u"1e300"_s, u"-99999999"_s, u"1e309"_s, u"-1e309"_s, QString(400, u'9')};
    for (const QString& step : steps) {
        stepBox()->selectAll();
        QTest::keyClicks(stepBox(), step);
        click(updown->downButton());
    }
    // An average its field holds but its row cannot: 99999999 over the
    // readings 1.00 and 3.00 would put 149999997 into the second gauge.
    stepBox()->setText(u"-99999997"_s);
    click(updown->downButton());
    EXPECT_EQ(beeper.count, 6);
    EXPECT_EQ(averagesGrid().TextMatrix(1, 4), u"2.00"_s);
    EXPECT_EQ(head0(1), u"2.00"_s);
    EXPECT_EQ(label(1), u"2.00"_s);
    EXPECT_EQ(graphWindow().canvas.calls().size(), drawn);
    // A value that fits keeps the decimals its field holds: the cell, the
    // label and the readings the finish stores show what is stored.
    stepBox()->setText(u"-123454.789"_s);
    click(updown->downButton());
    EXPECT_EQ(beeper.count, 6);
    EXPECT_EQ(averagesGrid().TextMatrix(1, 4), u"123456.8"_s);
    EXPECT_EQ(head0(1), u"123456.8"_s);
    EXPECT_EQ(label(1), u"123456.8"_s);
    click(control<QPushButton>(WindowId::Form8, u"Command4"_s));
    EXPECT_EQ(stored(1), (QStringList{u"61728.40"_s, u"185185.2"_s}));
    EXPECT_EQ(readingCells(1), stored(1));
}

TEST_F(CorrectionWindowTest, AClickOfAnArrowStepsOnce) {
    openAverages();
    openCorrection(0);
    shell->state().graph.SelectedReading = 2;
    auto* updown = control<platform::UpDown>(WindowId::Form11, u"UpDown1"_s);
    click(updown->upButton());
    EXPECT_EQ(head0(2), u"12.80"_s);
    // Press and release waiting together, as a quick click on a busy program.
    quickClick(updown->downButton());
    EXPECT_EQ(head0(2), u"12.30"_s);
    // An 80 ms click: still one step, and nothing more afterwards.
    QTest::mousePress(updown->upButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    clock.advance(80);
    QTest::mouseRelease(updown->upButton(), Qt::LeftButton);
    clock.advance(5000);
    EXPECT_EQ(head0(2), u"12.80"_s);
    EXPECT_EQ(averagesGrid().TextMatrix(2, 4), u"12.80"_s);
    EXPECT_EQ(shell->state().holdRepeat.AutoRepeatUp, 0);
}

TEST_F(CorrectionWindowTest, HoldingAnArrowRepeatsAfterADelayAtTheRateOfHOrL) {
    openAverages();
    openCorrection(1);
    shell->state().graph.SelectedReading = 2;
    stepBox()->setText(u"0.10"_s);
    auto* updown = control<platform::UpDown>(WindowId::Form11, u"UpDown1"_s);
    // Held for one second on the test clock: the press's step, then from
    // 400 ms on one step every 50 ms with "H", every 250 ms with "L".
    auto holdFor = [&](QAbstractButton* arrow, int ms) {
        QTest::mousePress(arrow, Qt::LeftButton);
        QCoreApplication::processEvents();
        clock.advance(ms);
        QTest::mouseRelease(arrow, Qt::LeftButton);
        clock.advance(5000);
    };
    holdFor(updown->upButton(), 1000);
    EXPECT_EQ(head0(2), u"13.70"_s);  // 12.30 + 14 × 0.10
    control<platform::OptionButton>(WindowId::Form11, u"Option1(1)"_s)->setValue(true);
    holdFor(updown->downButton(), 1000);
    EXPECT_EQ(head0(2), u"13.30"_s);  // 4 steps down
    EXPECT_EQ(shell->state().holdRepeat.AutoRepeatDown, 0);
}

TEST_F(CorrectionWindowTest, AHoldEndsWithTheSharedReleaseOrTheWindow) {
    openAverages();
    openCorrection(0);
    shell->state().graph.SelectedReading = 2;
    auto& form = shell->windowAs<Form11>(WindowId::Form11);
    auto& flags = shell->state().holdRepeat;
    // The friction-loss window's release clears the flags both share.
    form.UpDown1_MouseDown(100);  // the upper half
    EXPECT_EQ(flags.AutoRepeatUp, -1);
    clock.advance(450);
    flags.AutoRepeatUp = 0;
    clock.advance(2000);
    EXPECT_EQ(head0(2), u"13.80"_s);  // 0, 400 and 450 ms
    // Closing the window during a hold of the lower half ends it and leaves
    // no flag set.
    form.UpDown1_MouseDown(700);
    clock.advance(420);
    shell->window(WindowId::Form11).close();
    clock.advance(2000);
    EXPECT_EQ(head0(2), u"12.80"_s);
    EXPECT_EQ(flags.AutoRepeatDown, 0);
}

TEST_F(CorrectionWindowTest, AGraphChosenWhileTheViewIsDrawnKeepsTheCanvasToItself) {
    openAverages();
    auto& form = openCorrection(1);
    shell->state().graph.SelectedReading = 2;
    // The step's redraw lets events through, and among them the choice of
    // the elastic and plastic graph, drawn at once.
    QTimer::singleShot(0, [this] {
        graphWindow().selector = 2;
        graphWindow().DrawGraph(2, false);
        graphWindow().canvas.forget();  // what comes after the new graph
    });
    form.UpDown1_UpClick();
    EXPECT_EQ(head0(2), u"12.80"_s);
    EXPECT_TRUE(graphWindow().canvas.callsOf(DrawCall::Kind::Circle).empty());
    EXPECT_TRUE(blueLines().empty());
}

TEST_F(CorrectionWindowTest, PointStepsWrapAndRedrawTheGraphShown) {
    openAverages();
    auto& form = openCorrection(1);
    shell->state().graph.SelectedReading = 3;
    form.UpDown2_UpClick();
    EXPECT_EQ(shell->state().graph.SelectedReading, 1);
    form.UpDown2_DownClick();
    EXPECT_EQ(shell->state().graph.SelectedReading, 3);
    EXPECT_EQ(graphWindow().drawn, (QStringList{u"1r"_s, u"1r"_s}));
    EXPECT_EQ((QStringList{label(0), label(1), label(2)}), (QStringList{u"30"_s, u"5.00"_s, u"塑性荷重"_s}));
    // The cross-hair stands at the third point's time, 2 minutes.
    const double plotWidth = graphWindow().canvas.widthTwips() - 650;
    EXPECT_DOUBLE_EQ(blueLines().back().x1, 400);  // the horizontal line starts at the left edge
    EXPECT_DOUBLE_EQ(blueLines()[blueLines().size() - 2].x1, 400 + 2 * plotWidth / 100);
}

}  // namespace
}  // namespace readings::averages_testing

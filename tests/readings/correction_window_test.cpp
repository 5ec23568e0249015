// The correction window as the engineer uses it beside the graph: placement
// and opening defaults, the refusal without the averages window, the step of
// the selected reading into the stored readings, the press-and-hold repeat
// and the point navigation.
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "averages_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/up_down.h"
#include "readings/correction_window.h"

namespace readings::averages_testing {
namespace {

using app::WindowId;
using platform::draw::DrawCall;

constexpr platform::draw::ColorValue kBlue = platform::draw::Rgb(0, 0, 255);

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
    QString label(int i) { return control<QLabel>(WindowId::Form11, QStringLiteral("Label2(%1)").arg(i))->text(); }
    QLineEdit* stepBox() { return control<QLineEdit>(WindowId::Form11, u"Text1"_s); }
    QString head0(int row) { return shell->state().averages.HeadAverage[0][std::size_t(row)].toQString().trimmed(); }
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
    EXPECT_EQ(form.leftTwips(), graphWindow().leftTwips() + graphWindow().widthTwips() / 2 + form.widthTwips() / 2);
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
    EXPECT_EQ(messages.shown[0].text, u"先に個別変位データ編集の 【平均値で編集する】ボタンを押して\r\n"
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

TEST_F(CorrectionWindowTest, HoldingAHalfRepeatsItsStepUntilTheMouseIsReleased) {
    openAverages();
    auto& form = openCorrection(1);
    shell->state().graph.SelectedReading = 2;
    stepBox()->setText(u"0.10"_s);
    auto release = shell->services().clock.createTimer();
    release->setInterval(200);
    release->onTimer = [&] {
        release->setEnabled(false);
        form.UpDown1_MouseUp();
    };
    release->setEnabled(true);
    form.UpDown1_MouseDown(100);  // the upper half
    const double moved = platform::LeadingNumber(head0(2)) - 12.30;
    EXPECT_GE(moved, 0.1 - 1e-9);
    EXPECT_NEAR(moved * 10, std::round(moved * 10), 1e-6);
    EXPECT_EQ(shell->state().holdRepeat.AutoRepeatUp, 0);
    // A press on the lower half with "L" waits 10,000 turns before its first
    // step; closing the window ends the loop.
    control<platform::OptionButton>(WindowId::Form11, u"Option1(1)"_s)->setValue(true);
    release->onTimer = [&] {
        release->setEnabled(false);
        shell->window(WindowId::Form11).close();
    };
    release->setEnabled(true);
    const QString before = head0(2);
    form.UpDown1_MouseDown(700);
    EXPECT_EQ(head0(2), before);
    EXPECT_FALSE(shell->window(WindowId::Form11).isLoaded());
    // The cut-short hold is released in the flags the friction-loss window
    // shares.
    EXPECT_EQ(shell->state().holdRepeat.AutoRepeatDown, 0);
}

TEST_F(CorrectionWindowTest, AMousePressOnTheLowerArrowRepeatsUntilItsRelease) {
    openAverages();
    openCorrection(0);
    shell->state().graph.SelectedReading = 2;
    auto* updown = control<platform::UpDown>(WindowId::Form11, u"UpDown1"_s);
    QWidget* lower = updown->downButton();
    auto release = shell->services().clock.createTimer();
    release->setInterval(300);
    release->onTimer = [&] {
        release->setEnabled(false);
        QTest::mouseRelease(lower, Qt::LeftButton);
    };
    release->setEnabled(true);
    QTest::mousePress(lower, Qt::LeftButton);
    QCoreApplication::processEvents();  // the repeat runs here until the release
    EXPECT_EQ(shell->state().holdRepeat.AutoRepeatDown, 0);
    const double moved = 12.30 - platform::LeadingNumber(head0(2));
    EXPECT_GE(moved, 2 * 0.5 - 1e-9);  // the repeated steps and the button's own click
    EXPECT_EQ(averagesGrid().TextMatrix(2, 4), head0(2));
}

TEST_F(CorrectionWindowTest, AQuickClickOfAnArrowStepsOnceAndStartsNoRepeat) {
    openAverages();
    openCorrection(0);
    shell->state().graph.SelectedReading = 2;
    auto* updown = control<platform::UpDown>(WindowId::Form11, u"UpDown1"_s);
    // Press and release arrive together; a repeat started after the release
    // would run on until something cleared its flag (here a guard later on).
    auto guard = shell->services().clock.createTimer();
    guard->setInterval(1000);
    guard->onTimer = [&] {
        guard->setEnabled(false);
        shell->windowAs<Form11>(WindowId::Form11).UpDown1_MouseUp();
    };
    guard->setEnabled(true);
    click(updown->upButton());
    QCoreApplication::processEvents();
    guard->setEnabled(false);
    EXPECT_EQ(head0(2), u"12.80"_s);
    EXPECT_EQ(shell->state().holdRepeat.AutoRepeatUp, 0);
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

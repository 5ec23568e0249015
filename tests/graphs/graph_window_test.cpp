// The graph window as a user meets it: opened over the readings, redrawn
// from the grid, scales automatic or from the boxes, kinds selected, the
// axis questions answered, the window resized and closed.
#include <QFile>
#include <QMouseEvent>

#include "graph_window_fixture.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"

namespace graphs::testing {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

class Form7Test : public GraphWindowTest {
protected:
    // Eight points, two head gauges, one reaction gauge, readings r × 2,
    // r × 2 + 2 and r.
    void sampleReadings() {
        makeTest(8, 2, 1);
        for (int r = 1; r <= 8; ++r) {
            setReading(r, 0, QString::number(r * 2));
            setReading(r, 1, QString::number(r * 2 + 2));
            setReading(r, 2, QString::number(r));
        }
    }
    // A test saved with manual scales: every slot holds its box's design
    // text.
    void storeDesignScales() {
        MemoryScaleBoxes design;
        StoreAllBoxes(design, shell->record().scales);
        shell->record().scales.GraphScaleMode = 2;
    }
    void manualScales() {
        storeDesignScales();
        open();
    }
    // The time axes of the time–load and time–displacement graphs agree, so
    // that a selection asks no time question.
    void agreeTimeAxes() {
        form().setScaleBoxText(5, u"100"_s);
        form().setScaleBoxText(6, u"10"_s);
        form().setScaleBoxText(21, u"100"_s);
        form().setScaleBoxText(22, u"10"_s);
    }
    QImage picture() { return canvas()->grab().toImage(); }
    QString questionLine() { return messages.shown.back().text.section(u"\r\n"_s, 0, 0); }
};

TEST_F(Form7Test, OpensAndDrawsTheReadingsWithAutomaticScales) {
    sampleReadings();
    shell->record().scales.GraphScaleMode = 1;
    open();
    ASSERT_TRUE(visible(WindowId::Form7));
    EXPECT_EQ(headAverage(8), u"17.00"_s);
    // 300 × 1.2 = 360; 17 → 20.4 → 20 → 2 → 20.
    EXPECT_EQ(box(7)->text(), u"360"_s);
    EXPECT_EQ(box(8)->text(), u"36"_s);
    EXPECT_EQ(box(9)->text(), u"20"_s);
    EXPECT_EQ(box(10)->text(), u"2"_s);
    EXPECT_EQ(box(13)->text(), u"360"_s);  // linked
    EXPECT_EQ(box(11)->text(), u"20"_s);
    EXPECT_EQ(slot(0), u"360     "_s);
    EXPECT_EQ(shell->record().scales.GraphScaleSlots[8],
              record::Text8{});  // the elastic slots are not written
    EXPECT_EQ(shell->record().readings.HeadDisplacement[1][8].toQString(), u"18      "_s);
    EXPECT_EQ(shell->record().readings.ReactionDisplacement[0][8].toQString(), u"8       "_s);
    EXPECT_EQ(label(u"Label2(0)"_s)->text(), u"X＝荷重"_s);
    // The Y caption is read top to bottom as it is drawn; the scale boxes
    // by their column and row.
    EXPECT_EQ(platform::AccessibleNameOf(label(u"Label2(1)"_s)), u"Ｙ＝変位"_s);
    EXPECT_EQ(platform::AccessibleNameOf(box(7)), u"Ｘ軸最大"_s);
    EXPECT_EQ(platform::AccessibleNameOf(box(10)), u"Ｙ軸間隔"_s);
    // The icon-only save button is named for a screen reader.
    EXPECT_EQ(button(u"Command22"_s)->accessibleName(), u"上書き保存"_s);

    // Every edit of the readings shows at the next redraw.
    setReading(8, 0, u"40"_s);
    click(button(u"Command1"_s));
    EXPECT_EQ(headAverage(8), u"29.00"_s);
    EXPECT_EQ(box(9)->text(), u"40"_s);
}

TEST_F(Form7Test, ANewTestIsDrawnToTheAutomaticScalesItsTickShows) {
    // A 300 kN test never switched between automatic and manual scales.
    sampleReadings();
    ASSERT_EQ(shell->record().scales.GraphScaleMode, 0);
    open();
    EXPECT_EQ(check(u"Check1"_s)->value(), 1);
    EXPECT_FALSE(control<QWidget>(WindowId::Form7, u"Frame4"_s)->isVisible());
    // The boxes and slots the drawing uses are the automatic ones, not the
    // design texts (a 0–100 plot).
    EXPECT_EQ(box(7)->text(), u"360"_s);
    EXPECT_EQ(box(9)->text(), u"20"_s);
    EXPECT_EQ(slot(0), u"360     "_s);
    EXPECT_EQ(shell->record().scales.GraphScaleMode, 0);  // written only by the switch
    // Cleared, the boxes keep the automatic scales as the manual start.
    click(check(u"Check1"_s));
    EXPECT_EQ(shell->record().scales.GraphScaleMode, 2);
    EXPECT_EQ(box(7)->text(), u"360"_s);
}

TEST_F(Form7Test, WithoutTheReadingsWindowARedrawCopiesNothing) {
    makeTest(3, 1, 0);
    shell->state().averages.HeadAverage[0][1].store(u"7.00"_s);
    readings().close();
    open();
    click(button(u"Command1"_s));
    EXPECT_EQ(headAverage(1), u"7.00"_s);
    EXPECT_EQ(shell->record().readings.HeadDisplacement[0][1], record::Text8{});
}

TEST_F(Form7Test, RedrawStopsAtTheCountBoxAndTheGrid) {
    sampleReadings();
    readings().countText = u"5"_s;
    open();
    EXPECT_EQ(headAverage(5), u"11.00"_s);
    EXPECT_EQ(headAverage(6), QString());
    readings().countText = u"600"_s;  // beyond the grid's rows
    click(button(u"Command1"_s));
    EXPECT_EQ(headAverage(8), u"17.00"_s);
}

TEST_F(Form7Test, ManualScalesComeFromTheSlotsAndTheLinksFollow) {
    sampleReadings();
    storeDesignScales();
    auto& stored = shell->record().scales.GraphScaleSlots;
    stored[0].store(u"250"_s);
    stored[1].store(u"0.20"_s);
    open();
    EXPECT_EQ(check(u"Check1"_s)->value(), 0);
    EXPECT_TRUE(control<QWidget>(WindowId::Form7, u"Frame4"_s)->isVisible());
    // The selected kind's boxes as plain decimals after the redraw.
    EXPECT_EQ(box(7)->text(), u"250"_s);
    EXPECT_EQ(box(8)->text(), u"0.2"_s);
    EXPECT_EQ(box(13)->text(), u"250"_s);
    // Boxes of other kinds keep their stored texts as they stand.
    stored[20].store(u"0.20"_s);
    shell->window(WindowId::Form7).runActivate();
    EXPECT_EQ(box(25)->text(), u"0.20    "_s);
    // Shown from its start, so that the digits stay in the narrow box.
    EXPECT_EQ(box(25)->cursorPosition(), 0);

    replace(box(7), u"300"_s);
    EXPECT_EQ(box(13)->text(), u"300"_s);
    replace(box(13), u"123"_s);
    EXPECT_EQ(box(7)->text(), u"300"_s);
    // Not confirmed: the next redraw puts the stored value back.
    click(button(u"Command1"_s));
    EXPECT_EQ(box(7)->text(), u"250"_s);
}

TEST_F(Form7Test, EnterConfirmsTheBoxesAfterTheAxisQuestions) {
    sampleReadings();
    manualScales();
    replace(box(7), u"100"_s);
    replace(box(13), u"200"_s);
    messages.answer(MsgResult::Yes);
    QTest::keyClick(box(16), Qt::Key_Return);
    ASSERT_EQ(messages.shown.size(), 1u);
    const auto& question = messages.shown[0];
    EXPECT_EQ(question.text,
              u"荷重－変位グラフと、弾性－塑性グラフの荷重軸（Ｘ軸）のスケールが異なります。\r\n"
              u"このスケールが異なると、ＰＴＳグラフを正しく表示出来なくなります。\r\n"
              u"スケールを同じにしますか？"_s);
    EXPECT_EQ(question.title, u"スケール情報"_s);
    EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(question.icon, MsgIcon::Information);
    EXPECT_EQ(slot(8).trimmed(), u"100"_s);
    EXPECT_EQ(box(16)->text(), u"10      "_s);  // as stored; the Enter typed nothing

    replace(box(13), u"200"_s);
    messages.answer(MsgResult::No);
    QTest::keyClick(box(16), Qt::Key_Return);
    EXPECT_EQ(slot(8).trimmed(), u"200"_s);

    // Cancel with manual scales: the focus goes to Text7, nothing is stored.
    replace(box(7), u"50"_s);
    replace(box(13), u"70"_s);
    messages.answer(MsgResult::Cancel);
    QTest::keyClick(box(16), Qt::Key_Return);
    EXPECT_EQ(slot(0).trimmed(), u"100"_s);
    EXPECT_EQ(QApplication::focusWidget(), box(7));
}

TEST_F(Form7Test, ABoxTakesNoMoreThanItsSlotHolds) {
    sampleReadings();
    manualScales();
    replace(box(23), u"123456789"_s);
    EXPECT_EQ(box(23)->text(), u"12345678"_s);
    click(button(u"Command5"_s));
    EXPECT_EQ(slot(26), u"12345678"_s);
}

TEST_F(Form7Test, TheSwitchMovesBetweenAutomaticAndManualScales) {
    sampleReadings();
    shell->record().scales.GraphScaleMode = 1;
    open();
    auto& window = shell->window(WindowId::Form7);
    window.resizeTwips(11145, 8430);
    EXPECT_NEAR(canvas()->widthTwips(), 11145 - 700, 15);
    click(check(u"Check1"_s));
    EXPECT_EQ(shell->record().scales.GraphScaleMode, 2);
    EXPECT_NEAR(canvas()->widthTwips(), 11145 - 1815 - 700, 15);
    auto* panel = control<QWidget>(WindowId::Form7, u"Frame4"_s);
    EXPECT_NEAR(platform::PixelsToTwips(panel->x()), 540 + canvas()->widthTwips() + 45, 15);
    EXPECT_EQ(panel->y(), 0);
    // The automatic scales were stored: manual mode starts from them.
    EXPECT_EQ(box(7)->text(), u"360"_s);
    click(check(u"Check1"_s));
    EXPECT_EQ(shell->record().scales.GraphScaleMode, 1);
    EXPECT_FALSE(panel->isVisible());

    // "現在のｸﾞﾗﾌをｵｰﾄ" with the creep graph: its fixed scales, manual mode.
    click(check(u"Check1"_s));
    agreeTimeAxes();
    click(option(3));
    click(button(u"Command8"_s));
    EXPECT_EQ(check(u"Check1"_s)->value(), 0);
    EXPECT_EQ(box(17)->text(), u"50"_s);
    EXPECT_EQ(box(20)->text(), u"0.2"_s);
    EXPECT_EQ(slot(15).trimmed(), u"0.2"_s);
}

TEST_F(Form7Test, TheCanvasFollowsTheWindowWithAFloor) {
    sampleReadings();
    open();
    auto& window = shell->window(WindowId::Form7);
    struct Case {
        int height, canvas;
    } cases[] = {{3120, 1420}, {3121, 1421}, {8430, 6730}};
    for (const auto& c : cases) {
        window.resizeTwips(9000, c.height);
        QCoreApplication::processEvents();
        EXPECT_NEAR(canvas()->heightTwips(), c.canvas, 15) << c.height;
    }
    window.resizeTwips(300, 3000);
    QCoreApplication::processEvents();
    EXPECT_GE(canvas()->widthTwips(), 0);
}

TEST_F(Form7Test, YAxisReversalTwiceGivesTheFirstPicture) {
    sampleReadings();
    open();
    const QImage first = picture();
    click(button(u"Command2"_s));
    EXPECT_EQ(shell->state().graph.YAxisReversed, -1);
    EXPECT_NE(picture(), first);
    click(button(u"Command2"_s));
    EXPECT_EQ(shell->state().graph.YAxisReversed, 0);
    EXPECT_EQ(picture(), first);
}

TEST_F(Form7Test, SelectingAKindAsksTheAxisQuestions) {
    sampleReadings();
    shell->record().scales.GraphScaleMode = 1;
    open();
    // Automatic scales: a Cancel goes on to the next question.
    form().setScaleBoxText(13, u"200"_s);
    form().setScaleBoxText(11, u"50"_s);
    form().setScaleBoxText(21, u"999"_s);
    messages.answer(MsgResult::Cancel);
    messages.answer(MsgResult::No);
    messages.answer(MsgResult::Yes);
    // The time Yes confirms the scales, which asks the other two again.
    messages.answer(MsgResult::No);
    messages.answer(MsgResult::No);
    click(option(4));
    ASSERT_EQ(messages.shown.size(), 5u);
    EXPECT_TRUE(messages.shown[1].text.startsWith(u"荷重－変位グラフと、時間－変位グラフの変位軸"_s));
    EXPECT_TRUE(messages.shown[2].text.startsWith(u"時間－荷重グラフと、時間－変位グラフの時間軸"_s));
    EXPECT_TRUE(messages.shown[3].text.startsWith(u"荷重－変位グラフと、弾性－塑性グラフの荷重軸"_s));
    EXPECT_EQ(box(21)->text(), box(5)->text());
    EXPECT_EQ(slot(24).trimmed(), box(5)->text());
    EXPECT_EQ(slot(8).trimmed(), u"200"_s);
    EXPECT_EQ(label(u"Label2(0)"_s)->text(), u"X＝荷重"_s);
    EXPECT_TRUE(check(u"Check3"_s)->isVisible());
    EXPECT_FALSE(button(u"Command9"_s)->isVisible());

    // Manual scales: a Cancel ends the selection in the named box.
    click(check(u"Check1"_s));
    messages.shown.clear();
    form().setScaleBoxText(13, u"200"_s);
    messages.answer(MsgResult::Cancel);
    click(option(5));
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), box(7));
    EXPECT_EQ(label(u"Label2(0)"_s)->text(), QString());
    EXPECT_TRUE(check(u"Check4"_s)->isVisible());
    // Its long caption is shown whole.
    EXPECT_GE(check(u"Check4"_s)->width(), check(u"Check4"_s)->sizeHint().width());
}

TEST_F(Form7Test, ReactionCorrectionLastsUntilAKindIsChosen) {
    sampleReadings();
    open();
    agreeTimeAxes();
    click(option(7));
    EXPECT_EQ(label(u"Label2(1)"_s)->text(), u"下沈 ∥Ｙ"_s);
    ASSERT_TRUE(button(u"Command7"_s)->isVisible());
    click(button(u"Command7"_s));
    EXPECT_EQ(shell->state().graph.ReactionCorrectionMode, -1);
    EXPECT_EQ(form().GraphCanvas().layer(), platform::draw::Layer::Overlay);
    EXPECT_TRUE(visible(WindowId::Form11));
    // The redraw keeps the view; the reversal draws the plain graph.
    click(button(u"Command1"_s));
    EXPECT_EQ(form().GraphCanvas().layer(), platform::draw::Layer::Overlay);
    form().GraphCanvas().setLayer(platform::draw::Layer::Persistent);
    click(button(u"Command2"_s));
    EXPECT_EQ(shell->state().graph.ReactionCorrectionMode, -1);
    EXPECT_EQ(form().GraphCanvas().layer(), platform::draw::Layer::Persistent);
    click(option(0));
    EXPECT_EQ(shell->state().graph.ReactionCorrectionMode, 0);
}

TEST_F(Form7Test, TheCorrectionWindowFollowsTheSelection) {
    sampleReadings();
    open();
    agreeTimeAxes();
    // The automatic time axis against the time–load boxes, at both selections.
    messages.answer(MsgResult::No);
    messages.answer(MsgResult::No);
    click(option(1));
    EXPECT_TRUE(visible(WindowId::Form11));
    EXPECT_EQ(form().GraphCanvas().layer(), platform::draw::Layer::Overlay);
    click(option(2));
    EXPECT_FALSE(shell->window(WindowId::Form11).isLoaded());
    EXPECT_TRUE(button(u"Command4"_s)->isVisible());
}

TEST_F(Form7Test, AGraphSelectedWhileTheOneBeforeIsDrawnShowsNothingOfIt) {
    // A new test: selecting 時間 - 変位 asks the time question, and its Yes
    // redraws that graph; the click on 弾性 ＆ 塑性 that follows comes while
    // the redraw lets the window's events through.
    sampleReadings();
    open();
    for (int i = 0; i < 12; ++i) messages.answer(MsgResult::Yes);
    messages.onShow = [this](const platform::MessageSpec& spec) {
        if (!spec.text.contains(u"時間軸"_s)) return;
        messages.onShow = nullptr;
        QWidget* target = option(2);
        const QPointF at = target->rect().center();
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                target, new QMouseEvent(type, at, target->mapToGlobal(at), Qt::LeftButton,
                                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                        Qt::NoModifier));
    };
    click(option(1));
    ASSERT_EQ(messages.onShow, nullptr);
    ASSERT_TRUE(option(2)->value());
    EXPECT_FALSE(shell->window(WindowId::Form11).isLoaded());
    const QImage shown = picture();
    // The elastic and plastic graph selected anew, from the load–displacement
    // graph: what it shows alone.
    click(option(0));
    click(option(2));
    EXPECT_EQ(shown, picture());
}

TEST_F(Form7Test, ARedrawHeldIsLeftToTheSelectionThatClearsTheCanvasAndDrawnOtherwise) {
    sampleReadings();
    open();
    agreeTimeAxes();
    for (int i = 0; i < 20; ++i) messages.answer(MsgResult::No);
    const auto drawn = [this] { return canvas()->imageSurface().composedImage(); };
    // The friction-loss command's steps over the load-displacement graph
    // of other readings: two redraws, then the elastic and plastic graph
    // selected on the persistent layer.
    const auto select = [&](bool hold) {
        setReading(3, 0, u"6"_s);
        click(option(0));
        setReading(3, 0, u"40"_s);
        form().HoldDrawing(hold);
        form().RedrawGraph();
        form().RedrawGraph();
        form().GraphCanvas().setLayer(platform::draw::Layer::Persistent);
        form().SelectGraph(2);
        form().HoldDrawing(false);
        return drawn();
    };
    const QImage unheld = select(false);
    EXPECT_EQ(select(true), unheld);

    // Without a selection, the drawing held is made before the canvas is
    // painted, or at the end of the hold.
    setReading(3, 0, u"40"_s);
    click(option(0));
    const QImage changed = drawn();
    setReading(3, 0, u"6"_s);
    form().RedrawGraph();
    const QImage original = drawn();
    ASSERT_NE(changed, original);
    form().HoldDrawing(true);
    setReading(3, 0, u"40"_s);
    form().RedrawGraph();
    EXPECT_EQ(drawn(), original);
    picture();
    EXPECT_EQ(drawn(), changed);
    setReading(3, 0, u"6"_s);
    form().RedrawGraph();
    EXPECT_EQ(drawn(), changed);
    form().HoldDrawing(false);
    EXPECT_EQ(drawn(), original);
}

TEST_F(Form7Test, PrintAsksAboutTheHalfPageOnlyForTheElasticGraph) {
    sampleReadings();
    open();
    agreeTimeAxes();
    click(button(u"Command6"_s));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(visible(WindowId::LPrintsForm));
    click(option(2));
    messages.answer(MsgResult::Yes);
    click(button(u"Command6"_s));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"P-Sグラフをつけますか？"_s);
    EXPECT_EQ(messages.shown[0].title, u"弾性塑性グラフ選択"_s);
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(shell->state().print.PrintWithLoadDisplacement, 1);
}

TEST_F(Form7Test, ClosingWithManualScalesStoresWhatTheBoxesHold) {
    sampleReadings();
    manualScales();
    replace(box(24), u"7"_s);
    QFile::remove(file(u"AutoSave.cef"_s));
    click(button(u"Command3"_s));
    EXPECT_FALSE(visible(WindowId::Form7));
    EXPECT_EQ(slot(27).trimmed(), u"7"_s);
    EXPECT_EQ(shell->state().readingEditor.GraphWindowClosed, -1);
    EXPECT_TRUE(QFile::exists(file(u"AutoSave.cef"_s)));

    // Reopened: the cross-hair starts at reading 1, the view is off.
    shell->state().graph.SelectedReading = 5;
    open();
    EXPECT_EQ(shell->state().graph.SelectedReading, 1);
    EXPECT_EQ(box(24)->text(), u"7       "_s);  // the stored text as it stands
}

TEST_F(Form7Test, TheAveragesWindowShownTurnsEditedAveragesIntoReadings) {
    sampleReadings();
    open();
    auto& averages = averagesWindow();
    averages.grid.setRows(9);
    averages.grid.setCols(6);
    for (int r = 1; r <= 8; ++r) averages.grid.setTextMatrix(r, 4, headAverage(r));
    averages.grid.setTextMatrix(2, 4, u"10.00"_s);  // row 2 averaged 5.00 (4 and 6)
    averages.show();
    form().RedrawGraph();
    EXPECT_EQ(readings().grid.TextMatrix(2, 4), u"8.00"_s);
    EXPECT_EQ(readings().grid.TextMatrix(2, 5), u"12.00"_s);
    EXPECT_EQ(readings().grid.TextMatrix(3, 4), u"6"_s);
    EXPECT_EQ(headAverage(2), u"10.00"_s);
    // Hidden, it converts nothing.
    averages.hide();
    averages.grid.setTextMatrix(3, 4, u"1.00"_s);
    form().RedrawGraph();
    EXPECT_EQ(readings().grid.TextMatrix(3, 4), u"6"_s);
}

}  // namespace
}  // namespace graphs::testing

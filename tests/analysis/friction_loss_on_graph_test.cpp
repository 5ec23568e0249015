// The friction-loss window over the real graph window: opened from the
// elastic and plastic graph, the straight part chosen with the cursors and
// decided, then saved, loaded again and shown the same by the graph.
#include "tests/analysis/analysis_fixture.h"
#include "tests/graphs/graph_window_fixture.h"

#include <QTest>
#include <QToolButton>

#include "graphs/analysis_graphs.h"
#include "platform/draw/recording_surface.h"
#include "platform/ui/up_down.h"

namespace analysis {
namespace {

using namespace graphs::testing;
using namespace Qt::StringLiterals;

// Runs one friction-loss analysis from readings to finished drawing, with the real graph window in
// place of a fake one. Drawing the elastic and plastic graph supplies the curve the cursors read,
// the decisions go into the record, and the record alone then has to carry them through a file and
// back onto a new drawing. The steps of the test depend on each other and cannot be reordered.
class FrictionLossOnGraph : public GraphWindowTest {
protected:
    FrictionLossOnGraph() {
        auto& r = shell->record();
        r.conditions.HeadGaugeCount = 1;
        analysis::testing::StoreFrictionLossTest(r);
        // The elastic displacement of a cycle is the reading at its peak less the one after
        // unloading, so 200 gives 4.50 − 0.50 = 4.00 and 300 gives 5.50 − 0.50 = 5.00.
        const QString points[][3] = {{u"SJS"_s, u"50"_s, u"0.00"_s}, {u"SJE"_s, u"100"_s, u"1.00"_s},
                                     {u"XWE"_s, u"50"_s, u"0.00"_s}, {u"SJE"_s, u"200"_s, u"4.50"_s},
                                     {u"XWE"_s, u"50"_s, u"0.50"_s}, {u"SJE"_s, u"300"_s, u"5.50"_s},
                                     {u"XWE"_s, u"50"_s, u"0.50"_s}};
        const int count = int(std::size(points));
        r.stages.PointCount = std::int16_t(count);
        auto& fake = readings();
        fake.load();
        // Point p is read from row p + 1, hence one row more than there are points.
        fake.grid.setRows(count + 1);
        fake.grid.setCols(5);
        fake.countText = QString::number(count);
        for (int p = 0; p < count; ++p) {
            r.stages.PointKind[std::size_t(p)].store(points[p][0]);
            r.stages.PointLoad[std::size_t(p)].store(points[p][1]);
            setReading(p + 1, 0, points[p][2]);
        }
    }
    // A missing label yields a text that fails the comparison instead of a null access.
    QString label(const QString& name) {
        auto* l = control<QLabel>(WindowId::Form12, name);
        return l ? l->text() : u"(none)"_s;
    }
    QPushButton* tool(const QString& name) { return control<QPushButton>(WindowId::Form12, name); }
    void spin(const QString& name, bool up) {
        auto* spinner = control<platform::UpDown>(WindowId::Form12, name);
        ASSERT_NE(spinner, nullptr);
        click(up ? static_cast<QAbstractButton*>(spinner->upButton()) : spinner->downButton());
    }
    // Holds a hold button while the test clock runs until the label shows
    // the text, then releases it.
    void holdUntil(const QString& name, const QString& labelName, const QString& text) {
        auto* target = tool(name);
        ASSERT_NE(target, nullptr);
        QTest::mousePress(target, Qt::LeftButton);
        // Looking every 10 ms catches each step, as the start buttons repeat every 50 ms. The
        // limit on looks ends the hold if the text never appears.
        for (int look = 0; look < 1000000 && label(labelName) != text; ++look) clock.advance(10);
        QTest::mouseRelease(target, Qt::LeftButton);
    }
};

TEST_F(FrictionLossOnGraph, ChosenDecidedSavedAndShownAgain) {
    open();
    // Choosing a graph asks about the shared scales that differ: kept apart.
    for (int i = 0; i < 3; ++i) messages.answer(platform::MsgResult::No);
    click(option(2));
    click(button(u"Command4"_s));
    ASSERT_TRUE(visible(WindowId::Form12));
    EXPECT_EQ(shell->state().elasticCurve.CyclePeakLoads[3], 300.0f);

    holdUntil(u"Command5(1)"_s, u"Label1(0)"_s, u"100.0"_s);
    click(tool(u"Command2"_s));
    // Both cursors share one position, so the start button can bring it to 300 for the end: going
    // down from 100 it passes 50 and wraps. The decided start stays in the record.
    holdUntil(u"Command5(0)"_s, u"Label1(0)"_s, u"300.0"_s);
    form().activate();
    // Label1(0) shows the moved cursor by now; activating the window again puts the decided 100
    // back.
    shell->window(WindowId::Form12).activate();
    // One step down and one up leave the cursor at 300 but fill in the end captions, which
    // Command1 then decides.
    spin(u"UpDown2"_s, false);
    spin(u"UpDown2"_s, true);
    click(tool(u"Command1"_s));

    // This is a copy, so clearing the record below does not touch it.
    const auto decided = shell->record().analysis;
    EXPECT_EQ(decided.LinearPartStartLoad, 100.0f);
    EXPECT_EQ(decided.LinearPartEndLoad, 300.0f);
    EXPECT_EQ(decided.LinearPartStartDisplacement, 1.0f);
    EXPECT_EQ(decided.LinearPartEndDisplacement, 5.0f);
    // 100 − 1 × (300 − 100) / (5 − 1) = 50.
    EXPECT_EQ(decided.LoadAxisIntercept, 50.0f);
    EXPECT_EQ(decided.FrictionLoss, 30.0f);
    EXPECT_EQ(label(u"Label7(0)"_s), u"30.0 kN"_s);
    EXPECT_EQ(label(u"Label7(1)"_s), u"1.58 ｍ"_s);
    click(tool(u"Command4"_s));
    EXPECT_TRUE(visible(WindowId::Form7));

    const QString path = file(u"friction.gaf"_s);
    ASSERT_TRUE(record::WriteTestRecord(shell->record(), path));
    // Emptied first, so that equality afterwards can only come from the file.
    shell->record().analysis = {};
    ASSERT_TRUE(record::ReadTestRecord(shell->record(), path));
    EXPECT_EQ(shell->record().analysis, decided);

    // A new surface and new scale boxes keep anything drawn earlier out of the check; the
    // annotation has to come from the loaded record.
    platform::draw::RecordingSurface sheet(8595, 6795);
    graphs::MemoryScaleBoxes boxes;
    graphs::GraphContext context(shell->state(), boxes);
    graphs::DXGraph(sheet, context, graphs::FrameGeometry::Screen(8595, 6795));
    EXPECT_NE(sheet.findText(
                  u"弾性変位量が直線的に変化した荷重と変位 : 始点 P=100kN  S=1㎜   終点 P=300kN  S=5㎜"_s),
              nullptr);
    EXPECT_NE(sheet.findText(u"摩擦損失量 : 30.0 kN"_s), nullptr);
    EXPECT_NE(sheet.findText(u"試験結果より算出したﾃﾝﾄﾞﾝ自由長 : 1.58 ｍ"_s), nullptr);
}

}  // namespace
}  // namespace analysis

// The single-curve renderers on the recording surface: where each places its
// points, grid and cross-hair, which layer each part lands on, and what the
// boxes read after the default rule.
#include <gtest/gtest.h>

#include <memory>

#include "graphs/single_curve_graphs.h"
#include "platform/draw/recording_surface.h"
#include "tests/graphs/renderer_fixture.h"

namespace graphs {
namespace {

using namespace Qt::StringLiterals;
using platform::draw::DrawCall;
using platform::draw::Layer;
using platform::draw::RecordingSurface;

// Expected positions are worked out from the fixture's surface size, so a change of that size
// moves the expectations along with the drawing.
constexpr double W = testing::RendererTest::W;
constexpr double H = testing::RendererTest::H;
// The plot area is 8595 - 650 = 7945 by 6795 - 400 = 6395 twips. The expectations start it at x
// 400 and y 200, which leaves 250 at the right and 200 at the bottom.
constexpr double PlotW = W - 650;
constexpr double PlotH = H - 400;

// The single-curve graphs draw on boxes of 100 and 10 on both axes.
class SingleCurveRendererTest : public testing::RendererTest {
protected:
    SingleCurveRendererTest() {
        // The boxes holding 100 give the full length of an axis and those holding 10 its grid
        // step, so a value v lies v / 100 of the plot width or height from the origin.
        for (int box : {7, 9, 5, 11, 21, 23, 25, 27}) setBox(box, u"100"_s);
        for (int box : {8, 10, 6, 12, 22, 24, 26, 28}) setBox(box, u"10"_s);
    }
    // Hides the base fixture's appending point() and takes an explicit index instead. The averages
    // go to reading row p + 1, one above the index of the point.
    void point(int p, const QString& load, const QString& time, const QString& head, const QString& reaction,
               const QString& kind = u"SJE"_s) {
        pointAt(p, load, time, head, reaction, kind);
    }
};

TEST_F(SingleCurveRendererTest, ReactionGraphPlacesLoadAgainstSettlement) {
    point(0, u"50"_s, u"0"_s, u"0"_s, u"20.00"_s);
    draw(BackGraph);
    ASSERT_EQ(surface.circles().size(), 1u);
    // Load 50 gives x = 400 + 3972.5 = 4372.5 and reaction 20.00 gives y = 200 + 1279 = 1479,
    // measured down from the top edge.
    EXPECT_DOUBLE_EQ(surface.circles()[0].x1, 400 + 50 * PlotW / 100);
    EXPECT_DOUBLE_EQ(surface.circles()[0].y1, 200 + 20 * PlotH / 100);
    EXPECT_EQ(surface.foreColor(), platform::draw::kBlack);

    // Here -1 stands for true. The same reading is now measured up from the bottom edge, at y =
    // 6595 - 1279 = 5316.
    state.graph.YAxisReversed = -1;
    surface.forget();
    draw(BackGraph);
    EXPECT_DOUBLE_EQ(surface.circles()[0].y1, 200 + PlotH - 20 * PlotH / 100);
    // The load labels stay along the top in both directions.
    EXPECT_EQ(surface.findText(u" 50 "_s)->y1, 30);
    // BackGraph draws on the layer it finds.
    EXPECT_TRUE(circlesOn(Layer::Overlay).empty());
}

TEST_F(SingleCurveRendererTest, LoadDisplacementPutsTheCurveAndCrossHairOnTheOverlay) {
    point(0, u"10"_s, u"0"_s, u"5.00"_s, u""_s);
    point(1, u"20"_s, u"5"_s, u"8.00"_s, u""_s, u"XWE"_s);
    point(2, u"30"_s, u"9"_s, u""_s, u""_s);  // planned, not yet read: drawn at 0
    // Row 2 belongs to point 1, so the cross-hair takes its load from point 1 and its average from
    // row 2. It meets at x = 400 + 1589 = 1989 and y = 200 + 511.6 = 711.6.
    state.graph.SelectedReading = 2;
    // Starting on the overlay shows that PSGraph itself goes to the persistent layer for its clear
    // and returns to the overlay for the curve.
    surface.setLayer(Layer::Overlay);
    draw(PSGraph);
    EXPECT_EQ(surface.calls().front().kind, DrawCall::Kind::Clear);
    EXPECT_EQ(surface.calls().front().layer, Layer::Persistent);
    EXPECT_EQ(surface.layer(), Layer::Overlay);
    const auto circles = circlesOn(Layer::Overlay);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_DOUBLE_EQ(circles[1].x1, 400 + 20 * PlotW / 100);
    EXPECT_DOUBLE_EQ(circles[1].y1, 200 + 8 * PlotH / 100);  // downward
    EXPECT_DOUBLE_EQ(circles[2].y1, 200);
    EXPECT_EQ(circles[1].pen.color, platform::draw::CyclePaletteColour(1));
    const auto cross = crossHair();
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_DOUBLE_EQ(cross[0].x1, 400 + 20 * PlotW / 100);  // point 1's load
    EXPECT_DOUBLE_EQ(cross[0].y1, 200);
    EXPECT_DOUBLE_EQ(cross[0].y2, 200 + PlotH);
    EXPECT_DOUBLE_EQ(cross[1].y1, 200 + 8 * PlotH / 100);  // row 2's average
    EXPECT_DOUBLE_EQ(cross[1].x2, 400 + PlotW);
    // The grid and labels are the persistent image; a clear on the overlay
    // leaves them.
    for (const auto& call : surface.persistentImage()) EXPECT_NE(call.kind, DrawCall::Kind::Circle);
    EXPECT_FALSE(surface.persistentImage().empty());
}

TEST_F(SingleCurveRendererTest, CrossHairLinesOutsideTheirTablesAreLeftOut) {
    point(0, u"10"_s, u"0"_s, u"5.00"_s, u""_s);
    // Row 0 has an average but no point before it, so no load exists for the vertical line and the
    // horizontal one stands alone.
    state.graph.SelectedReading = 0;
    draw(PSGraph);
    ASSERT_EQ(crossHair().size(), 1u);  // only the horizontal line, at row 0
    EXPECT_DOUBLE_EQ(crossHair()[0].y1, crossHair()[0].y2);
    // Row 1200 is past the loads as well as the averages, so neither line may be drawn.
    state.graph.SelectedReading = 1200;
    surface.forget();
    draw(STGraph);
    EXPECT_TRUE(crossHair().empty());
}

TEST_F(SingleCurveRendererTest, TimeDisplacementRunsUpwardAndPumpsBetweenGridAndCurve) {
    point(0, u"10"_s, u"30"_s, u"5.00"_s, u""_s);
    state.graph.YAxisReversed = -1;
    // Both directions must give the same y, 6595 - 319.75 = 6275.25, because STGraph takes no
    // notice of YAxisReversed.
    for (std::int16_t reversed : {0, -1}) {
        state.graph.YAxisReversed = reversed;
        surface.forget();
        // The fixture's counter runs on from draw to draw, so it is cleared to count one pass
        // alone.
        pumps = 0;
        draw(STGraph);
        ASSERT_EQ(surface.circles().size(), 1u);
        EXPECT_DOUBLE_EQ(surface.circles()[0].x1, 400 + 30 * PlotW / 100);
        EXPECT_DOUBLE_EQ(surface.circles()[0].y1, 200 + PlotH - 5 * PlotH / 100);
        EXPECT_EQ(pumps, 1);
        // The calls made before the pump must all be persistent, so the grid is complete when
        // events run.
        for (std::size_t i = 0; i < callsAtPump; ++i) EXPECT_EQ(surface.calls()[i].layer, Layer::Persistent);
    }
}

TEST_F(SingleCurveRendererTest, TimeLoadDrawsThePlanOnItsLayerWithoutCrossHair) {
    // The averages of 99 are there to be ignored: the second circle follows its load of 60, at y =
    // 6595 - 3837 = 2758.
    point(0, u"30"_s, u"0"_s, u"99"_s, u""_s);
    point(1, u"60"_s, u"15"_s, u"99"_s, u""_s);
    draw(PTGraph);
    EXPECT_TRUE(crossHair().empty());
    ASSERT_EQ(surface.circles().size(), 2u);
    EXPECT_DOUBLE_EQ(surface.circles()[1].x1, 400 + 15 * PlotW / 100);
    EXPECT_DOUBLE_EQ(surface.circles()[1].y1, 200 + PlotH - 60 * PlotH / 100);
    EXPECT_TRUE(circlesOn(Layer::Overlay).empty());
}

TEST_F(SingleCurveRendererTest, ReactionCorrectionViewGrowsUpwardOnTheOverlay) {
    point(0, u"50"_s, u"0"_s, u"0"_s, u"20.00"_s);
    // With this value BackGraph would measure downward, while BackTSGraph still measures up from
    // the bottom edge.
    state.graph.YAxisReversed = 0;
    draw(BackTSGraph);
    EXPECT_EQ(surface.layer(), Layer::Overlay);
    const auto circles = circlesOn(Layer::Overlay);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_DOUBLE_EQ(circles[0].y1, 200 + PlotH - 20 * PlotH / 100);
    EXPECT_EQ(pumps, 1);
    // A clear now removes the curve and leaves the grid.
    const std::size_t grid = surface.persistentImage().size();
    surface.clear();
    EXPECT_EQ(surface.persistentImage().size(), grid);
}

TEST_F(SingleCurveRendererTest, NoPointsGiveTheGridAloneAndRowsStopAt1000) {
    draw(BackGraph);
    EXPECT_TRUE(surface.circles().empty());
    // A range of 100 in steps of 10 gives 11 lines on each axis, both ends included, hence 22.
    EXPECT_EQ(surface.linesIn(kGridColour).size(), 22u);
    // The count alone is raised and the points stay unset. They are still drawn, but the last of
    // the 1001 is cut off.
    state.record.stages.PointCount = 1001;
    surface.forget();
    draw(PTGraph);
    EXPECT_EQ(surface.circles().size(), 1000u);
}

TEST_F(SingleCurveRendererTest, EmptyBoxesGetDefaultsAndTheGraphsDrawFromThem) {
    // An empty box and a box reading 0 both count as unset, and the draw writes the defaults back
    // into them.
    boxes.setText(9, QString());
    boxes.setText(10, u"0"_s);
    draw(PSGraph);
    EXPECT_EQ(boxes.text(9), u"100"_s);
    EXPECT_EQ(boxes.text(10), u"10"_s);
}

TEST_F(SingleCurveRendererTest, KindsDispatchToTheirRenderers) {
    point(0, u"50"_s, u"0"_s, u"0"_s, u"20.00"_s);
    DrawGraphOfKind(GraphKind::ReactionLoadDisplacement, true, surface, context, FrameGeometry::Screen(W, H));
    EXPECT_EQ(surface.layer(), Layer::Overlay);  // BackTSGraph
    surface.forget();
    // The first draw left the surface on the overlay. BackGraph keeps the layer it finds, so
    // without this reset the layer check below would fail.
    surface.setLayer(Layer::Persistent);
    DrawGraphOfKind(GraphKind::ReactionLoadDisplacement, false, surface, context,
                    FrameGeometry::Screen(W, H));
    EXPECT_EQ(surface.layer(), Layer::Persistent);  // BackGraph
    EXPECT_DOUBLE_EQ(surface.circles()[0].y1, 200 + 20 * PlotH / 100);
}

}  // namespace
}  // namespace graphs

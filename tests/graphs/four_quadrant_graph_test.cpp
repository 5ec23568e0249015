// The four-quadrant graph on the recording surface: the chain of the four
// quadrants, the time lines on their labelled times, the label places of each
// quadrant, the elastic-plastic quadrant with its stored scales, curve record
// and straight-part texts.
#include "tests/graphs/renderer_fixture.h"

namespace graphs {
namespace {

using namespace testing;

// Plot width of the two left quadrants and the lower right one. On the left it runs from
// kTimeOrigin down to x = 430, since (W / 2 - 220) - (W / 2 - 650) = 430.
constexpr double w = RendererTest::W / 2 - 650;
// Plot height of the same three quadrants: upward from H / 2 - 100 it ends at y = 300, downward
// from H / 2 + 100 it ends at H - 300.
constexpr double h = RendererTest::H / 2 - 400;
// Time 0 of both left quadrants. Time grows to the left from here, so a later reading has a
// smaller x.
constexpr double kTimeOrigin = RendererTest::W / 2 - 220;
using platform::draw::kBlue;

class FourQuadrantGraph : public RendererTest {
protected:
    FourQuadrantGraph() {
        // Boxes 21 to 24 scale the upper left (time 100 by 10, load 300 by 50), 5 and 6 the time
        // of the lower left, 7 and 8 the load of the lower right, 9 and 10 the displacement of
        // both lower quadrants.
        setBox(21, u"100"_s);
        setBox(22, u"10"_s);
        setBox(23, u"300"_s);
        setBox(24, u"50"_s);
        setBox(5, u"100"_s);
        setBox(6, u"40"_s);
        setBox(7, u"300"_s);
        setBox(8, u"50"_s);
        setBox(9, u"20"_s);
        setBox(10, u"5"_s);
        // Slots 10 and 11 give the elastic displacement its maximum of 5 and its interval of 0.5;
        // the drawing reads them from the record, not from a box.
        record().scales.GraphScaleSlots[10].store(u"5"_s);
        record().scales.GraphScaleSlots[11].store(u"0.5"_s);
    }
    // Vertical grid lines below the middle strip (the lower quadrants).
    std::vector<DrawCall> lowerVerticals(double fromX, double toX) const {
        std::vector<DrawCall> v;
        for (const auto& l : linesIn(kGridColour))
            if (l.x1 == l.x2 && l.y1 == H / 2 + 100 && l.x1 >= fromX && l.x1 <= toX) v.push_back(l);
        return v;
    }
};

TEST_F(FourQuadrantGraph, QuadrantsDrawInChainOrderWithTheirTitles) {
    draw(PTSGraph1);
    QStringList titles;
    for (const auto& t : surface.texts())
        if (t.pen.color == kBlue) titles << t.text;
    // Five titles for four quadrants: the upper right one carries both the elastic and the plastic
    // title.
    EXPECT_EQ(titles,
              QStringList({u"時間 - 荷重曲線"_s, u"荷重 - 弾性変位量曲線"_s, u"荷重 - 塑性変位量曲線"_s,
                           u"時間 - 変位量曲線"_s, u"荷重 - 変位量曲線"_s}));
    ExpectAt(text(u"時間 - 荷重曲線"_s), 1050 + w / 4, 400);
    ExpectAt(text(u"時間 - 変位量曲線"_s), 1050 + w / 4, H - 500);
    ExpectAt(text(u"荷重 - 変位量曲線"_s), W * 3 / 4 - 300, H - 500);
    ExpectAt(text(u"荷重 - 弾性変位量曲線"_s), W * 3 / 4 - 300, 400);
    EXPECT_EQ(surface.calls().front().kind, DrawCall::Kind::Clear);
    // The pen is back on black after the blue titles and coloured series.
    EXPECT_EQ(surface.foreColor(), platform::draw::kBlack);
}

TEST_F(FourQuadrantGraph, TimeLinesStandOnTheirLabelledTimes) {
    // Maximum 100, interval 40: the count 2.5 goes to 2.
    draw(PTSGraph1);
    // The upper bound is included, so the line of time 0, which stands on kTimeOrigin itself,
    // counts as the first of the three.
    const auto lines = lowerVerticals(0, kTimeOrigin);
    ASSERT_EQ(lines.size(), 3u);
    // The step follows the interval and not the number of lines: 40 of 100 is 0.4 w, so the last
    // line, at 80, stops short of the plot's left edge.
    const double a = 40 * w / 100;
    for (int i = 0; i < 3; ++i) {
        ExpectLine(lines[std::size_t(i)], kTimeOrigin - i * a, H / 2 + 100, kTimeOrigin - i * a, H - 300);
    }
    ExpectAt(text(u" 40 "_s), kTimeOrigin - a - 100, H / 2 - 70);
    ExpectAt(text(u" 80 "_s), kTimeOrigin - 2 * a - 100, H / 2 - 70);

    // Upper left with maximum 100 and interval 10: the last line at x = 430.
    std::vector<DrawCall> upper;
    for (const auto& l : linesIn(kGridColour))
        if (l.x1 == l.x2 && l.y1 == 300) upper.push_back(l);
    ASSERT_EQ(upper.size(), 11u);
    EXPECT_NEAR(upper[0].x1, kTimeOrigin, 1e-6);
    EXPECT_NEAR(upper[10].x1, 430, 1e-6);
}

TEST_F(FourQuadrantGraph, LoadAndDisplacementLabelsByClass) {
    draw(PTSGraph1);
    // Upper left load labels (interval 50 of 300) and lower right
    // displacement labels (interval 5 of 20).
    ExpectAt(text(u" 50 "_s), W / 2 - 290, (H / 2 - 100) - 50 * h / 300 - 50);
    // One more digit moves a label 80 further left, from W / 2 - 290 to W / 2 - 370, which keeps
    // the right ends in line; the 50 lifts the text to the middle of its line.
    ExpectAt(text(u" 250 "_s), W / 2 - 370, (H / 2 - 100) - 250 * h / 300 - 50);
    ExpectAt(text(u" 5 "_s), W / 2 - 70, (H / 2 + 100) + 5 * h / 20 - 50);
    ExpectAt(text(u" 15 "_s), W / 2 - 150, (H / 2 + 100) + 15 * h / 20 - 50);
    // Lower right load labels under the middle strip (after the upper left's).
    const auto hundreds = textsNamed(u" 100 "_s);
    ASSERT_EQ(hundreds.size(), 2u);
    // 100 of 300 lies a third of w to the right of the origin at W / 2 + 90, and a label of three
    // digits starts 180 before its line.
    ExpectAt(hundreds[1], W / 2 + 90 + 100 * w / 300 - 180, H / 2 - 70);
}

TEST_F(FourQuadrantGraph, SeriesInEachQuadrant) {
    point(u"SJS"_s, u"30"_s, u"0.00"_s, u"0"_s, u"0"_s);
    point(u"SJE"_s, u"150"_s, u"4.00"_s, u"0"_s, u"20"_s);
    draw(PTSGraph1);
    std::vector<DrawCall> small;
    for (const auto& c : surface.circles())
        if (c.radius == 10) small.push_back(c);
    // Two points in three quadrants make six circles of radius 10, in chain order, so the odd
    // indices are the second point: load 150, displacement 4.00, time 20.
    ASSERT_EQ(small.size(), 6u);
    ExpectAt(small[1], kTimeOrigin - 20 * w / 100, (H / 2 - 100) - 150 * h / 300);
    ExpectAt(small[3], kTimeOrigin - 20 * w / 100, (H / 2 + 100) + 4 * h / 20);
    ExpectAt(small[5], W / 2 + 90 + 150 * w / 300, (H / 2 + 100) + 4 * h / 20);
}

TEST_F(FourQuadrantGraph, ElasticQuadrantFollowsTheStoredDisplacementScale) {
    setBox(8, QString());
    setBox(16, QString());
    draw(PTSGraph1);
    // Empty boxes are given the default interval 10 by the drawing itself, yet the elastic labels
    // below still step by the stored 0.5.
    EXPECT_EQ(boxes.text(8), u"10"_s);
    EXPECT_EQ(boxes.text(16), u"10"_s);
    // Eleven lines of the stored 0.5 mm up to 5 mm, labelled with one decimal.
    const double ky = (H / 2 - 395) / 5;
    ExpectAt(text(u"0.0"_s), W / 2 + 38, H / 2 - 75 - 50);
    ExpectAt(text(u"2.5"_s), W / 2 + 38, H / 2 - 75 - 2.5 * ky - 50);
    EXPECT_TRUE(hasText(u"5.0"_s));

    // A whole interval: no label at the origin.
    surface.forget();
    // Forgetting the first drawing matters here, as its texts would otherwise still be found by
    // the checks on labels.
    record().scales.GraphScaleSlots[11].store(u"1"_s);
    draw(PTSGraph1);
    EXPECT_FALSE(hasText(u"0"_s));
    ExpectAt(text(u"1"_s), W / 2 + 118, H / 2 - 75 - ky - 50);
}

TEST_F(FourQuadrantGraph, ElasticQuadrantFillsTheCurveAndShowsTheStraightPart) {
    auto& r = record();
    r.conditions.MaxTestLoad.store(u"300"_s);
    r.theoretical.DeltaEt = 12.3f;
    cycle(u"150"_s, u"2.50"_s, u"0.50"_s);
    cycle(u"300"_s, u"4.50"_s, u"1.00"_s);
    // Old values in the whole curve record show that the drawing overwrites it, the unused tail
    // included.
    state.elasticCurve.CyclePeakLoads.fill(7);
    r.plan.LevelLoads[0].store(u"30"_s);
    r.plan.LoadUnitText.store(u"kN"_s);
    r.analysis.LinearPartStartLoad = 100;
    r.analysis.LinearPartEndLoad = 300;
    r.analysis.LinearPartStartDisplacement = 2;
    r.analysis.LinearPartEndDisplacement = 12;
    r.analysis.ShowCalculatedFreeLength = 1;
    r.conditions.ElasticModulus.store(u"200"_s);
    r.conditions.TendonArea.store(u"100"_s);
    r.conditions.TendonCount.store(u"4"_s);
    draw(PTSGraph1);

    // Entry 0 is the first level load, the cycles' peaks follow, and with two cycles the entries
    // from 3 on go back to 0.
    EXPECT_EQ(state.elasticCurve.CyclePeakLoads[0], 30);
    EXPECT_EQ(state.elasticCurve.CyclePeakLoads[2], 300);
    EXPECT_EQ(state.elasticCurve.CyclePeakLoads[3], 0);
    // The drawing writes the intercept back into the record: 100 - 2 * (300 - 100) / (12 - 2) =
    // 60.
    EXPECT_EQ(r.analysis.LoadAxisIntercept, 60.0f);
    const double left = W / 2 + 540;
    ExpectAt(text(u"弾性理論値 : 12.3 ㎜"_s), left, 480);
    // The last cycle gives 4.50 - 1.00 = 3.50, the total displacement less the plastic one.
    ExpectAt(text(u"最大時弾性変位量 : 3.50 ㎜"_s), left, 630);
    ExpectAt(
        text(u"弾性変位量が直線的に変化した荷重と変位 : 始点 P= 100kN  S= 2㎜   終点 P= 300kN  S= 12㎜"_s),
        left, 780);
    ExpectAt(text(u"摩擦損失量 : 30 kN"_s), left, 930);
    ExpectAt(text(u"試験結果より算出したﾃﾝﾄﾞﾝ自由長 : 4 ｍ"_s), left, 1080);
    const double kx = (W / 2 - 655) / 300;
    // Rv is centred between the first level load 30 and the intercept 60, hence the sum 90 halved,
    // and then moved 80 to the left.
    ExpectAt(text(u"Rv"_s), (2 * (W / 2 + 90) + 90 * kx) / 2 - 80, H / 2 - 75 - 395);

    // Equal end loads: the intercept is not recomputed.
    surface.forget();
    // ShowCalculatedFreeLength is still 1, so it is the load difference of 0 that suppresses the
    // free length text and leaves the stored 44 alone.
    r.analysis.LinearPartEndLoad = 100;
    r.analysis.LoadAxisIntercept = 44;
    draw(PTSGraph1);
    EXPECT_EQ(r.analysis.LoadAxisIntercept, 44.0f);
    EXPECT_FALSE(hasTextStarting(u"試験結果より"_s));
}

}  // namespace
}  // namespace graphs

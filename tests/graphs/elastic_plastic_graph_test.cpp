// The elastic and plastic graph on the recording surface: grid and labels,
// theoretical lines and the TR and TS marks, the cycle curves and result
// texts, the curve record, and the friction-loss annotation.
#include "tests/graphs/renderer_fixture.h"

namespace graphs {
namespace {

using namespace testing;
using platform::draw::LineStyle;

// The graph's colours, blue in the high byte.
constexpr platform::draw::ColorValue kTheoryColour = platform::draw::kLightBlue;
// The tests pick recorded lines and circles out by colour alone, so two parts of the graph that
// came to share a colour and a shape would be counted together.
constexpr platform::draw::ColorValue kTrTsColour = platform::draw::kBrightPurple;
constexpr platform::draw::ColorValue kElasticColour = platform::draw::kRed;
constexpr platform::draw::ColorValue kPlasticColour = platform::draw::kDarkGrey;
constexpr platform::draw::ColorValue kPlasticMarkColour = platform::draw::kMediumGreen;

// The fixture repeats the graph's own mapping from load and displacement to surface coordinates,
// so expectations can be written in kN and mm. The mapping depends on xMax and yMax, which must
// match the scale boxes whenever x() or y() is called.
class ElasticPlasticGraph : public RendererTest {
protected:
    // The axes with boxes 13 and 15 as set.
    double x(double load) const { return 400 + load * (W - 655) / xMax; }
    // Surface y grows downwards: displacement 0 lies at H - 255 and yMax at 140. Loads run from
    // 400 to W - 255.
    double y(double s) const { return (H - 255) - s * (H - 395) / yMax; }
    double xMax = 100;
    double yMax = 100;

    // Sets the boxes and the fixture's mapping together. Changing box 13 or 15 alone would leave
    // x() or y() on the old scale.
    void scales(double loadMax, const QString& loadInterval, double displacementMax,
                const QString& displacementInterval) {
        xMax = loadMax;
        yMax = displacementMax;
        setBox(13, QString::number(loadMax));
        setBox(14, loadInterval);
        setBox(15, QString::number(displacementMax));
        setBox(16, displacementInterval);
    }
    void conditions(float ts) { SetTheoreticalValues(record(), ts); }
    // Grid lines in both directions share one colour, so the direction is told from equal x
    // coordinates here and equal y coordinates in the next helper.
    std::vector<DrawCall> verticalGrid() const {
        std::vector<DrawCall> v;
        for (const auto& l : linesIn(kGridColour))
            if (l.x1 == l.x2) v.push_back(l);
        return v;
    }
    std::vector<DrawCall> horizontalGrid() const {
        std::vector<DrawCall> v;
        for (const auto& l : linesIn(kGridColour))
            if (l.y1 == l.y2) v.push_back(l);
        return v;
    }
};

TEST_F(ElasticPlasticGraph, EmptyBoxesTakeDefaultsAndGridStandsOnItsMargins) {
    for (int box : {13, 14, 15, 16}) setBox(box, QString());
    draw(DXGraph);
    EXPECT_EQ(boxes.text(13), u"100"_s);
    EXPECT_EQ(boxes.text(14), u"10"_s);
    EXPECT_EQ(boxes.text(15), u"100"_s);
    EXPECT_EQ(boxes.text(16), u"10"_s);
    const auto vertical = verticalGrid();
    // Ten intervals of 10 need eleven lines, counting both ends. The vertical lines run on to 115,
    // which is 25 beyond the topmost horizontal line at 140.
    ASSERT_EQ(vertical.size(), 11u);
    ExpectLine(vertical[0], 400, H - 255, 400, 115);
    ExpectLine(vertical[10], W - 255, H - 255, W - 255, 115);
    const auto horizontal = horizontalGrid();
    ASSERT_EQ(horizontal.size(), 11u);
    ExpectLine(horizontal[10], 400, 140, W - 255, 140);
    // The first "0" is the X label, the second the Y label.
    const auto texts = surface.texts();
    ExpectAt(texts[0], 400 - 32, H - 255);
    // The label is moved left by an amount that depends on its length: 32 for one character, 80
    // for two and 112 for three.
    ExpectAt(text(u"100"_s), W - 255 - 112, H - 255);
    ExpectAt(text(u"10"_s), x(10) - 80, H - 255);
}

TEST_F(ElasticPlasticGraph, TickLabelRules) {
    scales(300, u"50"_s, 5, u"0.5"_s);
    draw(DXGraph);
    // 5 ÷ 0.5 gives ten intervals and eleven lines.
    ASSERT_EQ(horizontalGrid().size(), 11u);
    for (const QString& label : {u"0.0"_s, u"2.5"_s, u"5.0"_s})
        EXPECT_EQ(text(label).x1, 48) << label.toStdString();
    ExpectAt(text(u"2.5"_s), 48, y(2.5) - 96);
    ExpectAt(text(u"50"_s), x(50) - 80, H - 255);
    ExpectAt(text(u"250"_s), x(250) - 112, H - 255);
    ExpectAt(text(u"0"_s), x(0) - 32, H - 255);

    // A count beyond 16 bits draws no grid on that axis; the other axis stands.
    surface.forget();
    // 100 ÷ 0.001 is 100000 intervals, more than 16 bits can hold, while the Y axis needs only 5
    // and keeps its six lines.
    scales(100, u"0.001"_s, 5, u"1"_s);
    draw(DXGraph);
    EXPECT_TRUE(verticalGrid().empty());
    EXPECT_EQ(horizontalGrid().size(), 6u);
}

TEST_F(ElasticPlasticGraph, TheoreticalLinesBySwitches) {
    scales(300, u"50"_s, 20, u"2"_s);
    conditions(255);
    record().conditions.NoLimitCurves = 1;
    draw(DXGraph);
    // With the limit curves switched off only δet is left, from To 30 at zero displacement to Tt
    // 300 at 12.3.
    ASSERT_EQ(linesIn(kTheoryColour).size(), 1u);
    ExpectLine(linesIn(kTheoryColour)[0], x(30), y(0), x(300), y(12.3f));
    ExpectAt(text(u"{δet }"_s), x(300) + 48, y(12.3f) - 96);
    EXPECT_FALSE(hasText(u"{δet″}"_s));

    // Tt 300 above TS 255: δet′ bent at TS, dotted TR and TS lines, marks.
    surface.forget();
    record().conditions.NoLimitCurves = 0;
    draw(DXGraph);
    const auto theory = linesIn(kTheoryColour);
    ASSERT_EQ(theory.size(), 4u);
    // The height of the bend lies on the straight line from To to the end of δet′: 9 × 225 ÷ 270 =
    // 7.5 mm at TS. δet′ itself starts from TR at 60, so its first part is steeper than that line.
    const double r = 9.0 * (255 - 30) / (300 - 30);
    ExpectLine(theory[2], x(60), y(0), x(255), y(r));
    ExpectLine(theory[3], x(255), y(r), x(300), y(9));
    const auto marks = linesIn(kTrTsColour);
    // The order is fixed by the indices: the dotted TS line, the dotted TR line, then the solid
    // leader lines to the two labels.
    ASSERT_EQ(marks.size(), 6u);
    ExpectLine(marks[0], x(255), H - 255, x(255), 115);
    EXPECT_EQ(marks[0].pen.style, LineStyle::Dot);
    ExpectLine(marks[1], x(60), H - 255, x(60), 115);
    EXPECT_EQ(marks[2].pen.style, LineStyle::Solid);
    ExpectLine(marks[3], x(255) + 200, y(r) + 200, x(255) + 400, y(r) + 200);
    ExpectLine(marks[5], x(60) - 300, H - 855, x(60) - 450, H - 855);
    ExpectAt(text(u"Ｔｓ"_s), x(255) + 400, y(r) + 100);
    ExpectAt(text(u"ＴR"_s), x(60) - 720, H - 255 - 680);
    EXPECT_EQ(circlesIn(kTrTsColour).size(), 2u);
    EXPECT_EQ(circlesIn(kTrTsColour)[0].radius, 50);

    // Tt not above TS: δet′ straight from TR, no marks.
    surface.forget();
    // TS equal to Tt already counts as not above, so the bend and the marks both disappear and
    // three theoretical lines remain.
    record().theoretical.LoadTS = 300;
    draw(DXGraph);
    ASSERT_EQ(linesIn(kTheoryColour).size(), 3u);
    ExpectLine(linesIn(kTheoryColour)[2], x(60), y(0), x(300), y(9));
    EXPECT_TRUE(linesIn(kTrTsColour).empty());

    // Without TR and TS points: δet′ from To.
    surface.forget();
    record().theoretical.LoadTS = 255;
    // TS is back at 255 first, so that this switch alone accounts for the missing marks and for
    // δet′ starting at 30 instead of 60.
    record().conditions.NoTrTsPoints = 1;
    draw(DXGraph);
    ExpectLine(linesIn(kTheoryColour)[2], x(30), y(0), x(300), y(9));
    EXPECT_TRUE(linesIn(kTrTsColour).empty());
}

TEST_F(ElasticPlasticGraph, CycleCurvesTextsAndCurveRecord) {
    scales(300, u"50"_s, 20, u"2"_s);
    conditions(255);
    cycle(u"100"_s, u"2.50"_s, u"0.40"_s);
    cycle(u"200"_s, u"6.00"_s, u"1.00"_s);
    cycle(u"300"_s, u"11.25"_s, u"2.05"_s);
    // Stale loads in the record have to be replaced by the drawing: slot 3 must become 300 and
    // slot 4 zero.
    state.elasticCurve.CyclePeakLoads.fill(999);
    draw(DXGraph);

    const auto elastic = linesIn(kElasticColour);
    ASSERT_EQ(elastic.size(), 3u);
    // The red curve starts at the initial load with zero displacement, so three cycles give three
    // lines, and each cycle has a circle of its own.
    ExpectLine(elastic[0], x(30), y(0), x(100), y(2.50f - 0.40f));
    EXPECT_EQ(circlesIn(platform::draw::kBlack).size(), 3u);
    const auto plastic = linesIn(kPlasticColour);
    ASSERT_EQ(plastic.size(), 3u);
    // The plastic curve joins the residual readings at the peak loads of their cycles, so its last
    // line runs from 200 kN to 300 kN.
    ExpectLine(plastic[2], x(200), y(1.00f), x(300), y(2.05f));
    EXPECT_EQ(circlesIn(kPlasticMarkColour).size(), 3u);
    ExpectAt(text(u"塑性"_s), x(300) + 100, y(2.05f) - 80);
    ExpectAt(text(u"弾性理論値 : 12.30 ㎜"_s), 450, 300);
    ExpectAt(text(u"最大時弾性変位量 : 9.20 ㎜"_s), 450, 450);
    EXPECT_EQ(state.elasticCurve.CyclePeakLoads[3], 300);
    EXPECT_EQ(state.elasticCurve.CyclePeakLoads[4], 0);

    // The last cycle at the maximum test load, left out: the red curve ends at
    // cycle 2, the plastic curve keeps all three.
    surface.forget();
    // The same points are drawn again with the switch on. Only the elastic curve, its text and its
    // record lose cycle 3.
    context.switches.lastElastic = 1;
    draw(DXGraph);
    EXPECT_EQ(linesIn(kElasticColour).size(), 2u);
    EXPECT_EQ(circlesIn(platform::draw::kBlack).size(), 2u);
    EXPECT_EQ(linesIn(kPlasticColour).size(), 3u);
    EXPECT_TRUE(hasText(u"最大時弾性変位量 : 5.00 ㎜"_s));
    EXPECT_EQ(state.elasticCurve.CyclePeakLoads[3], 0);
}

TEST_F(ElasticPlasticGraph, WithoutCyclesOnlyThePlasticLabelStands) {
    scales(300, u"50"_s, 20, u"2"_s);
    point(u"SJS"_s, u"30"_s, u"0"_s);
    point(u"SJE"_s, u"150"_s, u"3.00"_s);
    draw(DXGraph);
    EXPECT_TRUE(linesIn(kElasticColour).empty());
    EXPECT_TRUE(linesIn(kPlasticColour).empty());
    // With no completed cycle the label takes the last peak load, 150, and a plastic displacement
    // of zero, although the head average there is 3.00.
    ExpectAt(text(u"塑性"_s), x(150) + 100, y(0) - 80);
    EXPECT_FALSE(hasTextStarting(u"最大時弾性変位量"_s));
}

class FrictionLossAnnotation : public ElasticPlasticGraph {
protected:
    // The linear part runs from 100 kN at 2 mm to 300 kN at 12 mm, which is 0.05 mm per kN. The
    // analysis block is cleared before its fields are set, so the stored intercept starts at zero
    // and any other value after drawing was calculated.
    void SetUp() override {
        scales(300, u"50"_s, 20, u"2"_s);
        auto& r = record();
        r.plan.LevelLoads[0].store(u"30"_s);
        r.plan.LoadUnitText.store(u"kN"_s);
        r.conditions.ElasticModulus.store(u"200"_s);
        r.conditions.TendonArea.store(u"100"_s);
        r.conditions.TendonCount.store(u"4"_s);
        r.analysis = {};
        r.analysis.LinearPartStartLoad = 100;
        r.analysis.LinearPartEndLoad = 300;
        r.analysis.LinearPartStartDisplacement = 2;
        r.analysis.LinearPartEndDisplacement = 12;
        r.analysis.ShowCalculatedFreeLength = 1;
    }
};

TEST_F(FrictionLossAnnotation, StraightFrom100kNAt2mmTo300kNAt12mm) {
    draw(DXGraph);
    // Extending the line back to zero displacement gives 100 - 2 ÷ 0.05 = 60 kN. Drawing writes
    // this into the record, so the graph is not a pure reader of it.
    EXPECT_EQ(record().analysis.LoadAxisIntercept, 60.0f);
    ExpectAt(text(u"弾性変位量が直線的に変化した荷重と変位 : 始点 P=100kN  S=2㎜   終点 P=300kN  S=12㎜"_s),
             450, 600);
    // The loss is the intercept less the first level load: 60 - 30 = 30.
    ExpectAt(text(u"摩擦損失量 : 30.0 kN"_s), 450, 750);
    // 10 mm × 200 × (100 × 4) ÷ 200 kN = 4000 mm, which is the 4.00 m shown.
    ExpectAt(text(u"試験結果より算出したﾃﾝﾄﾞﾝ自由長 : 4.00 ｍ"_s), 450, 900);
    EXPECT_EQ(pumps, 1);

    const auto black = linesIn(platform::draw::kBlack);
    // No cycles are entered, so the black lines belong to the annotation alone: the dotted
    // extension, an upright at each of the two loads, and the line that joins them under the
    // label.
    ASSERT_EQ(black.size(), 4u);
    ExpectLine(black[0], x(100), y(2), x(60), H - 255);
    EXPECT_EQ(black[0].pen.style, LineStyle::Dot);
    ExpectLine(black[1], x(30), H - 255, x(30), H - 500);
    ExpectLine(black[2], x(60), H - 255, x(60), H - 500);
    ExpectLine(black[3], x(30), H - 450, x(60), H - 450);
    EXPECT_EQ(black[3].pen.style, LineStyle::Solid);
    // The label is centred on the middle of the two loads, at 45 kN, and moved left by 80 like the
    // other two-character labels.
    ExpectAt(text(u"Rv"_s), (x(30) + x(60)) / 2 - 80, H - 650);
}

TEST_F(FrictionLossAnnotation, EqualDisplacementsKeepTheStoredIntercept) {
    // Both ends at 2 mm make a level line that never meets the load axis, so no intercept can be
    // calculated. The stored 45 is used instead, and the loss becomes 45 - 30 = 15.
    record().analysis.LinearPartEndDisplacement = 2;
    record().analysis.LoadAxisIntercept = 45;
    draw(DXGraph);
    EXPECT_EQ(record().analysis.LoadAxisIntercept, 45.0f);
    EXPECT_TRUE(hasText(u"摩擦損失量 : 15.0 kN"_s));
    ExpectAt(text(u"Rv"_s), (x(30) + x(45)) / 2 - 80, H - 650);
}

TEST_F(FrictionLossAnnotation, SwitchedOffPartsAndGravityUnits) {
    record().analysis.ShowCalculatedFreeLength = 0;
    draw(DXGraph);
    EXPECT_TRUE(hasTextStarting(u"摩擦損失量"_s));
    EXPECT_FALSE(hasTextStarting(u"試験結果より"_s));

    surface.forget();
    record().analysis.ShowCalculatedFreeLength = 1;
    // The inputs keep their numbers and only the unit system changes, which makes the free length
    // ten times larger, 40.00 instead of 4.00.
    record().conditions.UnitSystem = 1;
    draw(DXGraph);
    EXPECT_TRUE(hasText(u"試験結果より算出したﾃﾝﾄﾞﾝ自由長 : 40.00 ｍ"_s));

    // No end load: no annotation, the intercept untouched.
    surface.forget();
    record().analysis.LinearPartEndLoad = 0;
    // A value the other tests do not produce, to show that a skipped annotation leaves the record
    // as it was.
    record().analysis.LoadAxisIntercept = 7;
    draw(DXGraph);
    EXPECT_FALSE(hasTextStarting(u"弾性変位量が"_s));
    EXPECT_FALSE(hasTextStarting(u"摩擦損失量"_s));
    EXPECT_FALSE(hasText(u"Rv"_s));
    EXPECT_EQ(record().analysis.LoadAxisIntercept, 7.0f);
}

}  // namespace
}  // namespace graphs

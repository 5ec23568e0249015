// The landscape elastic-plastic sheet on the recording printer: the page and
// its frame, the theoretical lines with the TR and TS marks, the cycle curves
// and the curve record, the result texts, the straight part and what every
// sheet carries without one.
#include "tests/printing/sheet_fixture.h"

namespace printing {
namespace {

using namespace testing;
using platform::draw::LineStyle;

// Fixture for one load-displacement page. Each test fills scale boxes, record and switches, calls
// print(), then compares the recorded calls with positions from x() and y(). Those two read xMax
// and yMax, so they hold only for the scales set last.
class LandscapeSheet : public SheetTest {
protected:
    // A4 landscape.
    static constexpr double W = 16838;
    static constexpr double H = 11906;
    // Load axis height: 11906 − 2381.2 − 255 = 9269.8. Every load label and curve start hangs from
    // it.
    static constexpr double kBottom = H - H / 5 - 255;
    static constexpr double kRight = W - W / 5 - 255;
    double xMax = 100;
    double yMax = 10;

    LandscapeSheet() { scales(100, u"10"_s, 10, u"1"_s); }
    // Sets the members and the boxes together. Changing box 13 or 15 with setBox alone would leave
    // x() or y() on the old scale and make correct output look wrong.
    void scales(double loadMax, const QString& loadInterval, double displacementMax,
                const QString& interval) {
        xMax = loadMax;
        yMax = displacementMax;
        setBox(13, QString::number(loadMax));
        setBox(14, loadInterval);
        setBox(15, QString::number(displacementMax));
        setBox(16, interval);
    }
    // Load 0 falls on 400 and xMax on kRight: 400 + 12815.4 = 13215.4.
    double x(double load) const { return 400 + load * ((W - W / 5) - 655) / xMax; }
    // Page y grows downwards, so the displacement is subtracted. yMax lands at 9269.8 − 9129.8 =
    // 140, the top grid line.
    double y(double s) const { return kBottom - s * ((H - H / 5) - 395) / yMax; }
    SheetPrint print() { return run(DXPrint); }
};

TEST_F(LandscapeSheet, PageGridAndTickLabels) {
    state.print.PrintScaleLineWidth = 3;
    colour();
    EXPECT_EQ(print(), SheetPrint::Sent);
    EXPECT_EQ(printer->marks(), (QStringList{u"Paper 9"_s, u"Orientation Landscape"_s, u"EndDoc"_s}));
    EXPECT_NEAR(printer->page().originLeft(), -W / 10, 1e-2);
    EXPECT_NEAR(printer->page().originTop(), -H / 14, 1e-2);

    // The grid is grey only because colour() was called; without it the same lines are black. 100
    // by 10 gives eleven lines, as the one at 0 counts too.
    const auto vertical = upright(kGrey);
    ASSERT_EQ(vertical.size(), 11u);
    ExpectLine(vertical[0], 400, kBottom, 400, 115);
    ExpectLine(vertical[10], kRight, kBottom, kRight, 115);
    EXPECT_EQ(vertical[3].pen.width, 3);
    const auto horizontal = flat(kGrey);
    ASSERT_EQ(horizontal.size(), 11u);
    ExpectLine(horizontal[10], 400, 140, kRight, 140);

    // "0" under the load axis at 368, then "0" of the displacement axis.
    const auto zeros = textsNamed(u"0"_s);
    ASSERT_EQ(zeros.size(), 2u);
    ExpectAt(zeros[0], 368, kBottom);
    ExpectAt(zeros[1], 128, kBottom - 96);
    // The shift to the left grows with the text: 32 for "0", 80 for "50", 112 for "100".
    ExpectAt(text(u"50"_s), x(50) - 80, kBottom);
    ExpectAt(text(u"100"_s), kRight - 112, kBottom);
    ExpectAt(text(u"9"_s), 128, y(9) - 96);
    // Both axes carry a "10". The load axis is labelled first, so index 1 is the displacement
    // label.
    ExpectAt(textsNamed(u"10"_s)[1], 80, y(10) - 96);
    EXPECT_EQ(text(u"50"_s).font.name, u"標準明朝"_s);
    EXPECT_EQ(text(u"50"_s).font.points, 8);
}

// Load 100 by 10 and displacement 10 by 1: 128.154 twips a kN from 400 and
// 912.98 a millimetre up from the load axis at 9269.8.
TEST_F(LandscapeSheet, TitleTickLabelAndCurvePointOnA4) {
    colour();
    cycle(100, 2.5, 0.4);
    print();
    ExpectAt(text(u"荷重－弾性変位量曲線"_s), 700, 351.24);
    ExpectAt(text(u"50"_s), 6727.7, 9269.8);
    const auto elastic = linesIn(kRed);
    ASSERT_EQ(elastic.size(), 1u);
    // The first segment starts at 30 kN with no displacement: 400 + 30 × 128.154 = 4244.62. It
    // ends at the elastic part, 2.5 − 0.4 = 2.1 mm: 9269.8 − 2.1 × 912.98 = 7352.542.
    ExpectLine(elastic[0], 4244.62, 9269.8, 13215.4, 7352.542);
}

TEST_F(LandscapeSheet, IntervalsByTenthsQuartersAndUnusable) {
    scales(5, u"0.5"_s, 10, u"0.25"_s);
    print();
    ExpectAt(textsNamed(u"0.0"_s)[0], 400 - 112, kBottom);
    ExpectAt(text(u"2.5"_s), x(2.5) - 112, kBottom);
    // No load label is 0.3, so this text could only come from 0.25 rounded to a tenth on the
    // displacement axis.
    EXPECT_FALSE(hasText(u"0.3"_s));
    // Quarters are not tenths: whole numbers.
    ExpectAt(textsNamed(u"0"_s)[0], 128, kBottom - 96);

    // An interval of 0, none, or a count beyond 16 bits: no grid and no
    // labels on that axis; the rest of the sheet is printed.
    for (const QString& bad : {u"0"_s, u"-"_s, u"0.00001"_s}) {
        // newJob() clears the recording but keeps the record, switches and print settings, so
        // later jobs in a test change only what differs.
        newJob();
        scales(100, bad, 10, u"1"_s);
        EXPECT_EQ(print(), SheetPrint::Sent) << bad.toStdString();
        EXPECT_TRUE(upright(kBlack).empty()) << bad.toStdString();
        // The displacement axis keeps its good interval of 1, which shows that one bad axis does
        // not take the other's grid with it.
        EXPECT_EQ(flat(kBlack).size(), 11u);
        EXPECT_TRUE(hasText(u"荷重－弾性変位量曲線"_s));
    }
}

// The theoretical lines by the switches and TS against Tt.
TEST_F(LandscapeSheet, TheoreticalLinesAndMarks) {
    scales(300, u"50"_s, 20, u"2"_s);
    theory(255);
    colour();
    state.print.PrintValueLineWidth = 2;
    print();
    const auto lines = linesIn(kTheoryColour);
    ASSERT_EQ(lines.size(), 4u);
    ExpectLine(lines[0], x(30), kBottom, x(300), y(12.3f));
    EXPECT_EQ(lines[0].pen.width, 2);
    EXPECT_EQ(lines[0].pen.style, LineStyle::Solid);
    // The bend at TS lies on the straight line from 30 kN, 0 mm to 300 kN, 9 mm: 9 × 225 / 270 =
    // 7.5 mm. The line δet′ therefore climbs from 60 kN to that point and follows the straight
    // line from there.
    const double r = 9.0 * (255 - 30) / (300 - 30);
    ExpectLine(lines[2], x(60), kBottom, x(255), y(r));
    ExpectLine(lines[3], x(255), y(r), x(300), y(9));
    ExpectAt(text(u"{δet }"_s), x(300) + 48, y(12.3f) - 96);
    ExpectAt(text(u"{δet′}"_s), x(300) + 48, y(9) - 96);
    // The marks: solid, width 1, radius 50; no dotted guide lines on paper.
    const auto marks = linesIn(kMarkColour);
    ASSERT_EQ(marks.size(), 4u);
    ExpectLine(marks[0], x(255), y(r), x(255) + 200, y(r) + 200);
    ExpectLine(marks[3], x(60) - 300, kBottom - 600, x(60) - 450, kBottom - 600);
    // Value lines are 2 wide in this job, so a width of 1 proves that the marks ignore that
    // setting.
    for (const auto& m : marks) EXPECT_EQ(m.pen.width, 1);
    EXPECT_EQ(circlesIn(kMarkColour, 50).size(), 2u);
    ExpectAt(text(u"Ｔｓ"_s), x(255) + 400, y(r) + 100);
    ExpectAt(text(u"ＴR"_s), x(60) - 720, kBottom - 680);

    struct Case {
        float ts;
        std::int16_t noTrTs;
        std::int16_t noLimits;
        std::size_t lines;
        double lowerFrom;  // the load δet′ starts at; 0: no δet′
    };
    // In turn: TS equal to the end load 300 leaves no bend, so δet′ is one line from 60; switch 1
    // draws it straight from 30; noLimits leaves δet alone; switch 2 drops δet′ but keeps δet″.
    for (const Case c :
         {Case{300, 0, 0, 3, 60}, Case{255, 1, 0, 3, 30}, Case{255, 0, 1, 1, 0}, Case{255, 2, 0, 2, 0}}) {
        newJob();
        record().theoretical.LoadTS = c.ts;
        record().conditions.NoTrTsPoints = c.noTrTs;
        record().conditions.NoLimitCurves = c.noLimits;
        print();
        const auto theory = linesIn(kTheoryColour);
        ASSERT_EQ(theory.size(), c.lines) << c.ts << " " << c.noTrTs << " " << c.noLimits;
        if (c.lowerFrom > 0) ExpectLine(theory[2], x(c.lowerFrom), kBottom, x(300), y(9));
        // None of the four cases draws the bent line, and the marks go with it.
        EXPECT_TRUE(linesIn(kMarkColour).empty());
        EXPECT_EQ(hasText(u"{δet″}"_s), c.noLimits == 0);
    }
}

TEST_F(LandscapeSheet, MonochromeIsBlackWithDashDotTheory) {
    scales(300, u"50"_s, 20, u"2"_s);
    theory(255);
    cycle(100, 2.50, 0.40);
    print();
    EXPECT_TRUE(linesIn(kTheoryColour).empty());
    EXPECT_TRUE(linesIn(kRed).empty());
    EXPECT_TRUE(circlesIn(kMediumGreen, 30).empty());
    std::size_t dashDot = 0;
    // Without colour the dash style is what sets theory apart from the measured curves. The four
    // are δet, δet″ and the two pieces of δet′.
    for (const auto& l : linesIn(kBlack)) dashDot += l.pen.style == LineStyle::DashDot;
    EXPECT_EQ(dashDot, 4u);
    EXPECT_EQ(upright(kBlack).size(), 7u);
    EXPECT_EQ(circlesIn(kBlack, 50).size(), 2u);
    // One cycle gives one elastic and one plastic point, both black here, while in colour the
    // plastic one is green.
    EXPECT_EQ(circlesIn(kBlack, 30).size(), 2u);
}

TEST_F(LandscapeSheet, CycleCurvesResultsAndCurveRecord) {
    scales(300, u"50"_s, 20, u"2"_s);
    theory(255);
    colour();
    cycle(100, 2.50, 0.40);
    cycle(200, 6.00, 1.00);
    cycle(300, 11.25, 2.05);
    record().theoretical.DeltaEt = 25;
    // A marker value no cycle produces, so a write into the caller's state would show up below.
    state.elasticCurve.CyclePeakLoads.fill(999);
    print();

    const auto elastic = linesIn(kRed);
    ASSERT_EQ(elastic.size(), 3u);
    ExpectLine(elastic[0], x(30), kBottom, x(100), y(2.50f - 0.40f));
    EXPECT_EQ(circlesIn(kBlack, 30).size(), 3u);
    EXPECT_EQ(circlesIn(kMediumGreen, 30).size(), 3u);
    ExpectAt(text(u"塑性"_s), x(300) + 100, y(2.05f) - 80);
    ExpectAt(text(u"弾性理論値 : 25 ㎜"_s), 700, 1200);
    ExpectAt(text(u"最大時弾性変位量 : 9.20 ㎜"_s), 700, 1350);
    // Slot 0 holds the starting load and slot n the peak of cycle n.
    EXPECT_EQ(analysis().elasticCurve.CyclePeakLoads[0], 30);
    EXPECT_EQ(analysis().elasticCurve.CyclePeakLoads[3], 300);
    // Compared exactly, so the expected value is subtracted in float as well; a double result
    // could differ in the last digits.
    EXPECT_EQ(analysis().elasticCurve.CycleElasticDisplacements[3], 11.25f - 2.05f);
    // The sheet returns the curve and leaves the record handed in alone.
    EXPECT_EQ(state.elasticCurve.CyclePeakLoads[0], 999);

    // The last peak at the maximum test load left out: the curve and the
    // text end at cycle 2, the plastic curve keeps all three.
    newJob();
    switches.lastElastic = 1;
    print();
    EXPECT_EQ(linesIn(kRed).size(), 2u);
    EXPECT_EQ(circlesIn(kMediumGreen, 30).size(), 3u);
    // Cycle 2 is now the last elastic one: 6.00 − 1.00 = 5.00, where the full curve gave 9.20.
    EXPECT_TRUE(hasText(u"最大時弾性変位量 : 5.00 ㎜"_s));
}

TEST_F(LandscapeSheet, FirstCycleAtMaximumAndTwentyOneCycles) {
    scales(300, u"50"_s, 20, u"2"_s);
    cycle(300, 8.00, 1.00);
    switches.lastElastic = 1;
    // Stored as "300.0", which must still match the peak of 300.
    record().conditions.MaxTestLoad.store(u"300.0"_s);
    colour();
    print();
    // Its segment and slots 0 and 1 are written, no circle; the text shows
    // slot 0.
    EXPECT_EQ(linesIn(kRed).size(), 1u);
    EXPECT_EQ(analysis().elasticCurve.CyclePeakLoads[1], 300);
    EXPECT_TRUE(circlesIn(kBlack, 30).empty());
    EXPECT_TRUE(hasText(u"最大時弾性変位量 : 0.00 ㎜"_s));

    newJob();
    // The 300 kN cycle would otherwise stay in front of the new ones, as newJob() keeps the
    // stages.
    record().stages = {};
    switches.lastElastic = 0;
    // Back to black, so that elastic and plastic circles are counted together: 21 × 2 = 42.
    state.print.PrintColourMode = 0;
    for (int c = 1; c <= 21; ++c) cycle(10 * c, 1.00, 0.25);
    EXPECT_EQ(print(), SheetPrint::Sent);
    EXPECT_EQ(circlesIn(kBlack, 30).size(), 42u);
    // All 21 cycles are drawn, yet slot 20 still holds cycle 20's 200 kN and the result text is
    // left out.
    EXPECT_EQ(analysis().elasticCurve.CyclePeakLoads[20], 200);
    EXPECT_FALSE(hasTextStarting(u"最大時弾性変位量"_s));
}

TEST_F(LandscapeSheet, StraightPartTextsInterceptAndRvMark) {
    scales(300, u"50"_s, 20, u"2"_s);
    straightPart();
    record().conditions.AnchorHoleNo.store(u" No.7  "_s);
    // Grid and value lines are made thicker than 1, so that the filter on width 1 below picks out
    // just the Rv mark.
    state.print.PrintScaleLineWidth = 2;
    state.print.PrintValueLineWidth = 3;
    print();
    // The line through 100 kN, 1 mm and 300 kN, 5 mm is extended to zero displacement: 100 − 1 ×
    // 200 / 4 = 50.
    EXPECT_EQ(analysis().loadAxisIntercept, 50.0f);
    ExpectAt(text(u"弾性変位量が直線的に変化した荷重と変位"_s), 700, 1550);
    ExpectAt(text(u"  :始点 P= 100kN  S= 1㎜   終点 P= 300kN  S= 5㎜"_s), 700, 1700);
    // Rv is the distance from 40 kN to the intercept: 50 − 40 = 10.
    ExpectAt(text(u"摩擦損失量(Rv) : 10.0 kN"_s), 700, 1900);
    // SI: (5 − 1) × 200 × 138.7 / 200 / 1000 × 4 = 2.2192.
    ExpectAt(text(u"試験結果より算出したﾃﾝﾄﾞﾝ自由長 : 2.22 ｍ"_s), 700, 2050);
    EXPECT_EQ(pumps, 1);

    // Width 1: the dotted extension, the two uprights, the bar and "Rv".
    std::vector<DrawCall> rv;
    for (const auto& l : linesIn(kBlack))
        if (l.pen.width == 1) rv.push_back(l);
    ASSERT_EQ(rv.size(), 4u);
    ExpectLine(rv[0], x(100), y(1), x(50), kBottom);
    EXPECT_EQ(rv[0].pen.style, LineStyle::Dot);
    ExpectLine(rv[1], x(40), kBottom, x(40), H - H / 5 - 500);
    ExpectLine(rv[2], x(50), kBottom, x(50), H - H / 5 - 500);
    ExpectLine(rv[3], x(40), H - H / 5 - 450, x(50), H - H / 5 - 450);
    ExpectAt(text(u"Rv"_s), x(40) + (x(50) - x(40)) / 2 - 80, H - H / 5 - 650);

    // The blanks around the stored number are trimmed. It stands level between the two titles,
    // which sit 125 above and below H / 25.
    ExpectAt(text(u"No.7"_s), 3500, H / 25);
    EXPECT_EQ(text(u"No.7"_s).font.points, 12);
    ExpectAt(text(u"荷重－弾性変位量曲線"_s), 700, H / 25 - 125);
    ExpectAt(text(u"荷重－塑性変位量曲線"_s), 700, H / 25 + 125);
    ExpectAt(text(u"荷重(kN)"_s), W / 2 - W / 8, H - H / 5);
    EXPECT_EQ(text(u"荷重(kN)"_s).font.points, 8);
    ExpectAt(text(u"(㎜)"_s), -300, H / 3 + 800);
}

TEST_F(LandscapeSheet, FreeLengthForms) {
    straightPart();
    struct Case {
        float s2;
        const char16_t* modulus;
        std::int16_t units;
        std::int16_t show;
        const char16_t* text;  // empty: none
    };
    // By the formula of the previous test, 21 gives 20 × 200 × 138.7 / 200 / 1000 × 4 = 11.096,
    // printed "11.1" without a trailing zero. 1.2 with modulus 195 gives 0.108, printed ".11"
    // without a leading zero. Unit system 1 is ten times the first, 110.96; unit system 2 or a
    // cleared show switch prints no line.
    for (const Case c :
         {Case{21, u"200", 0, 1, u"11.1"}, Case{1.2f, u"195", 0, 1, u".11"},
          Case{21, u"200", 1, 1, u"110.96"}, Case{21, u"200", 2, 1, u""}, Case{21, u"200", 0, 0, u""}}) {
        newJob();
        record().analysis.LinearPartEndDisplacement = c.s2;
        record().conditions.ElasticModulus.store(QString::fromUtf16(c.modulus));
        record().conditions.UnitSystem = c.units;
        record().analysis.ShowCalculatedFreeLength = c.show;
        print();
        const QString expected = QString::fromUtf16(c.text);
        if (expected.isEmpty())
            EXPECT_FALSE(hasTextStarting(u"試験結果より"_s)) << c.units;
        else
            EXPECT_TRUE(hasText(u"試験結果より算出したﾃﾝﾄﾞﾝ自由長 : "_s + expected + u" ｍ"_s)) << c.units;
    }
}

TEST_F(LandscapeSheet, WithoutStraightPartTheTitlesAndCaptionsStay) {
    record().plan.LoadUnitText.store(u"tf"_s);
    record().conditions.AnchorHoleNo.store(u"A-1"_s);
    // Without a straight part nothing is computed, so this stored value must come back unchanged.
    record().analysis.LoadAxisIntercept = 7;
    print();
    EXPECT_TRUE(hasText(u"A-1"_s));
    EXPECT_TRUE(hasText(u"荷重－弾性変位量曲線"_s));
    EXPECT_TRUE(hasText(u"荷重(tf)"_s));
    EXPECT_TRUE(hasText(u" 変"_s));
    EXPECT_FALSE(hasTextStarting(u"弾性変位量が"_s));
    EXPECT_FALSE(hasTextStarting(u"摩擦損失量"_s));
    EXPECT_FALSE(hasText(u"Rv"_s));
    EXPECT_EQ(analysis().loadAxisIntercept, 7.0f);
    // The events are run along with the straight part's texts, so none are run here.
    EXPECT_EQ(pumps, 0);
}

TEST_F(LandscapeSheet, EqualDisplacementsKeepTheStoredIntercept) {
    straightPart();
    // Start and end now both lie at 1 mm, so extending the line would divide by zero. The stored
    // 45 is used instead, and Rv becomes 45 − 40 = 5.
    record().analysis.LinearPartEndDisplacement = 1;
    record().analysis.LoadAxisIntercept = 45;
    print();
    EXPECT_EQ(analysis().loadAxisIntercept, 45.0f);
    EXPECT_TRUE(hasText(u"摩擦損失量(Rv) : 5.0 kN"_s));
}

TEST_F(LandscapeSheet, PaperThePrinterCannotTakeAbortsBeforeDrawing) {
    printer->refusedPapers = {platform::draw::kPaperA3};
    state.print.PrintPaperSize = platform::draw::kPaperA3;
    EXPECT_EQ(print(), SheetPrint::SetUpFailed);
    EXPECT_TRUE(printer->aborted());
    // A failed set-up returns no analysis at all, unlike a sent sheet without a straight part,
    // which returns the stored values.
    EXPECT_FALSE(result.analysis);
    EXPECT_TRUE(printer->texts().empty());
    EXPECT_TRUE(printer->lines().empty());
}

}  // namespace
}  // namespace printing

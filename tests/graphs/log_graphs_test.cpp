// The creep graph and the log load–log displacement graph on the recording
// surface: the logarithmic grids with their labels, the stage curves, the
// points of the virgin stages and the creep-coefficient caption.
#include <cmath>

#include "tests/graphs/renderer_fixture.h"

namespace graphs {
namespace {

using namespace testing;

using platform::draw::kBlue;
using platform::draw::kRed;
// The plot area starts 400 from the left and 200 from the top, as the x and y helpers below
// assume, so 250 is left free on the right and 200 at the bottom.
constexpr double kPlotWidth = RendererTest::W - 650;
constexpr double kPlotHeight = RendererTest::H - 400;

// Keeps the recorded order, so the tests can pick a grid line by its index. Zero-length lines are
// dropped too.
std::vector<DrawCall> Vertical(const std::vector<DrawCall>& lines) {
    std::vector<DrawCall> v;
    for (const auto& l : lines)
        if (l.x1 == l.x2 && l.y1 != l.y2) v.push_back(l);
    return v;
}

// Starts with the creep graph's four scale boxes empty, so that a draw has to fill in the defaults
// itself; tests that need other scales set boxes 17 and 18 first.
class CreepGraph : public RendererTest {
protected:
    // Starts with a text no draw would set, so that a caption cleared to empty can be told from
    // one never touched.
    QString caption = u"(unset)"_s;
    CreepGraph() {
        context.setCreepLabel = [this](const QString& t) { caption = t; };
        for (int box : {17, 18, 19, 20}) setBox(box, QString());
        record().plan.LoadUnitText.store(u"kN"_s);
    }
    // With the default boxes: two decades over the plot width, 10 mm down.
    double x(double minutes) const { return 400 + kPlotWidth / 2 * std::log10(minutes); }
    // Takes the growth since the stage's first reading, not the reading itself, and runs
    // downwards: 0.5 mm lies a twentieth of the plot height below the top edge.
    double y(double growth) const { return 200 + growth * kPlotHeight / 10; }
};

TEST_F(CreepGraph, EmptyBoxesGiveTwoDecadesAndTenMillimetres) {
    draw(LogGraph);
    EXPECT_EQ(boxes.text(17), u"100"_s);
    EXPECT_EQ(boxes.text(18), u"1"_s);
    EXPECT_EQ(boxes.text(19), u"10"_s);
    EXPECT_EQ(boxes.text(20), u"1"_s);
    const auto vertical = Vertical(linesIn(kGridColour));
    // Nine lines for 1 to 9, nine for 10 to 90 and one for 100, so index 9 is the line of 10 and
    // index 18 the right edge.
    ASSERT_EQ(vertical.size(), 19u);
    EXPECT_NEAR(vertical[9].x1, x(10), 1e-6);
    EXPECT_NEAR(vertical[18].x1, 400 + kPlotWidth, 1e-6);
    // Labels are moved left of their line by 60, 100 or 180 for one, two or three digits.
    ExpectAt(text(u" 1 "_s), x(1) - 60, 30);
    ExpectAt(text(u" 5 "_s), x(5) - 60, 30);
    ExpectAt(text(u" 10 "_s), x(10) - 100, 30);
    ExpectAt(text(u" 50 "_s), x(50) - 100, 30);
    ExpectAt(text(u" 100 "_s), x(100) - 180, 30);
    EXPECT_FALSE(hasText(u" 2 "_s));
    ExpectAt(text(u"0.0"_s), 100, 200 - 50);
    ExpectAt(text(u"10.0"_s), 100, y(10) - 50);
}

TEST_F(CreepGraph, StartOtherThanOneShiftsOnlyLabelsInTheirClass) {
    setBox(17, u"100"_s);
    setBox(18, u"2"_s);
    draw(LogGraph);
    // The width of one decade when the axis covers 2 to 100, a ratio of 50.
    const double d = kPlotWidth / std::log10(50.0);
    // The lines stand at multiples of the start: 2, 4 to 18 make nine, then 20, 40 to 100 make
    // five.
    EXPECT_EQ(Vertical(linesIn(kGridColour)).size(), 14u);
    ExpectAt(text(u" 2 "_s), 400 - 60, 30);
    // The shift goes by the multiple of the start, not by the number shown: 2 is multiple 1 and 20
    // is multiple 10, so both are shifted. 10 is multiple 5 but has two digits, and 100 is
    // multiple 50 but has three, so these begin at their lines.
    ExpectAt(text(u" 10 "_s), 400 + d * std::log10(5.0), 30);
    ExpectAt(text(u" 20 "_s), 400 + d - 100, 30);
    ExpectAt(text(u" 100 "_s), 400 + d * std::log10(50.0), 30);

    // Maximum equal to the start: every line on the left edge.
    surface.forget();
    setBox(17, u"2"_s);
    draw(LogGraph);
    for (const auto& line : Vertical(linesIn(kGridColour))) EXPECT_EQ(line.x1, 400);
}

TEST_F(CreepGraph, StageCurveFromItsFirstPlacedReading) {
    // This reading is the base of the growth: 1.10 later counts as 0.10. At time 0 it has no place
    // on a logarithmic axis, and neither has the next one.
    point(u"SJS"_s, u"300.0"_s, u"1.00"_s, u"0"_s);
    point(u"SJM"_s, u"300.0"_s, u"1.05"_s, u"0"_s);  // cannot be placed
    point(u"SJM"_s, u"300.0"_s, u"1.10"_s, u"1"_s);
    point(u"SJM"_s, u"300.0"_s, u"1.20"_s, u"2"_s);
    point(u"SJE"_s, u"300.0"_s, u"1.50"_s, u"10"_s);
    point(u"DWP"_s, u"30.0"_s, u"0.20"_s, u"0"_s);
    draw(LogGraph);

    const auto blue = linesIn(kBlue);
    // Three placed readings give three lines, because the curve opens with a zero-length line at
    // its first point. The DWP stage adds neither line nor circle.
    ASSERT_EQ(blue.size(), 3u);
    ExpectLine(blue[0], x(1), y(0.10), x(1), y(0.10));
    ExpectLine(blue[1], x(1), y(0.10), x(2), y(0.20));
    ExpectLine(blue[2], x(2), y(0.20), x(10), y(0.50));
    ASSERT_EQ(circlesIn(kRed).size(), 3u);
    EXPECT_EQ(circlesIn(kRed)[2].radius, 30);
    ExpectAt(text(u"300.0kN"_s), x(10) + 150, y(0.50) - 80);
    EXPECT_EQ(caption, QString());

    surface.forget();
    context.switches.pointLoads = 0;
    context.switches.creepCoefficient = 1;
    draw(LogGraph);
    EXPECT_FALSE(hasText(u"300.0kN"_s));
    // No coefficient has been stored yet, and the caption shows it as zero with three decimals.
    EXPECT_EQ(caption, u"クリープ係数： 0.000"_s);
    record().analysis.CreepCoefficient.store(u"0.05"_s);
    draw(LogGraph);
    EXPECT_EQ(caption, u"クリープ係数： 0.050"_s);
}

TEST_F(CreepGraph, UpwardSkipsReadingsWithoutANumber) {
    state.graph.YAxisReversed = -1;
    point(u"SJS"_s, u"300.0"_s, u"1.00"_s, u"0"_s);
    point(u"SJM"_s, u"300.0"_s, u""_s, u"1"_s);
    point(u"SJE"_s, u"300.0"_s, u"1.50"_s, u"10"_s);
    draw(LogGraph);
    const auto blue = linesIn(kBlue);
    ASSERT_EQ(blue.size(), 1u);
    // Reversed, the growth of 0.50 is measured up from the bottom edge of the plot.
    const double up = 200 + kPlotHeight - 0.5 * kPlotHeight / 10;
    ExpectLine(blue[0], x(10), up, x(10), up);
}

class LogLogGraphTest : public RendererTest {
protected:
    // The blanks around the unit are deliberate: the load labels are expected without them, as in
    // 300.0kN.
    LogLogGraphTest() { record().plan.LoadUnitText.store(u" kN "_s); }
    double x(double load) const { return 400 + kPlotWidth / 2 * std::log10(load); }
    double y(double s) const { return 200 + kPlotHeight / 2 * std::log10(s); }
};

TEST_F(LogLogGraphTest, DesignBoxesGridAndLabels) {
    draw(LogLogGraph);
    const auto vertical = Vertical(linesIn(kGridColour));
    ASSERT_EQ(vertical.size(), 19u);
    EXPECT_NEAR(vertical[18].x1, 400 + kPlotWidth, 1e-6);
    const auto ones = textsNamed(u" 1 "_s);
    // Both axes carry the same label texts; the X axis is recorded first, so index 0 is X and
    // index 1 is Y.
    ASSERT_EQ(ones.size(), 2u);
    ExpectAt(ones[0], x(1) - 60, 30);
    ExpectAt(ones[1], 240, y(1) - 40);
    const auto fifties = textsNamed(u" 50 "_s);
    ASSERT_EQ(fifties.size(), 2u);
    ExpectAt(fifties[0], x(50) - 100, 30);
    ExpectAt(fifties[1], 160, y(50) - 40);
    const auto hundreds = textsNamed(u" 100 "_s);
    ASSERT_EQ(hundreds.size(), 2u);
    ExpectAt(hundreds[0], x(100) - 180, 30);
    ExpectAt(hundreds[1], 80, y(100) - 40);
}

TEST_F(LogLogGraphTest, LabelsOutsideTheirClassStartAtTheirLines) {
    setBox(1, u"1000"_s);
    setBox(2, u"10"_s);
    draw(LogLogGraph);
    const double kx = kPlotWidth / 2;
    EXPECT_EQ(Vertical(linesIn(kGridColour)).size(), 19u);
    // With a start of 10 the line count stays at 19, since the ratio is still 100, but each label
    // has one digit more than its multiple and so gets no shift.
    for (const auto& [label, multiple] :
         {std::pair{u" 10 "_s, 1}, {u" 50 "_s, 5}, {u" 100 "_s, 10}, {u" 1000 "_s, 100}})
        EXPECT_NEAR(textsNamed(label)[0].x1, 400 + kx * std::log10(multiple), 1e-6) << label.toStdString();
}

TEST_F(LogLogGraphTest, OnlyVirginStageEndsWithAReadingAreDrawn) {
    // Only the 50 kN and 300 kN points qualify. SJS is not a virgin stage end, a zero load or
    // displacement has no logarithm, and an empty reading has no number. The blank before the last
    // SJE does not exclude it.
    point(u"SJS"_s, u"30.0"_s, u"0.50"_s);
    point(u"SJE"_s, u"50.0"_s, u"2.00"_s);
    point(u"SJE"_s, u"100.0"_s, u"0.00"_s);
    point(u"SJE"_s, u"150.0"_s, u""_s);
    point(u"SJE"_s, u"0"_s, u"3.00"_s);
    point(u" SJE"_s, u"300.0"_s, u"8.00"_s);
    draw(LogLogGraph);
    const auto red = circlesIn(kRed);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_NEAR(red[1].x1, x(300), 1e-6);
    EXPECT_NEAR(red[1].y1, y(8), 1e-6);
    ExpectAt(text(u"300.0kN"_s), x(300) + 150, y(8) - 80);
    EXPECT_TRUE(hasText(u"50.0kN"_s));
    EXPECT_FALSE(hasText(u"0kN"_s));

    surface.forget();
    context.switches.pointLoads = 0;
    // Maximum and start are now both 1, so a decade has no length and every point falls on the
    // left edge.
    setBox(1, u"1"_s);
    draw(LogLogGraph);
    EXPECT_FALSE(hasText(u"300.0kN"_s));
    for (const auto& c : circlesIn(kRed)) EXPECT_EQ(c.x1, 400);
}

// In the cases, q is the maximum divided by the square of the minimum, raised to at least 1, and
// K, the highest place, is q times the minimum. For 100 and 0.5, q is 400 and K is 200.
TEST(LogAxis, DecadeStepsAndPlacesAsNumbers) {
    struct Case {
        double maximum, minimum;
        double decade;  // per factor 10, for a length of 1000
        std::optional<int> highest;
    } cases[] = {
        {100, 1, 500, 100},                         // two decades, q = 100
        {1000, 10, 500, 100},                       // q = 10, K = 100
        {1000, 100, 1000, 100},                     // q = 0.1 is raised to 1: K = 100
        {100, 0.5, 1000 / std::log10(200.0), 200},  // q = 400
        {1, 1, 0, 1},                               // ratio 1: no decade length
        {100, 0, 0, 0},                             // no minimum: no grid
        {-5, 1, 0, 1},                              // no logarithm of the ratio
        {100, 0.001, 200, 0},                       // q beyond 16 bits is 1; K rounds to 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maximum);
        SCOPED_TRACE(c.minimum);
        const LogAxis axis = MakeLogAxis(c.maximum, c.minimum, 1000);
        EXPECT_NEAR(axis.decade, c.decade, 1e-9);
        if (c.highest) {
            EXPECT_EQ(axis.highest, std::optional<std::int16_t>(std::int16_t(*c.highest)));
        }
    }
    const LogAxis axis = MakeLogAxis(100, 1, 1000);
    // One decade above the start of 1, on an axis of two decades over 1000. Zero has no place, and
    // an axis without a minimum places nothing.
    EXPECT_NEAR(*axis.at(10), 500, 1e-9);
    EXPECT_FALSE(axis.at(0));
    EXPECT_FALSE(MakeLogAxis(100, 0, 1000).at(10));
}

}  // namespace
}  // namespace graphs

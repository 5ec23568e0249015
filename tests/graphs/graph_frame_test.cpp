// The shared frame on the recording surface: grid counts and line places,
// tick-label texts and places, the cycle colours, the default rule, and the
// bounds that keep every coordinate finite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "graphs/graph_frame.h"
#include "platform/core/math.h"
#include "platform/draw/recording_surface.h"

namespace graphs {
namespace {

using namespace Qt::StringLiterals;
using platform::draw::DrawCall;
using platform::draw::RecordingSurface;

constexpr double kWidth = 8595;
constexpr double kHeight = 6795;

// One drawing with its surface and frame. The frame stays default until BeginFrame fills it, so it
// must not be used for coordinates before that.
struct Drawn {
    RecordingSurface surface{kWidth, kHeight};
    FrameGeometry geometry = FrameGeometry::Screen(kWidth, kHeight);
    PlotFrame frame;
};

// Draws the two grids of a scale set.
void Grids(Drawn& drawn, const ScaleSet& scales, YDirection direction = YDirection::Up) {
    // The frame has to come first: both grids take their factors and plot size from it. The X grid
    // goes before the Y grid, an order the label test relies on.
    drawn.frame = BeginFrame(drawn.surface, scales, drawn.geometry, direction);
    DrawXGrid(drawn.surface, drawn.frame, scales, drawn.geometry);
    DrawYGrid(drawn.surface, drawn.frame, scales, drawn.geometry);
}

std::vector<DrawCall> Vertical(const RecordingSurface& surface) {
    std::vector<DrawCall> lines;
    for (const auto& line : surface.linesIn(kGridColour))
        if (line.x1 == line.x2) lines.push_back(line);
    return lines;
}

// The number of steps is maximum / interval rounded to a whole number, and one more line is drawn
// for the value 0. Thus 100 / 40 = 2.5 goes to 2 and gives lines at 0, 40 and 80, while 95 / 10 =
// 9.5 goes to 10 and gives 11 lines.
TEST(GraphFrame, GridCountsRoundHalfToEvenAndStayWithin16Bits) {
    struct Case {
        double maximum, interval;
        int lines;         // vertical grid lines drawn
        double lastValue;  // value of the last line
    } cases[] = {
        {100, 40, 3, 80},  {100, 30, 4, 90}, {100, 28, 5, 112}, {100, 8, 13, 96},   {100, 300, 1, 0},
        {95, 10, 11, 100}, {85, 10, 9, 80},  {100, -10, 0, 0},  {100, 0.001, 0, 0},  // 100,000 steps: no grid
    };
    for (const auto& c : cases) {
        Drawn drawn;
        Grids(drawn, {c.maximum, c.interval, 100, 10});
        const auto lines = Vertical(drawn.surface);
        ASSERT_EQ(int(lines.size()), c.lines) << c.maximum << " / " << c.interval;
        // With no lines there is no last one to look at, and back() on an empty vector is
        // undefined. A negative interval and a count beyond 16 bits both end here.
        if (c.lines == 0) continue;
        // The last line may lie past the maximum: 100 / 28 = 3.57 goes to 4, which puts it at 112.
        EXPECT_DOUBLE_EQ(lines.back().x1, drawn.frame.X(c.lastValue));
        EXPECT_DOUBLE_EQ(lines.back().y1, 200);
        EXPECT_DOUBLE_EQ(lines.back().y2, kHeight - 200);
    }
    // 32767 is the largest 16-bit count. One more, or a division by zero, gives an empty result
    // instead of a wrapped number.
    EXPECT_EQ(platform::GridCount(32767, 1), std::int16_t(32767));
    EXPECT_FALSE(platform::GridCount(32768, 1));
    EXPECT_FALSE(platform::GridCount(1, 0));
}

// Each case has its tick halfway up both axes with the same scale, so one text is found once on
// the X axis and once on the Y axis.
TEST(GraphFrame, TickLabelsTakeTheirClassOffsets) {
    // X: tick value → left edge relative to its line; Y: tick value → x.
    struct Case {
        double maximum, interval, tick;
        double xOffset;  // label left = line x − offset
        double yLeft;    // a Y label's left edge
    } cases[] = {
        {10, 5, 5, 60, 240},          {100, 50, 50, 100, 160},      {1000, 500, 500, 180, 80},
        {10000, 5000, 5000, 240, 20}, {40000, 20000, 20000, 0, -1},
    };
    for (const auto& c : cases) {
        Drawn drawn;
        Grids(drawn, {c.maximum, c.interval, c.maximum, c.interval});
        // Tick labels are the signed number with a blank behind it; without that blank the search
        // would find nothing.
        const QString text = SignedText(c.tick) + u' ';
        std::vector<DrawCall> labels;
        for (const auto& call : drawn.surface.texts())
            if (call.text == text) labels.push_back(call);
        ASSERT_EQ(labels.size(), 2u) << c.tick;
        // Index 0 is the X label because the X grid is drawn first. Its offset grows with the
        // number of digits, until five digits get none at all.
        EXPECT_DOUBLE_EQ(labels[0].x1, drawn.frame.X(c.tick) - c.xOffset);
        EXPECT_DOUBLE_EQ(labels[0].y1, 30);
        // A yLeft of -1 marks the five-digit class, whose Y labels stand at 400 plus the plot
        // width instead of at a fixed place.
        const double yLeft = c.yLeft < 0 ? 400 + drawn.frame.width : c.yLeft;
        EXPECT_DOUBLE_EQ(labels[1].x1, yLeft);
        EXPECT_DOUBLE_EQ(labels[1].y1, drawn.frame.Y(c.tick) - 50);
        EXPECT_EQ(labels[1].font.points, 8);
    }
}

TEST(GraphFrame, SignedTextAsTheSurfacePrintsNumbers) {
    EXPECT_EQ(SignedText(0), u" 0"_s);
    EXPECT_EQ(SignedText(0.5), u" .5"_s);
    EXPECT_EQ(SignedText(1.5), u" 1.5"_s);
    EXPECT_EQ(SignedText(-0.25), u"-.25"_s);
    EXPECT_EQ(SignedText(12.3), u" 12.3"_s);
    EXPECT_EQ(SignedText(0.1 * 3), u" .3"_s);  // 15 significant digits
    Drawn drawn;
    // An interval of 0.5 up to 2 gives ticks at .5 and 1.5, so the number form is also checked as
    // the grid prints it.
    Grids(drawn, {2, 0.5, 1, 1});
    EXPECT_NE(drawn.surface.findText(u" .5 "_s), nullptr);
    EXPECT_NE(drawn.surface.findText(u" 1.5 "_s), nullptr);
}

TEST(GraphFrame, CycleColoursStepAtEveryUnloadingEnd) {
    std::vector<SeriesPoint> points;
    points.push_back({u"SJE"_s, 1, 1});
    // One starting point and 17 unloading ends make 18 points, enough to run through the palette
    // and wrap round.
    for (int i = 0; i < 17; ++i) points.push_back({u"XWE"_s, double(i + 2), 1});
    Drawn drawn;
    const PlotFrame frame = BeginFrame(drawn.surface, {100, 10, 100, 10}, drawn.geometry, YDirection::Up);
    DrawSeries(drawn.surface, frame, points, drawn.geometry);
    const auto circles = drawn.surface.circles();
    ASSERT_EQ(circles.size(), points.size());
    // Index 8 is passed over, and after 15 the cycle goes on at 1, not 0, so colour 0 belongs to
    // the first cycle alone.
    const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 1, 2, 3};
    for (std::size_t i = 0; i < circles.size(); ++i) {
        EXPECT_EQ(circles[i].pen.color, platform::draw::CyclePaletteColour(expected[i])) << i;
        EXPECT_EQ(circles[i].radius, 30);
    }
    // The first point puts the pen down with a line of no length; the
    // segment into an "XWE" point already has the next cycle's colour.
    const auto lines = drawn.surface.lines();
    EXPECT_EQ(lines[0].x1, lines[0].x2);
    EXPECT_EQ(lines[1].pen.color, platform::draw::CyclePaletteColour(1));
    EXPECT_EQ(platform::draw::CyclePaletteColour(1), platform::draw::kNavy);
}

// The boxes as the window holds them, recording the order of the writes.
class WatchedBoxes : public MemoryScaleBoxes {
public:
    void setText(int box, const QString& text) override {
        // The box number is noted before the text is passed on, so a write counts even when it
        // leaves the text unchanged.
        written.push_back(box);
        MemoryScaleBoxes::setText(box, text);
    }
    std::vector<int> written;
};

TEST(GraphFrame, BoxesReadingZeroGetTheirDefaultsInTheirOrder) {
    WatchedBoxes boxes;
    for (int box : {25, 26, 27, 28}) boxes.setText(box, QString());
    boxes.setText(26, u"0"_s);
    boxes.setText(28, u"abc"_s);
    // The set-up above went through setText too; clearing the list leaves just the writes of
    // ApplyScaleDefaults.
    boxes.written.clear();
    const ScaleSet scales = ApplyScaleDefaults(boxes, {25, 26, 27, 28});
    // Both maxima are written before both intervals. Empty, "0" and "abc" all read as zero and so
    // all get a default.
    EXPECT_EQ(boxes.written, (std::vector<int>{25, 27, 26, 28}));
    EXPECT_EQ(boxes.text(25), u"100"_s);
    EXPECT_EQ(boxes.text(26), u"10"_s);
    // The returned scales carry the defaults just written, not the zeros that were read.
    EXPECT_EQ(scales.xMax, 100);
    EXPECT_EQ(scales.yInterval, 10);
    // A negative value stays as typed.
    boxes.setText(27, u"-50"_s);
    // Replacement depends on reading exactly zero, so -50 reaches the caller and the grid has to
    // cope with it.
    EXPECT_EQ(ApplyScaleDefaults(boxes, {25, 26, 27, 28}).yMax, -50);
}

TEST(GraphFrame, ReadingTheBoxesWritesNothingAndEveryKindHasItsSet) {
    WatchedBoxes boxes;
    boxes.setText(7, u"0"_s);
    boxes.setText(8, u"abc"_s);
    boxes.written.clear();
    const ScaleSet scales = ReadScaleBoxes(boxes, ScaleBoxesOf(GraphKind::LoadDisplacement));
    // Unlike ApplyScaleDefaults, reading leaves zeros in place and returns them; box 9, not set
    // here, reads 100.
    EXPECT_TRUE(boxes.written.empty());
    EXPECT_EQ(scales.xMax, 0);
    EXPECT_EQ(scales.xInterval, 0);
    EXPECT_EQ(scales.yMax, 100);
    // Every box belongs to exactly one kind's set.
    std::vector<int> all;
    for (const auto& spec : kScaleBoxesOfKind)
        for (int box : {spec.xMax, spec.xInterval, spec.yMax, spec.yInterval})
            if (box != 0) all.push_back(box);
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), std::size_t(kScaleBoxes));
    // Sorted, the numbers must run from 1 without a gap, which rules out both a box missing from
    // the sets and one used twice.
    for (int i = 0; i < kScaleBoxes; ++i) EXPECT_EQ(all[std::size_t(i)], i + 1);
    EXPECT_EQ(ScaleBoxesOf(GraphKind::Creep).xIntervalDefault, std::string_view("1"));
}

TEST(GraphFrame, PensAreSetBeforeEveryLineAndColoursNeedNotStep) {
    Drawn drawn;
    const ScaleSet scales{100, 50, 100, 50};
    drawn.frame = BeginFrame(drawn.surface, scales, drawn.geometry, YDirection::Up);
    const LinePen x{platform::draw::kGrey, platform::draw::LineStyle::Dot, 3};
    const LinePen y{platform::draw::kBlack, platform::draw::LineStyle::Dot, std::nullopt};
    drawn.surface.setLineWidth(2);
    // The Y grid goes first on purpose: its pen names no width and takes the surface's current 2.
    // After the X grid that width would be 3.
    DrawYGrid(drawn.surface, drawn.frame, scales, drawn.geometry, y);
    DrawXGrid(drawn.surface, drawn.frame, scales, drawn.geometry, x);
    const auto lines = drawn.surface.lines();
    ASSERT_EQ(lines.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i].pen,
                  (platform::draw::Pen{platform::draw::kBlack, platform::draw::LineStyle::Dot, 2}));
        EXPECT_EQ(lines[i + 3].pen,
                  (platform::draw::Pen{platform::draw::kGrey, platform::draw::LineStyle::Dot, 3}));
    }
    // The false switches the colour steps off, so two "XWE" points in a row leave every circle
    // black.
    DrawSeries(drawn.surface, drawn.frame, {{u"SJE"_s, 1, 1}, {u"XWE"_s, 2, 2}, {u"XWE"_s, 3, 3}},
               drawn.geometry, SeriesPen{platform::draw::LineStyle::Solid, 4, false});
    for (const auto& circle : drawn.surface.circles())
        EXPECT_EQ(circle.pen,
                  (platform::draw::Pen{platform::draw::kBlack, platform::draw::LineStyle::Solid, 4}));
}

TEST(GraphFrame, NoCoordinateIsEverNonFinite) {
    RecordingSurface surface(300, 200);  // smaller than its margins
    const FrameGeometry geometry = FrameGeometry::Screen(300, 200);
    // 1e-300 / 1e-310 is about 1e10 steps and 1e300 / 1e-300 overflows, so neither axis has a
    // usable grid count.
    const ScaleSet scales{1e-300, 1e-310, 1e300, 1e-300};
    const PlotFrame frame = BeginFrame(surface, scales, geometry, YDirection::Down);
    // A surface smaller than its margins gives a plot size of 0, not a negative one.
    EXPECT_EQ(frame.width, 0);
    EXPECT_EQ(frame.height, 0);
    DrawXGrid(surface, frame, scales, geometry);
    DrawYGrid(surface, frame, scales, geometry);
    // A factor that overflows is 0; a value that overflows the mapping is
    // left out.
    const PlotFrame tiny =
        BeginFrame(surface, {1e-320, 1, 1, 1}, FrameGeometry::Screen(9000, 7000), YDirection::Up);
    // The plot width divided by 1e-320 exceeds the range of a double, so the factor becomes 0 and
    // not infinity.
    EXPECT_EQ(tiny.kx, 0);
    const PlotFrame wide =
        BeginFrame(surface, {1, 1, 1, 1}, FrameGeometry::Screen(9000, 7000), YDirection::Up);
    DrawSeries(surface, wide, {{u"SJE"_s, 1e306, 1e306}, {u"SJE"_s, 1, 1}}, geometry);
    DrawCrossHair(surface, wide, 1e306, 1e306);
    for (const auto& call : surface.calls())
        for (double v : {call.x1, call.y1, call.x2, call.y2}) EXPECT_TRUE(std::isfinite(v));
    // With the maximum 1 the factor is the whole plot width, and 1e306 times that overflows; that
    // point is dropped and the point (1, 1) is still drawn.
    EXPECT_EQ(surface.circles().size(), 1u);
}

}  // namespace
}  // namespace graphs

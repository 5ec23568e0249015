// One test drawn by every graph kind's screen routine and printed on its
// sheet through 「印　刷」 and the print-settings window: read back through
// each device's own frame (the plot area the screen's scale boxes span on
// the canvas, the one the sheet places on the paper), the curve circles go
// through the same values in the same colours, with the Y axis as it opens
// and reversed where the graph has the switch, and both take the same
// points of a plan of 1,001 points.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "graphs/graph_scales.h"
#include "graphs/single_curve_graphs.h"
#include "platform/draw/recording_printer.h"
#include "platform/draw/recording_surface.h"
#include "tests/printing/graph_print_fixture.h"

namespace printing {
namespace {

using namespace Qt::StringLiterals;
using platform::MsgResult;
using platform::draw::ColorValue;
using platform::draw::DrawCall;

// The graph canvas at its design size, twips.
constexpr double kCanvasW = 8595;
constexpr double kCanvasH = 6795;

// One axis on a device: the value `from` stands at `at0` and the value `to`
// at `atEnd`, evenly between them, or evenly by the logarithm.
struct Axis {
    double at0 = 0;
    double atEnd = 0;
    double from = 0;
    double to = 0;
    bool log = false;

    double value(double place) const {
        const double t = (place - at0) / (atEnd - at0);
        return log ? from * std::pow(to / from, t) : from + t * (to - from);
    }
};
struct Frame {
    Axis x;
    Axis y;
};

// What an axis carries, from its start to its end.
struct Range {
    double from = 0;
    double to = 0;
    bool log = false;
};
Range Log(double from, double to) {
    return {from, to, true};
}

// A plot area from (left, top) to (right, bottom): X to the right, Y
// downwards or upwards.
Frame Plot(double left, double top, double right, double bottom, Range x, Range y, bool down) {
    return {{left, right, x.from, x.to, x.log},
            {down ? top : bottom, down ? bottom : top, y.from, y.to, y.log}};
}
// The single-curve and log graphs on the canvas of 8,595 by 6,795, and on
// the A4 landscape page of 16,838 by 11,906 (the plot area 12,820.4 by
// 9,124.8).
Frame Screen(Range x, Range y, bool down) {
    return Plot(400, 200, 8345, 6595, x, y, down);
}
Frame Paper(Range x, Range y, bool down) {
    return Plot(400, 200, 13220.4, 9324.8, x, y, down);
}
constexpr bool kDown = true;
constexpr bool kUp = false;

// Which circles make a curve: their radius and, where other circles share
// it, their colour; on the four-quadrant graph the run in drawing order (the
// plan's points, then twice the reading rows).
enum class Run { All, Plan, FirstRows, SecondRows };
struct Pick {
    double radius = 30;
    std::optional<ColorValue> colour;
    Run run = Run::All;
};

// A point of the test's record as a curve shows it: its index, X and Y.
struct Value {
    std::size_t index = 0;
    double x = 0;
    double y = 0;
};

struct Curve {
    const char* name;
    Pick pick;
    Frame screen;
    Frame paper;
    // The number of points and a few of them, from the test's record.
    std::size_t count = 0;
    std::vector<Value> values{};
    // The curve as another kind's screen graph draws it, its circles on
    // paper of another radius.
    std::optional<int> screenKind{};
    std::optional<double> paperRadius{};
};

struct CurvePoint {
    double x = 0;
    double y = 0;
    ColorValue colour = 0;
};

constexpr ColorValue kElasticMark = platform::draw::kBlack;
constexpr ColorValue kPlasticMark = platform::draw::kMediumGreen;

// The elastic-plastic graph, load to the right and displacement upwards:
// the circles of its elastic curve black, of its plastic curve green, at
// the peak load of each cycle; the elastic displacement is the peak's less
// the residual one.
std::vector<Curve> ElasticCurves(Frame screen, Frame paper) {
    return {{"elastic", {30, kElasticMark}, screen, paper, 2, {{0, 150, 1.7}, {1, 300, 20.25}}},
            {"plastic", {30, kPlasticMark}, screen, paper, 2, {{0, 150, 0.8}, {1, 300, 1.5}}}};
}

struct Kind {
    int kind;
    // The answer to "P-Sグラフをつけますか？" (the elastic-plastic kind).
    std::optional<MsgResult> portrait;
    // Drawn and printed with the Y axis reversed.
    bool reversed = false;
    std::vector<Curve> curves{};
};

// Each kind's curves with the test's scales (ScreenAndPaper::scales): load
// 0–300, time 0–100, displacement 0–20; the values from the record of
// EveryKindsCurvesAgreeThroughEachDevicesFrame.
const std::vector<Kind>& Kinds() {
    const Range load{0, 300};
    const Range time{0, 100};
    const Range displacement{0, 20};
    const std::vector<Value> loadDisplacement{{1, 150, 1.5}, {6, 300, 21.75}, {7, 30, 1.5}};
    const std::vector<Value> creep{{0, 1, 1.5}, {1, 10, 2.5}, {2, 1, 17.2}, {3, 10, 20.95}};
    const std::vector<Value> reaction{{2, 150, 0.4}, {6, 300, 1.2}};
    static const std::vector<Kind> kinds = {
        {0,
         {},
         false,
         {{"load-displacement",
           {},
           Screen(load, displacement, kDown),
           Paper(load, displacement, kDown),
           8,
           loadDisplacement}}},
        {0,
         {},
         true,
         {{"load-displacement",
           {},
           Screen(load, displacement, kUp),
           Paper(load, displacement, kUp),
           8,
           loadDisplacement}}},
        {1,
         {},
         false,
         {{"time-displacement",
           {},
           Screen(time, displacement, kUp),
           Paper(time, displacement, kUp),
           8,
           {{2, 10, 2.5}, {6, 45, 21.75}}}}},
        {2, MsgResult::No, false,
         ElasticCurves(Plot(400, 140, 8340, 6540, load, displacement, kUp),
                       Plot(400, 140, 13215.4, 9269.8, load, displacement, kUp))},
        // The portrait sheet on the A4 page of 11,906 by 16,838: the
        // elastic-plastic graph in its upper half, and in its lower half the
        // load–displacement curve, which the elastic-plastic screen graph
        // does not draw: it is compared with the load–displacement graph's
        // (its displacement axis from the stored scales, which the test
        // gives the boxes' values, always downwards as the screen's is while
        // its Y axis is not reversed).
        {2, MsgResult::Yes, false,
         [&] {
             auto curves = ElasticCurves(Plot(400, 140, 8340, 6540, load, displacement, kUp),
                                         Plot(90, 320, 9852.75, 7291.625, load, displacement, kUp));
             curves.push_back({"lower half",
                               {},
                               Screen(load, displacement, kDown),
                               Plot(90, 7466.625, 9857.75, 14433.25, load, displacement, kDown),
                               8,
                               loadDisplacement,
                               0,
                               10});
             return curves;
         }()},
        // The creep graph: the growth of displacement since the stage's
        // first reading, 0–25 downwards, over the holding time 1–100 on the
        // logarithmic axis, red circles. The screen leaves out a reading
        // without a number on an upward axis, the sheet does not: every
        // reading here is a number.
        {3,
         {},
         false,
         {{"creep",
           {30, platform::draw::kRed},
           Screen(Log(1, 100), {0, 25}, kDown),
           Paper(Log(1, 100), {0, 25}, kDown),
           4,
           creep}}},
        {3,
         {},
         true,
         {{"creep",
           {30, platform::draw::kRed},
           Screen(Log(1, 100), {0, 25}, kUp),
           Paper(Log(1, 100), {0, 25}, kUp),
           4,
           creep}}},
        // The ends of the virgin stages, log load 10–1000 against log
        // displacement 1–100 downwards.
        {4,
         {},
         false,
         {{"log-log",
           {30, platform::draw::kRed},
           Screen(Log(10, 1000), Log(1, 100), kDown),
           Paper(Log(10, 1000), Log(1, 100), kDown),
           2,
           {{0, 150, 2.5}, {1, 300, 21.75}}}}},
        // The quadrants around the centre of the canvas and of the landscape
        // page's 7/8, time to the left. The screen's time–load quadrant reads
        // its load from boxes 23 and 24, the sheet's from 7 and 8: the test
        // gives both the same scale.
        {5,
         {},
         false,
         [&] {
             std::vector<Curve> curves{
                 {"time-load",
                  {10, {}, Run::Plan},
                  Plot(430, 300, 4077.5, 3297.5, {100, 0}, load, kUp),
                  Plot(430, 300, 7146.625, 5108.875, {100, 0}, load, kUp),
                  8,
                  {{5, 40, 300}, {7, 60, 30}}},
                 {"time-displacement",
                  {10, {}, Run::FirstRows},
                  Plot(430, 3497.5, 4077.5, 6495, {100, 0}, displacement, kDown),
                  Plot(430, 5308.875, 7146.625, 10117.75, {100, 0}, displacement, kDown),
                  8,
                  {{6, 45, 21.75}}},
                 {"load-displacement",
                  {10, {}, Run::SecondRows},
                  Plot(4387.5, 3497.5, 8035, 6495, load, displacement, kDown),
                  Plot(7456.625, 5308.875, 14173.25, 10117.75, load, displacement, kDown),
                  8,
                  loadDisplacement}};
             for (Curve& c : ElasticCurves(Plot(4387.5, 320, 8030, 3322.5, load, displacement, kUp),
                                           Plot(7456.625, 320, 14168.25, 5133.875, load, displacement, kUp)))
                 curves.push_back(c);
             return curves;
         }()},
        {6,
         {},
         false,
         {{"time-load", {}, Screen(time, load, kUp), Paper(time, load, kUp), 8, {{0, 0, 30}, {5, 40, 300}}}}},
        {7,
         {},
         false,
         {{"reaction", {}, Screen(load, {0, 2}, kDown), Paper(load, {0, 2}, kDown), 8, reaction}}},
        {7, {}, true, {{"reaction", {}, Screen(load, {0, 2}, kUp), Paper(load, {0, 2}, kUp), 8, reaction}}},
    };
    return kinds;
}

const Kind& KindOf(int kind) {
    for (const Kind& k : Kinds())
        if (k.kind == kind) return k;
    static const Kind none{};
    ADD_FAILURE() << "no kind " << kind;
    return none;
}

class ScreenAndPaper : public GraphPrintTest {
protected:
    // The scale boxes of every kind, kept in their slots so that choosing a
    // kind gives them back: load 0–300 by 50, time 0–100 by 10,
    // displacement 0–20 by 5, reaction displacement 0–2 by 0.5, creep time
    // from 1 to 100 and its displacement 0–25 by 5, log load 10–1000 and log
    // displacement 1–100.
    void scales() {
        auto& scales = shell->record().scales;
        scales.GraphScaleMode = 2;
        const std::pair<int, const char*> boxes[] = {
            {1, "1000"}, {2, "10"},   {3, "100"},  {4, "1"},    {5, "100"}, {6, "10"},   {7, "300"},
            {8, "50"},   {9, "20"},   {10, "5"},   {11, "20"},  {12, "5"},  {13, "300"}, {14, "50"},
            {15, "20"},  {16, "5"},   {17, "100"}, {18, "1"},   {19, "25"}, {20, "5"},   {21, "100"},
            {22, "10"},  {23, "300"}, {24, "50"},  {25, "300"}, {26, "50"}, {27, "2"},   {28, "0.5"},
        };
        for (const auto& [box, text] : boxes) graphs::StoreBoxInSlot(box, QString::fromLatin1(text), scales);
    }

    // A point of the plan with its reading: kind, load, elapsed and holding
    // time, head and reaction displacement.
    struct Row {
        const char* kind;
        double load, elapsed, hold, head, reaction;
    };
    void test(const std::vector<Row>& rows) {
        makeTest(int(rows.size()), 1, 1);
        auto& stages = shell->record().stages;
        for (std::size_t p = 0; p < rows.size(); ++p) {
            const Row& r = rows[p];
            stages.PointKind[p].store(QString::fromLatin1(r.kind));
            stages.PointLoad[p].store(QString::number(r.load));
            stages.PointElapsedTime[p].store(QString::number(r.elapsed));
            stages.PointHoldTime[p].store(QString::number(r.hold));
            setReading(int(p) + 1, 0, QString::number(r.head, 'f', 2));
            setReading(int(p) + 1, 1, QString::number(r.reaction, 'f', 2));
        }
        scales();
    }

    // The circles of the kind drawn as the graph window draws it, on the
    // canvas of its design size, from the window's boxes and tick boxes.
    std::vector<DrawCall> screen(int kind) {
        click(option(kind));
        graphs::MemoryScaleBoxes boxes;
        for (int b = 1; b <= graphs::kScaleBoxes; ++b) boxes.setText(b, form().ScaleBoxText(b));
        graphs::GraphContext context{shell->state(), boxes};
        context.switches.creepCoefficient = form().CanvasCheckValue(2);
        context.switches.pointLoads = form().CanvasCheckValue(3);
        context.switches.lastElastic = form().CanvasCheckValue(4);
        platform::draw::RecordingSurface surface{kCanvasW, kCanvasH};
        graphs::DrawGraphOfKind(graphs::GraphKind(kind), false, surface, context,
                                graphs::FrameGeometry::Screen(kCanvasW, kCanvasH));
        return surface.circles();
    }

    // The circles of its sheet, printed on A4 in colour, each cycle in its
    // colour.
    std::vector<DrawCall> paper(const Kind& k) {
        if (k.portrait) messages.answer(*k.portrait);
        pressPrint();
        choose(u"Option1(1)"_s);
        choose(u"Option3(1)"_s);
        const std::size_t before = printers.printers.size();
        next();
        EXPECT_EQ(messages.unanswered, 0);
        if (printers.printers.size() != before + 1) {
            ADD_FAILURE() << "kind " << k.kind << " printed nothing";
            return {};
        }
        EXPECT_TRUE(printers.last()->ended());
        return printers.last()->circles();
    }

    std::vector<CurvePoint> readBack(const std::vector<DrawCall>& circles, const Pick& pick,
                                     const Frame& frame) const {
        std::vector<DrawCall> picked;
        for (const auto& c : circles)
            if (c.radius == pick.radius && (!pick.colour || c.pen.color == *pick.colour)) picked.push_back(c);
        const auto& stages = shell->record().stages;
        const std::size_t plan = std::size_t(std::clamp<int>(stages.PointCount, 0, record::kPoints));
        const std::size_t rows = std::size_t(graphs::DrawnRowCount(shell->record()));
        std::size_t from = 0;
        std::size_t count = std::numeric_limits<std::size_t>::max();
        switch (pick.run) {
            case Run::All:
                break;
            case Run::Plan:
                count = plan;
                break;
            case Run::FirstRows:
                from = plan;
                count = rows;
                break;
            case Run::SecondRows:
                from = plan + rows;
                count = rows;
                break;
        }
        std::vector<CurvePoint> points;
        for (std::size_t k = from; k < picked.size() && k - from < count; ++k)
            points.push_back({frame.x.value(picked[k].x1), frame.y.value(picked[k].y1), picked[k].pen.color});
        return points;
    }

    // Draws and prints the kind and expects every curve the same through
    // both frames; gives the curves read back from paper.
    std::vector<std::vector<CurvePoint>> agree(const Kind& k) {
        const auto ySwitch = [this] { click(button(u"Command2"_s)); };
        if (k.reversed) ySwitch();
        EXPECT_EQ(shell->state().graph.YAxisReversed != 0, k.reversed);
        // The kind's own screen graph last: the one shown is the one printed.
        std::map<int, std::vector<DrawCall>> onScreen;
        for (const Curve& curve : k.curves)
            if (curve.screenKind && !onScreen.contains(*curve.screenKind))
                onScreen[*curve.screenKind] = screen(*curve.screenKind);
        onScreen[k.kind] = screen(k.kind);
        const auto onPaper = paper(k);
        if (k.reversed) ySwitch();
        std::vector<std::vector<CurvePoint>> curves;
        for (const Curve& curve : k.curves) {
            SCOPED_TRACE(curve.name);
            Pick paperPick = curve.pick;
            if (curve.paperRadius) paperPick.radius = *curve.paperRadius;
            const auto s = readBack(onScreen[curve.screenKind.value_or(k.kind)], curve.pick, curve.screen);
            const auto p = readBack(onPaper, paperPick, curve.paper);
            EXPECT_EQ(s.size(), p.size());
            for (std::size_t i = 0; i < std::min(s.size(), p.size()); ++i) {
                EXPECT_NEAR(s[i].x, p[i].x, 1e-6 * std::max(1.0, std::fabs(p[i].x))) << "point " << i;
                EXPECT_NEAR(s[i].y, p[i].y, 1e-6 * std::max(1.0, std::fabs(p[i].y))) << "point " << i;
                EXPECT_EQ(s[i].colour, p[i].colour) << "point " << i;
            }
            curves.push_back(p);
        }
        return curves;
    }
};

// A value read back from paper, to the float the record keeps.
void ExpectPoint(const std::vector<CurvePoint>& curve, std::size_t i, double x, double y) {
    ASSERT_LT(i, curve.size());
    EXPECT_NEAR(curve[i].x, x, 1e-4) << "point " << i;
    EXPECT_NEAR(curve[i].y, y, 1e-4) << "point " << i;
}

TEST_F(ScreenAndPaper, EveryKindsCurvesAgreeThroughEachDevicesFrame) {
    // Two load cycles with holds; the second peaks beyond the displacement
    // maximum of 20.
    test({
        {"SJS", 30, 0, 0, 0, 0},
        {"SJM", 150, 5, 1, 1.5, 0.2},
        {"SJE", 150, 10, 10, 2.5, 0.4},
        {"XWE", 30, 20, 0, 0.8, 0.1},
        {"SJS", 30, 30, 0, 0.8, 0.1},
        {"SJM", 300, 40, 1, 18, 0.9},
        {"SJE", 300, 45, 10, 21.75, 1.2},
        {"XWE", 30, 60, 0, 1.5, 0.3},
    });
    open();

    for (const Kind& k : Kinds()) {
        SCOPED_TRACE("kind " + std::to_string(k.kind) + (k.portrait == MsgResult::Yes ? " portrait" : "") +
                     (k.reversed ? " reversed" : ""));
        const auto curves = agree(k);
        ASSERT_EQ(curves.size(), k.curves.size());
        for (std::size_t c = 0; c < curves.size(); ++c) {
            SCOPED_TRACE(k.curves[c].name);
            EXPECT_EQ(curves[c].size(), k.curves[c].count);
            for (const Value& v : k.curves[c].values) ExpectPoint(curves[c], v.index, v.x, v.y);
        }
    }
    // The curves of the plan and the readings are black up to the first
    // "XWE" point and in the first cycle's colour from there on.
    const auto timeLoad = agree(KindOf(6)).at(0);
    ASSERT_EQ(timeLoad.size(), 8u);
    EXPECT_EQ(timeLoad[2].colour, platform::draw::kBlack);
    EXPECT_NE(timeLoad[3].colour, platform::draw::kBlack);
    EXPECT_EQ(timeLoad[6].colour, timeLoad[3].colour);
}

TEST_F(ScreenAndPaper, APlanOfAllPointsEndsOnTheSamePoint) {
    // 1,001 planned points and readings in rows 1 to 1,000: the four-quadrant
    // time–load quadrant draws every point of the plan, the quadrants of the
    // readings rows 1 to 1,000; the time–load graph takes the reading rows.
    std::vector<Row> rows;
    for (int p = 0; p < record::kPoints - 1; ++p)
        rows.push_back({p % 10 == 9 ? "XWE" : "SJE", double(p % 300), p / 10.0, 0, double(p % 7), 0});
    test(rows);
    auto& stages = shell->record().stages;
    stages.PointKind[1000].store(u"SJE"_s);
    stages.PointLoad[1000].store(u"100"_s);
    stages.PointElapsedTime[1000].store(u"100"_s);
    stages.PointCount = record::kPoints;
    open();
    const auto quadrants = agree(KindOf(5));
    ASSERT_EQ(quadrants.size(), 5u);
    EXPECT_EQ(quadrants[0].size(), 1001u);
    EXPECT_EQ(quadrants[1].size(), 1000u);
    EXPECT_EQ(quadrants[2].size(), 1000u);
    ExpectPoint(quadrants[0], 1000, 100, 100);
    ExpectPoint(quadrants[2], 999, 999 % 300, 999 % 7);
    const auto timeLoad = agree(KindOf(6));
    ASSERT_EQ(timeLoad.at(0).size(), 1000u);
    ExpectPoint(timeLoad[0], 999, 99.9, 999 % 300);
}

}  // namespace
}  // namespace printing

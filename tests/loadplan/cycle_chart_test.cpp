// The load-cycle chart as the recording printer sees it.
#include <gtest/gtest.h>

#include <initializer_list>

#include "loadplan/cycle_chart.h"
#include "platform/draw/recording_printer.h"

namespace loadplan {
namespace {

using platform::draw::DrawCall;
using platform::draw::Orientation;
using platform::draw::RecordingPrinter;

// The recording printer's A4 page turned to landscape, and the frame on it.
constexpr double kW = 16838;
constexpr double kH = 11906;
// The frame takes four fifths of the page width and three quarters of its height, 13470.4 by
// 8929.5, with y growing downwards, so kB is the time axis.
constexpr double kR = kW / 5 * 4;
constexpr double kB = kH / 4 * 3;

struct Point {
    const char16_t* elapsed;
    const char16_t* load;
    const char16_t* kind;
};

// Fills the rows from 0 in the order given. PointCount is the number of rows passed, a row with a
// blank time included, and total and maxLoad are taken as given, not worked out from the points,
// so a test can set a scale that does not match its rows.
record::LoadStageTable Table(std::initializer_list<Point> points, float total, float maxLoad) {
    record::LoadStageTable table;
    std::size_t i = 0;
    for (const Point& p : points) {
        table.PointElapsedTime[i].store(std::u16string_view(p.elapsed));
        table.PointLoad[i].store(std::u16string_view(p.load));
        table.PointKind[i].store(std::u16string_view(p.kind));
        ++i;
    }
    table.PointCount = static_cast<std::int16_t>(i);
    table.TotalTestTime = total;
    table.MaxLoad = maxLoad;
    return table;
}

CycleChartBoxes Boxes() {
    CycleChartBoxes boxes;
    boxes.unitBox = QStringLiteral(" kN ");
    boxes.totalTimeCaption = QStringLiteral("118.3 分");
    boxes.pointCountCaption = QStringLiteral("40");
    boxes.virginReadingTimes = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"),
                                QStringLiteral("15")};
    boxes.reloadReadingTimes = {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("4")};
    boxes.unloadReadingTimes = {QStringLiteral("0"), QStringLiteral("3")};
    boxes.loadingSpeed = QStringLiteral(" 30.0");
    boxes.unloadingSpeed = QStringLiteral("60.0 ");
    return boxes;
}

class CycleChartTest : public ::testing::Test {
protected:
    CycleChartTest() { plan.LoadUnitText.store(QStringLiteral("kN")); }

    // Draws on the fixture's printer, which keeps what it has recorded. A test that draws a second
    // chart takes a RecordingPrinter of its own, or the lines of both charts would be mixed.
    ChartPrint print(const record::LoadStageTable& table,
                     ChartTitle title = {true, QStringLiteral("荷重サイクル図")}) {
        return InsatuGraphs(printer, table, plan, boxes, title);
    }
    // The calls of one kind drawn after the frame (the four set-up calls).
    std::vector<DrawCall> diagramLines() const {
        // The first two lines are the left and bottom edges drawn as axes; the two set-up
        // rectangles are not in this list. At least two lines must have been recorded.
        auto all = printer.lines();
        return {all.begin() + 2, all.end()};
    }
    // ADD_FAILURE does not end the test, so a missing text yields an empty call and the caller's
    // comparisons go on. That call is static because the function returns a reference.
    const DrawCall& text(const QString& t) const {
        const DrawCall* call = printer.findText(t);
        if (!call) {
            ADD_FAILURE() << "no text " << t.toStdString();
            static const DrawCall none;
            return none;
        }
        return *call;
    }

    RecordingPrinter printer;
    record::LoadPlanInput plan;
    CycleChartBoxes boxes = Boxes();
};

TEST_F(CycleChartTest, SetsUpALandscapePageWithTheFrameAndEndsTheDocument) {
    ASSERT_EQ(print(Table({}, 100, 100)), ChartPrint::Sent);
    EXPECT_EQ(printer.marks(),
              (QStringList{QStringLiteral("Orientation Landscape"), QStringLiteral("EndDoc")}));
    EXPECT_EQ(printer.pages(), 1);
    EXPECT_FALSE(printer.isOpen());

    const auto boxes = printer.rectangles();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_DOUBLE_EQ(boxes[0].x1, 0);
    EXPECT_DOUBLE_EQ(boxes[0].y1, 0);
    EXPECT_DOUBLE_EQ(boxes[0].x2, kR);
    EXPECT_DOUBLE_EQ(boxes[0].y2, kB);
    // The outer border lies 100 outside the frame on three sides and 400 below it, which takes in
    // the tick labels at kB + 100.
    EXPECT_DOUBLE_EQ(boxes[1].x1, -100);
    EXPECT_DOUBLE_EQ(boxes[1].y1, -100);
    EXPECT_DOUBLE_EQ(boxes[1].x2, kR + 100);
    EXPECT_DOUBLE_EQ(boxes[1].y2, kB + 400);
    const auto lines = printer.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(std::tuple(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2), std::tuple(0.0, kB, 0.0, 0.0));
    EXPECT_EQ(std::tuple(lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2), std::tuple(0.0, kB, kR, kB));
    for (const DrawCall& call : printer.calls()) {
        if (call.kind == DrawCall::Kind::Mark) continue;
        EXPECT_EQ(call.pen.color, platform::draw::kBlack);
        EXPECT_EQ(call.pen.width, 1);
    }
    // The scale starts at -1500 in both directions, so the frame's corner is at (0, 0) and the
    // negative coordinates of the border and the title still lie on the page.
    EXPECT_EQ(printer.page().originLeft(), -1500);
    EXPECT_EQ(printer.page().originTop(), -1500);
    EXPECT_EQ(printer.texts().front().font.name, QStringLiteral("標準明朝"));
}

TEST_F(CycleChartTest, DrawsThePolylineWithCirclesAndLabelsTheVirginStarts) {
    // Elapsed 0, 1, 3, 5 at loads 30, 30, 100, 0; the walk stops at row 4,
    // though row 5 holds a time.
    auto table = Table({{u"0", u"30", u"SJS"},
                        {u"1", u"30", u"SJE"},
                        {u"3", u"100", u"SJS "},
                        {u"5", u"0", u"DWP"},
                        {u"  ", u"7", u"XWS"},
                        {u"9", u"9", u"SJS"}},
                       5, 100);
    ASSERT_EQ(print(table), ChartPrint::Sent);
    const double t[] = {0, 1, 3, 5};
    const double p[] = {30, 30, 100, 0};
    // The scales run to 1.1 times the total time and the maximum load. The last point, at 5 of 5
    // minutes, lands at kR / 1.1 = 12245.8, and load 100 of 100 at kB - kB / 1.1 = 811.8, short of
    // the frame's right and top edges.
    auto x = [&](int i) { return kR / (5 * 1.1) * t[i]; };
    auto y = [&](int i) { return kB - kB * p[i] / (100 * 1.1); };

    const auto lines = diagramLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_DOUBLE_EQ(lines[0].x1, x(0));  // point 0: a line of zero length
    EXPECT_DOUBLE_EQ(lines[0].x2, x(0));
    EXPECT_DOUBLE_EQ(lines[0].y1, y(0));
    EXPECT_DOUBLE_EQ(lines[0].y2, y(0));
    // Each later point draws the line from the point before it, so line i ends at point i. The
    // ticks come after these lines, hence the lower bound on the size above.
    for (int i = 1; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(lines[i].x1, x(i - 1)) << i;
        EXPECT_DOUBLE_EQ(lines[i].y1, y(i - 1)) << i;
        EXPECT_DOUBLE_EQ(lines[i].x2, x(i)) << i;
        EXPECT_DOUBLE_EQ(lines[i].y2, y(i)) << i;
    }
    const auto circles = printer.circles();
    ASSERT_EQ(circles.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(circles[i].x1, x(i));
        EXPECT_DOUBLE_EQ(circles[i].y1, y(i));
        EXPECT_DOUBLE_EQ(circles[i].radius, 30);
    }
    // The labels start right above their points, with the trimmed unit box.
    const DrawCall& first = text(QStringLiteral("30.0kN"));
    EXPECT_DOUBLE_EQ(first.x1, x(0));
    EXPECT_DOUBLE_EQ(first.y1, y(0) - 200);
    EXPECT_DOUBLE_EQ(first.font.points, 8);
    // Row 2 holds its kind padded to "SJS " and is labelled all the same. Rows 1 and 3 are of
    // other kinds and get a circle but no label.
    const DrawCall& second = text(QStringLiteral("100.0kN"));
    EXPECT_DOUBLE_EQ(second.x1, x(2));
    EXPECT_DOUBLE_EQ(second.y1, y(2) - 200);
    // Row 5 is an SJS row too, so its label would appear if the walk skipped the blank time in row
    // 4 instead of stopping there.
    EXPECT_EQ(printer.findText(QStringLiteral("9.0kN")), nullptr);
}

TEST_F(CycleChartTest, TheTimeAxisHasTenWholeMinuteTicks) {
    auto table = Table({{u"0", u"0", u"SJS"}}, 118.3f, 300);
    ASSERT_EQ(print(table), ChartPrint::Sent);
    const auto lines = diagramLines();
    // The step is a tenth of the total rounded to whole minutes: 11.83 gives 12, so the ticks run
    // from 12 to 120.
    ASSERT_EQ(lines.size(), 11u);  // point 0, then the ten ticks
    for (int j = 1; j <= 10; ++j) {
        // The total is stored as a float. The double 118.3 differs from it by more than
        // EXPECT_DOUBLE_EQ allows, so the expected value starts from the float as well.
        const double xj = kR / (static_cast<double>(118.3f) * 1.1) * (12 * j);
        const DrawCall& tick = lines[j];
        EXPECT_DOUBLE_EQ(tick.x1, xj);
        EXPECT_DOUBLE_EQ(tick.x2, xj);
        EXPECT_DOUBLE_EQ(tick.y1, kB + 50);
        EXPECT_DOUBLE_EQ(tick.y2, kB - 50);
        const DrawCall& label = text(QString::number(12 * j));
        EXPECT_DOUBLE_EQ(label.x1, xj);
        EXPECT_DOUBLE_EQ(label.y1, kB + 100);
    }
    const DrawCall& minutes = text(QStringLiteral("(分)"));
    EXPECT_DOUBLE_EQ(minutes.x1, lines[10].x1 + 500);
    EXPECT_DOUBLE_EQ(minutes.y1, kB + 100);
    // The last tick, 120, is inside because the axis reaches 1.1 x 118.3 = 130.1 minutes.
    EXPECT_LT(lines[10].x1, kR);

    // A short plan: 15 minutes give a step of 2, and 20 minutes lie right of
    // 1.1 x 15; the ticks are not clipped to the frame.
    RecordingPrinter shortPlan;
    ASSERT_EQ(InsatuGraphs(shortPlan, Table({{u"0", u"0", u"SJS"}}, 15, 300), plan, boxes, {}),
              ChartPrint::Sent);
    const auto ticks = shortPlan.lines();
    // 20 of 16.5 minutes is 16327.8, beyond the frame's 13470.4.
    EXPECT_DOUBLE_EQ(ticks.back().x1, kR / (15 * 1.1) * 20);
    EXPECT_GT(ticks.back().x1, kR);
    EXPECT_NE(shortPlan.findText(QStringLiteral("20")), nullptr);
}

TEST_F(CycleChartTest, ScalesThatCannotBeComputedLeaveTheCoordinatesAtZero) {
    // A total of 0 leaves no time scale and a maximum of 0 no load scale; each affects its own
    // coordinate. With 4.9 the scale exists, but the tick step 0.49 rounds to 0, so the ticks
    // collapse to x = 0 while the circles stay in place.
    struct Case {
        float total;
        float maxLoad;
        bool xZero;
        bool yZero;
        QString tickLabel;
    };
    for (const Case& c :
         {Case{0, 100, true, false, QStringLiteral("0")}, Case{10, 0, false, true, QStringLiteral("1")},
          Case{4.9f, 100, false, false, QStringLiteral("0")}}) {
        RecordingPrinter fresh;
        // Times and loads are all above zero, so a circle at 0 can come only from the missing
        // scale. For y that is the top of the frame, not the axis at kB where a load of 0 stands.
        auto table = Table({{u"2", u"50", u"SJS"}, {u"4", u"80", u"SJE"}}, c.total, c.maxLoad);
        ASSERT_EQ(InsatuGraphs(fresh, table, plan, boxes, {}), ChartPrint::Sent);
        for (const DrawCall& circle : fresh.circles()) {
            EXPECT_EQ(circle.x1 == 0, c.xZero) << c.total;
            EXPECT_EQ(circle.y1 == 0, c.yZero) << c.maxLoad;
        }
        const auto lines = fresh.lines();
        // The ten ticks are drawn last, so counting from the end finds the first one whatever the
        // number of points.
        const DrawCall& firstTick = lines[lines.size() - 10];
        EXPECT_EQ(firstTick.y1, kB + 50);
        if (c.tickLabel == u"0") {
            EXPECT_EQ(firstTick.x1, 0) << c.total;
        }
        ASSERT_NE(fresh.findText(c.tickLabel), nullptr) << c.total;
        EXPECT_DOUBLE_EQ(fresh.findText(c.tickLabel)->y1, kB + 100);
    }
}

TEST_F(CycleChartTest, TheTextBlockTitleAndLoadCaptionStandWhereTheyBelong) {
    ASSERT_EQ(print(Table({}, 100, 300), {true, QStringLiteral("A試験 荷重サイクル図")}), ChartPrint::Sent);
    EXPECT_TRUE(printer.circles().empty());
    struct Line {
        double x, y;
        QString text;
        double points;
    };
    // The load caption is centred on the page, not on the frame: half the height is 5953, and
    // taking off the 1500 of the origin gives 4453 for its middle line.
    const double middle = kH / 2;
    // The title is centred by an estimated width of 180 per character, blanks and Latin letters
    // included: 11 characters make 1980, so it starts at (13470.4 - 1980) / 2 = 5745.2.
    const Line expected[] = {
        {500, 500, QStringLiteral("総計測時間 : 118.3 分"), 10},
        {500, 750, QStringLiteral("総計測回数 : 40 回"), 10},
        {500, 1000, QStringLiteral("新規荷重計測間隔 : 0 → 1 → 5 → 15 (分後)"), 10},
        {500, 1250, QStringLiteral("増加時履歴荷重計測間隔 : 0 → 2 → 4 (分後)"), 10},
        {500, 1500, QStringLiteral("除荷時履歴荷重計測間隔 : 0 → 3 (分後)"), 10},
        {500, 1750, QStringLiteral("荷重速度(増加時) : 30.0 (荷重/分)"), 10},
        {1315, 1950, QStringLiteral("(除荷時) : 60.0 (荷重/分)"), 10},
        {(kR - 180 * 11) / 2, -600, QStringLiteral("A試験 荷重サイクル図"), 14},
        {100, middle - 200 - 1500, QStringLiteral(" 荷"), 8},
        {100, middle - 1500, QStringLiteral(" 重"), 8},
        {100, middle + 200 - 1500, QStringLiteral("(kN)"), 8},
    };
    for (const Line& line : expected) {
        const DrawCall& call = text(line.text);
        EXPECT_DOUBLE_EQ(call.x1, line.x) << line.text.toStdString();
        EXPECT_DOUBLE_EQ(call.y1, line.y) << line.text.toStdString();
        EXPECT_DOUBLE_EQ(call.font.points, line.points) << line.text.toStdString();
    }
}

TEST_F(CycleChartTest, AClearedTickBoxPrintsNoTitle) {
    ASSERT_EQ(print(Table({}, 100, 300), {false, QStringLiteral("荷重サイクル図")}), ChartPrint::Sent);
    EXPECT_EQ(printer.findText(QStringLiteral("荷重サイクル図")), nullptr);
    // In this chart 14 points is the title's size, so this also catches a title printed with
    // another text.
    for (const DrawCall& call : printer.texts()) EXPECT_NE(call.font.points, 14);
}

TEST(ReadingTimeListTest, ListsTheBoxesUpToTheFirstEmptyOne) {
    struct Case {
        std::vector<QString> boxes;
        QString list;
    };
    // A default QString is empty, unlike the box of two blanks in the last case.
    const QString e;
    const Case cases[] = {
        {{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), e, QStringLiteral("8"), e},
         QStringLiteral("0 → 1 → 2 (分後)")},
        {{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
          QStringLiteral("4"), QStringLiteral("5")},
         QStringLiteral("0 → 1 → 2 → 3 → 4 → 5 (分後)")},
        {{e, e, QStringLiteral("5"), e, e, e}, QStringLiteral(" (分後)")},
        // A box of blanks counts as filled and is listed empty.
        {{QStringLiteral("0"), QStringLiteral("  "), QStringLiteral(" 3 "), e, e, e},
         QStringLiteral("0 →  → 3 (分後)")},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadingTimeList(c.boxes), c.list) << c.list.toStdString();
}

TEST_F(CycleChartTest, APageThatCannotBeSetUpAbortsTheJob) {
    // The refusal comes before anything is drawn: the job is aborted, and Abort is the only mark
    // left.
    printer.refuseOrientation = true;
    EXPECT_EQ(print(Table({{u"0", u"30", u"SJS"}}, 10, 30)), ChartPrint::SetUpFailed);
    EXPECT_TRUE(printer.aborted());
    EXPECT_FALSE(printer.ended());
    EXPECT_TRUE(printer.rectangles().empty());
    EXPECT_EQ(printer.marks(), QStringList{QStringLiteral("Abort")});

    RecordingPrinter failing;
    // Here the page is drawn and ending the document fails. The result differs from a failed
    // set-up, and the printer must be closed all the same.
    failing.endResult = false;
    EXPECT_EQ(InsatuGraphs(failing, Table({}, 10, 30), plan, boxes, {}), ChartPrint::NotSent);
    EXPECT_FALSE(failing.isOpen());
}

}  // namespace
}  // namespace loadplan

// The plan diagram, drawn on the recording surface.
#include <gtest/gtest.h>

#include <functional>

#include "loadplan/plan_diagram.h"
#include "loadplan/plan_schedule.h"
#include "loadplan/stage_generator.h"
#include "plan_tables.h"
#include "platform/draw/image_surface.h"
#include "platform/draw/recording_surface.h"

namespace loadplan::testing {
namespace {

using platform::draw::DrawCall;
using platform::draw::RecordingSurface;

// Checks that a load plan is drawn as a time and load diagram at the right coordinates, in the
// right colours and order, and that a cached redraw equals a whole one. The fixture tests fill or
// replace the table, call draw() and search the calls kept by the recording surface. Surface and
// frame are made for the same picture size, so the expected coordinates rest on a frame running
// from 300 to 7755 across and from 300 to 2895 down. The cache test paints images instead and
// compares them.
class PlanDiagramTest : public ::testing::Test {
protected:
    DiagramResult draw() { return DrawScheduleDiagram(surface, *table, frame); }
    // Tick marks are known by their ends alone: strokes reaching 50 units either side of the time
    // axis, here from 2945 to 2845.
    std::vector<DrawCall> ticks() const {
        std::vector<DrawCall> out;
        for (const auto& line : surface.lines())
            if (line.y1 == frame.bottom + 50 && line.y2 == frame.bottom - 50) out.push_back(line);
        return out;
    }
    RecordingSurface surface{8055, 3195};
    DiagramFrame frame = FrameForPicture(8055, 3195);
    std::unique_ptr<record::LoadStageTable> table = TableOf({});
};

TEST_F(PlanDiagramTest, FourLevelPlan) {
    LoadPlanState state;
    state.AutoSpeeds = -1;
    Kakunou(FourLevelPlanBoxes(), 0, state, *table);
    // The total is the elapsed time of the last counted row, so the count has to be in place
    // before the drawing.
    table->PointCount = CountPoints(*table);
    table->CurrentPoint = 39;
    const auto result = draw();
    EXPECT_EQ(result.totalTestTime, 118.2998f);
    EXPECT_EQ(result.totalLabel, QStringLiteral("118.3 分"));

    const auto& calls = surface.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().kind, DrawCall::Kind::Clear);
    EXPECT_EQ(calls.front().pen.color, platform::draw::kWhite);

    // One circle per point in its kind's colour, then the cursor's.
    const auto circles = surface.circles();
    ASSERT_EQ(circles.size(), 41u);
    // Both scales leave a tenth of headroom: an axis ends at 1.1 times the total or the maximum
    // load. A load of 300 thus lies at 2895 - 300 * 2595 / 330 = 535.909, and the last point at
    // 300 + 7455 / 1.1 = 7077.27. The total is a float widened to double, so that its rounding
    // matches the float in the result.
    const auto xOf = [&](double t) { return 300 + t * 7455 / (1.1 * static_cast<double>(118.2998f)); };
    const auto yOf = [&](double p) { return 2895 - p * 2595 / (1.1 * 300); };
    EXPECT_DOUBLE_EQ(circles[0].x1, 300);
    EXPECT_DOUBLE_EQ(circles[0].y1, yOf(30));
    EXPECT_EQ(circles[0].radius, 30);
    EXPECT_EQ(circles[0].pen.color, platform::draw::kBlue);           // SJS
    EXPECT_EQ(circles[1].pen.color, platform::draw::kGreen);          // SJM
    EXPECT_EQ(circles[3].pen.color, platform::draw::kRed);            // SJE
    EXPECT_EQ(circles[8].pen.color, platform::draw::kDarkGrey);       // XWS
    EXPECT_EQ(circles[10].pen.color, platform::draw::kBrightPurple);  // XWE
    EXPECT_EQ(circles[11].pen.color, platform::draw::kGreen);         // UPP
    EXPECT_NEAR(circles[29].x1, xOf(88.8), 1e-9);
    EXPECT_NEAR(circles[29].y1, 535.909090909, 1e-6);  // the maximum load

    // Row 0 is a dot; every later point is joined to the one before.
    const auto lines = surface.lines();
    EXPECT_EQ(lines[0].x1, lines[0].x2);
    EXPECT_EQ(lines[0].y1, lines[0].y2);
    EXPECT_DOUBLE_EQ(lines[1].x1, lines[0].x1);
    EXPECT_DOUBLE_EQ(lines[1].x2, xOf(1.0));

    // The virgin stage starts carry their loads.
    const auto* label = surface.findText(QStringLiteral("300.0"));
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->x1, xOf(88.8) + 80, 1e-9);
    EXPECT_NEAR(label->y1, 535.909090909 - 200, 1e-6);
    EXPECT_EQ(label->font.points, 8.25);
    EXPECT_NE(surface.findText(QStringLiteral("30.0")), nullptr);
    EXPECT_EQ(surface.findText(QStringLiteral("118.3")), nullptr);

    // Ten ticks of 12 minutes, labelled 12 to 120.
    const auto tickLines = ticks();
    // A tenth of the total, 11.83, is rounded to whole minutes, which gives the 12. The tenth tick
    // at 120 lies past the last point but still on the axis, whose end stands for 130.1 minutes.
    ASSERT_EQ(tickLines.size(), 10u);
    EXPECT_NEAR(tickLines[0].x1, xOf(12), 1e-9);
    EXPECT_NE(surface.findText(QStringLiteral("120")), nullptr);
    EXPECT_EQ(surface.findText(QStringLiteral("0")), nullptr);

    // The cursor on the last point, across the whole frame.
    const auto cursor = surface.linesIn(platform::draw::kLightRed);
    ASSERT_EQ(cursor.size(), 2u);
    EXPECT_EQ(cursor[0].x1, 300);
    EXPECT_EQ(cursor[0].x2, 7755);
    EXPECT_NEAR(cursor[0].y1, yOf(30), 1e-9);
    EXPECT_NEAR(cursor[1].x1, xOf(118.2998), 1e-3);
    EXPECT_EQ(cursor[1].y1, 2895);
    EXPECT_EQ(cursor[1].y2, 300);
    EXPECT_EQ(circles.back().radius, 80);
    EXPECT_EQ(circles.back().pen.color, platform::draw::kLightRed);
}

TEST_F(PlanDiagramTest, AnEmptyTableDrawsTheAxesAndTicksAtTheEdge) {
    table->CurrentPoint = -1;
    const auto result = draw();
    EXPECT_EQ(result.totalTestTime, 0.0f);
    EXPECT_EQ(result.totalLabel, QStringLiteral("0.0 分"));
    EXPECT_EQ(surface.circles().size(), 1u);  // the cursor alone
    const auto lines = surface.lines();
    EXPECT_EQ(lines[0].x1, 300);  // load axis
    EXPECT_EQ(lines[0].y1, 2895);
    EXPECT_EQ(lines[0].y2, 300);
    EXPECT_EQ(lines[1].x2, 7755);  // time axis
    // A total of 0 gives no time scale, so the ticks fall on x = 0 and not on the axis' start at
    // 300.
    for (const auto& tick : ticks()) EXPECT_EQ(tick.x1, 0);
    for (const auto& text : surface.texts()) EXPECT_EQ(text.text, QStringLiteral("0"));
    // The cursor of no point lies on the picture's top and left edges.
    const auto cursor = surface.linesIn(platform::draw::kLightRed);
    EXPECT_EQ(cursor[0].y1, 0);
    EXPECT_EQ(cursor[1].x1, 0);
    EXPECT_EQ(surface.circles().back().x1, 0);
}

TEST_F(PlanDiagramTest, TimeScaleOfWholeMinutes) {
    struct Case {
        float total;
        const char16_t* lastLabel;
        double firstTickX;
    };
    const Case cases[] = {
        {4, u"0", 300},                      // rounds to no interval
        {16, u"20", 300 + 2 * 7455 / 17.6},  // ticks beyond the axis' end
        {123.4f, u"120", 300 + 12 * 7455 / (1.1 * static_cast<double>(123.4f))},
    };
    for (const auto& c : cases) {
        table->TotalTestTime = c.total;
        // Without this the calls of the earlier cases would still be there, and ticks() would find
        // 20 and then 30.
        surface.forget();
        draw();
        const auto tickLines = ticks();
        ASSERT_EQ(tickLines.size(), 10u);
        EXPECT_NEAR(tickLines[0].x1, c.firstTickX, 1e-9) << c.total;
        EXPECT_EQ(surface.texts().back().text, QString::fromUtf16(c.lastLabel));
    }
    table->TotalTestTime = 16;
    surface.forget();
    draw();
    // The interval of 1.6 rounds up to 2, so the last two ticks stand for 18 and 20 minutes while
    // the axis ends at 17.6. They are drawn all the same, past the frame's right side at 7755.
    EXPECT_NEAR(ticks()[8].x1, 7924.43, 0.01);
    EXPECT_NEAR(ticks()[9].x1, 8771.59, 0.01);
}

TEST_F(PlanDiagramTest, TheTotalComesFromPointCountAndTheDrawingFromTheRows) {
    table = TableOf({{u"10", u"0", u"SJS", u"0"},
                     {u"10", u"5", u"SJE", u"5"},
                     {u"20", u"", u"SJS", u"0"},
                     {u"20", u"12", u"SJE", u"5"}});
    table->MaxLoad = 20;
    table->TotalTestTime = 10;
    const auto result = draw();
    EXPECT_EQ(surface.circles().size(), 3u);  // stops at the blank elapsed time
    // The last counted row holds 12, which replaces the 10 set above although the drawing stops
    // before that row.
    EXPECT_EQ(result.totalTestTime, 12.0f);
    EXPECT_EQ(result.totalLabel, QStringLiteral("12.0 分"));
    // An empty plan keeps the total it had.
    table = TableOf({});
    table->TotalTestTime = 7;
    EXPECT_EQ(draw().totalTestTime, 7.0f);
}

// A window's redraws through the cache draw what a whole drawing on a fresh
// picture draws, whether only the cross-hair moved or the points, the
// scales, the frame or the picture changed, and over whatever was on the
// overlay.
TEST(ScheduleDiagramCacheTest, EveryRedrawAsAWholeDrawing) {
    LoadPlanState state;
    state.AutoSpeeds = -1;
    auto table = TableOf({});
    Kakunou(FourLevelPlanBoxes(), 0, state, *table);
    table->PointCount = CountPoints(*table);
    DiagramFrame frame = FrameForPicture(8055, 3195);
    platform::draw::ImageSurface window(537, 213);
    ScheduleDiagramCache cache;
    // The changes pile up: table, frame and window keep what earlier steps did, so the order
    // matters. The empty step asks for a redraw with nothing changed.
    const std::function<void()> steps[] = {
        [&] { table->CurrentPoint = 3; },
        [&] { table->CurrentPoint = 4; },
        [] {},
        [&] {
            // Leaves a stray line and the overlay as the selected layer, so the next redraw has to
            // cope with both.
            window.setLayer(platform::draw::Layer::Overlay);
            window.line(0, 0, 8000, 3000, platform::draw::kLime);
        },
        [&] { table->PointLoad[7].store(u"250"); },
        [&] { table->TotalTestTime = 200; },
        [&] { table->MaxLoad = 400; },
        [&] { table->PointKind[9].store(u"SJS"); },
        [&] { frame.right -= 300; },
        [&] { window.resizePixels(500, 213); },
        [&] { table->CurrentPoint = 12; },
        [&] { table->PointElapsedTime[20].store(u""); },
    };
    int step = 0;
    for (const auto& change : steps) {
        change();
        // Made anew at the window's present size, so that the step narrowing the window to 500
        // pixels is compared like for like.
        platform::draw::ImageSurface whole(window.widthPixels(), window.heightPixels());
        const DiagramResult expected = DrawScheduleDiagram(whole, *table, frame);
        const DiagramResult drawn = cache.draw(window, *table, frame);
        EXPECT_EQ(window.composedImage(), whole.composedImage()) << "step " << step;
        // Equal pixels are not enough: the pen position and the selected layer outlive the drawing
        // and can affect what is drawn next.
        EXPECT_EQ(window.currentX(), whole.currentX()) << "step " << step;
        EXPECT_EQ(window.currentY(), whole.currentY()) << "step " << step;
        EXPECT_EQ(window.layer(), whole.layer()) << "step " << step;
        EXPECT_EQ(drawn.totalLabel, expected.totalLabel) << "step " << step;
        ++step;
    }
}

}  // namespace
}  // namespace loadplan::testing

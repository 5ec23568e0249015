// One record drawn by the four-quadrant graph on the screen and printed on
// the four-quadrant sheet: read back through each device's own frame, the
// curves of the time–load, time–displacement and load–displacement quadrants
// go through the same values in the same cycle colours, and both take the
// same points of a plan of 1,001 points.
#include <cmath>

#include "graphs/analysis_graphs.h"
#include "platform/draw/recording_surface.h"
#include "tests/printing/sheet_fixture.h"

namespace printing {
namespace {

using namespace testing;

// A quadrant's frame on a device: value 0 at (x0, y0), sx and sy device
// units per unit of value, their signs giving the directions.
struct QuadrantFrame {
    double x0 = 0;
    double sx = 0;
    double y0 = 0;
    double sy = 0;
};

// A curve read back from its circles: the two values and the colour of
// each point.
struct CurvePoint {
    double x = 0;
    double y = 0;
    ColorValue colour = 0;
};

std::vector<CurvePoint> ReadBack(const std::vector<DrawCall>& circles, std::size_t from, std::size_t count,
                                 const QuadrantFrame& f) {
    std::vector<CurvePoint> points;
    for (std::size_t k = from; k < from + count && k < circles.size(); ++k)
        points.push_back(
            {(circles[k].x1 - f.x0) / f.sx, (circles[k].y1 - f.y0) / f.sy, circles[k].pen.color});
    return points;
}

// The three quadrants' curves of one device, in the order the chain draws
// them (time–load, then time–displacement, then load–displacement).
struct Curves {
    std::vector<CurvePoint> timeLoad;
    std::vector<CurvePoint> timeDisplacement;
    std::vector<CurvePoint> loadDisplacement;
};

class ScreenAndPaper : public SheetTest {
protected:
    static constexpr double kCanvasW = 8595;
    static constexpr double kCanvasH = 6795;

    ScreenAndPaper() {
        // Time 0–100 in both left quadrants, load 0–300 and displacement
        // 0–20 mm everywhere: the screen's time–load quadrant reads its load
        // from boxes 23 and 24, the sheet's from 7 and 8.
        for (auto [box, text] : {std::pair{21, u"100"_s},
                                 {22, u"10"_s},
                                 {23, u"300"_s},
                                 {24, u"50"_s},
                                 {5, u"100"_s},
                                 {6, u"10"_s},
                                 {7, u"300"_s},
                                 {8, u"50"_s},
                                 {9, u"20"_s},
                                 {10, u"5"_s}})
            setBox(box, text);
        state.print.PrintCycleColours = 1;
    }

    static std::vector<DrawCall> SmallCircles(const std::vector<DrawCall>& circles) {
        std::vector<DrawCall> small;
        for (const auto& c : circles)
            if (c.radius == 10) small.push_back(c);
        return small;
    }

    Curves Split(const std::vector<DrawCall>& circles, const QuadrantFrame& timeLoad,
                 const QuadrantFrame& timeDisplacement, const QuadrantFrame& loadDisplacement,
                 std::size_t planPoints, std::size_t readingPoints) const {
        const auto small = SmallCircles(circles);
        EXPECT_EQ(small.size(), planPoints + 2 * readingPoints);
        return {ReadBack(small, 0, planPoints, timeLoad),
                ReadBack(small, planPoints, readingPoints, timeDisplacement),
                ReadBack(small, planPoints + readingPoints, readingPoints, loadDisplacement)};
    }

    // The screen: a quarter of the canvas per quadrant, axes from the
    // middle strips.
    Curves Screen(std::size_t planPoints, std::size_t readingPoints) {
        platform::draw::RecordingSurface surface{kCanvasW, kCanvasH};
        graphs::GraphContext context{state, boxes};
        graphs::PTSGraph1(surface, context, graphs::FrameGeometry::Screen(kCanvasW, kCanvasH));
        const double W = kCanvasW;
        const double H = kCanvasH;
        const double sx = (W / 2 - 650) / 100;
        const double sLoad = (W / 2 - 650) / 300;
        const double sy = (H / 2 - 400) / 300;
        const double sd = (H / 2 - 400) / 20;
        return Split(surface.circles(), {W / 2 - 220, -sx, H / 2 - 100, -sy},
                     {W / 2 - 220, -sx, H / 2 + 100, sd}, {W / 2 + 90, sLoad, H / 2 + 100, sd}, planPoints,
                     readingPoints);
    }

    // The sheet: the landscape page of 7/8 of the paper, the quadrants
    // around its centre.
    Curves Paper(std::size_t planPoints, std::size_t readingPoints) {
        EXPECT_EQ(run(PTSPrint1), SheetPrint::Sent);
        const double W = std::round(printer->paperWidthTwips());
        const double H = std::round(printer->paperHeightTwips());
        const double qw = (W - W / 8) / 2 - 650;
        const double qh = (H - H / 8) / 2 - 400;
        const double sx = qw / 100;
        const double sLoad = qw / 300;
        const double sy = qh / 300;
        const double sd = qh / 20;
        const double lowerZero = (H - H / 8) / 2 + 100;
        return Split(printer->circles(), {qw + 430, -sx, qh + 300, -sy}, {qw + 430, -sx, lowerZero, sd},
                     {(W - W / 8) / 2 + 90, sLoad, lowerZero, sd}, planPoints, readingPoints);
    }
};

void ExpectSameCurve(const std::vector<CurvePoint>& screen, const std::vector<CurvePoint>& paper,
                     const char* quadrant) {
    ASSERT_EQ(screen.size(), paper.size()) << quadrant;
    for (std::size_t k = 0; k < screen.size(); ++k) {
        EXPECT_NEAR(screen[k].x, paper[k].x, 1e-6) << quadrant << " point " << k;
        EXPECT_NEAR(screen[k].y, paper[k].y, 1e-6) << quadrant << " point " << k;
        EXPECT_EQ(screen[k].colour, paper[k].colour) << quadrant << " point " << k;
    }
}

TEST_F(ScreenAndPaper, QuadrantCurvesAgreeThroughEachDevicesFrame) {
    // Two load cycles; the second peaks beyond the displacement maximum.
    point(u"SJS"_s, 30, 0, 0);
    point(u"SJE"_s, 150, 2.5, 10);
    point(u"XWE"_s, 30, 0.8, 20);
    point(u"SJS"_s, 30, 0.8, 30);
    point(u"SJE"_s, 300, 21.75, 45);
    point(u"XWE"_s, 30, 1.5, 60);
    const Curves paper = Paper(6, 6);
    const Curves screen = Screen(6, 6);

    ExpectSameCurve(screen.timeLoad, paper.timeLoad, "time-load");
    ExpectSameCurve(screen.timeDisplacement, paper.timeDisplacement, "time-displacement");
    ExpectSameCurve(screen.loadDisplacement, paper.loadDisplacement, "load-displacement");

    // And the values are the record's: the fifth point at 45 minutes, 300 kN
    // and 21.75 mm, in the colour of the first cycle after an "XWE" point.
    ASSERT_EQ(paper.timeLoad.size(), 6u);
    EXPECT_NEAR(paper.timeLoad[4].x, 45, 1e-9);
    EXPECT_NEAR(paper.timeLoad[4].y, 300, 1e-9);
    EXPECT_NEAR(paper.timeDisplacement[4].y, 21.75, 1e-9);
    EXPECT_NEAR(paper.loadDisplacement[4].x, 300, 1e-9);
    EXPECT_EQ(paper.timeLoad[1].colour, kBlack);
    EXPECT_NE(paper.timeLoad[2].colour, kBlack);
    EXPECT_EQ(paper.timeLoad[4].colour, paper.timeLoad[2].colour);
}

TEST_F(ScreenAndPaper, APlanOfAllPointsEndsOnTheSamePoint) {
    // 1,001 planned points: the time–load quadrants draw every one, the
    // quadrants of the readings rows 1 to 1,000.
    auto& stages = record().stages;
    for (int p = 0; p < record::kPoints; ++p) {
        const auto i = std::size_t(p);
        stages.PointKind[i].store(p % 10 == 9 ? u"XWE"_s : u"SJE"_s);
        stages.PointLoad[i].store(QString::number(p % 300));
        stages.PointElapsedTime[i].store(QString::number(p / 10.0));
        if (p + 1 < record::kReadingRows) state.averages.HeadAverage[0][i + 1].store(QString::number(p % 7));
    }
    stages.PointCount = record::kPoints;
    const Curves paper = Paper(1001, 1000);
    const Curves screen = Screen(1001, 1000);
    ExpectSameCurve(screen.timeLoad, paper.timeLoad, "time-load");
    ExpectSameCurve(screen.timeDisplacement, paper.timeDisplacement, "time-displacement");
    ExpectSameCurve(screen.loadDisplacement, paper.loadDisplacement, "load-displacement");
    ASSERT_EQ(paper.timeLoad.size(), 1001u);
    EXPECT_NEAR(paper.timeLoad.back().x, 100, 1e-9);
    EXPECT_NEAR(paper.timeLoad.back().y, 1000 % 300, 1e-9);
}

}  // namespace
}  // namespace printing

// The portrait elastic-plastic sheet on the recording printer: the upper
// panel with its shift and its own labels, marks, texts and titles, and the
// load–displacement half page below it with its stored displacement scale,
// small circles, cycle colours and captions; one job, ended once.
#include "tests/printing/sheet_fixture.h"

namespace printing {
namespace {

using namespace testing;
using platform::draw::LineStyle;

// Checks the A4 portrait page that DXPSPrint1 draws as one job: an upper panel and, below it, a
// load–displacement half page. The constructor sets the scales of both panels, the tests add
// theory, straight part or points, and print() runs the procedure on the fixture's printer. In the
// upper panel displacement grows upwards from kAxisY, in the lower one downwards from kGridTop.
// Both start at x 90, so the checks tell their lines apart by y.
class PortraitSheet : public SheetTest {
protected:
    // A4 portrait.
    static constexpr double W = 11906;
    static constexpr double H = 16838;
    static constexpr double kAreaWidth = W - W / 8;
    static constexpr double kAreaHeight = (H - H / 8) / 2;
    // In numbers: kAreaWidth is 10417.75, kAreaHeight 7366.625, kAxisY 7291.625 and kGridTop
    // 7466.625. The checks compare some of these exactly, so a changed formula here can leave a
    // filter without matches.
    static constexpr double kAxisY = kAreaHeight - 75;  // the upper panel's load axis
    // The lower panel.
    static constexpr double kGridTop = (H - H / 8) / 2 - 100 + 200;
    static constexpr double kGridWidth = (W - W / 8) - 650;
    static constexpr double kGridHeight = (H - H / 8) / 2 - 400;

    PortraitSheet() {
        // Boxes 13 to 16 scale the upper panel, load to 300 by 50 and displacement to 10 by 1.
        // Boxes 7 and 8 give the lower load axis. Boxes 9 and 10 differ on purpose from the stored
        // slots below, so that reading the wrong source shows.
        for (auto [box, text] : {std::pair{13, u"300"_s},
                                 {14, u"50"_s},
                                 {15, u"10"_s},
                                 {16, u"1"_s},
                                 {7, u"100"_s},
                                 {8, u"10"_s},
                                 {9, u"50"_s},
                                 {10, u"5"_s}})
            setBox(box, text);
        // The half page's displacement scale is the stored one.
        auto& stored = record().scales.GraphScaleSlots;
        stored[std::size_t(graphs::SlotOfBox(9))].store(u"10"_s);
        stored[std::size_t(graphs::SlotOfBox(10))].store(u"1"_s);
    }
    double x(double load) const { return 90 + load * (kAreaWidth - 655) / 300; }
    // Subtracting makes displacement rise: 10 mm gives 7291.625 - 6971.625 = 320, the top grid
    // line.
    double y(double s) const { return kAxisY - s * (kAreaHeight - 395) / 10; }
    SheetPrint print() { return run(DXPSPrint1); }
};

TEST_F(PortraitSheet, UpperPanelFrameLabelsAndTitles) {
    theory(255);
    colour();
    EXPECT_EQ(print(), SheetPrint::Sent);
    EXPECT_EQ(printer->marks(), (QStringList{u"Paper 9"_s, u"Orientation Portrait"_s, u"EndDoc"_s}));
    EXPECT_NEAR(printer->page().originLeft(), -W / 10, 1e-2);
    EXPECT_NEAR(printer->page().originTop(), -H / 17, 1e-2);

    std::vector<DrawCall> upper;
    for (const auto& l : upright(kGrey))
        if (l.y2 == 295) upper.push_back(l);
    // Loads 0 to 300 by 50 make seven lines. They end at 295, 25 beyond the top displacement line
    // at 320.
    ASSERT_EQ(upper.size(), 7u);
    ExpectLine(upper[0], 90, kAxisY, 90, 295);
    ExpectLine(upper[6], kAreaWidth - 565, kAxisY, kAreaWidth - 565, 295);
    const auto top = flat(kGrey)[10];
    ExpectLine(top, 90, 320, kAreaWidth - 565, 320);
    // Displacement labels 50 above their lines; none at zero, none for the
    // load axis.
    ExpectAt(text(u"1"_s), -72, y(1) - 50);
    ExpectAt(text(u"10"_s), -120, y(10) - 50);
    EXPECT_TRUE(textsNamed(u"0"_s).empty());
    EXPECT_FALSE(hasText(u"50"_s));

    // The displacement of 12.3 lies beyond the axis maximum of 10, and the label still follows it
    // past the top of the grid. The float literal matters, as 12.3f and 12.3 differ slightly once
    // scaled.
    ExpectAt(text(u"{ δet }"_s), x(300) + 48, y(12.3f) - 96);
    // Interpolates between 0 at load 30 and 9 at load 300: 9 * 225 / 270 = 7.5.
    const double r = 9.0 * (255 - 30) / (300 - 30);
    EXPECT_EQ(circlesIn(kMarkColour, 30).size(), 2u);
    ExpectAt(text(u"Ｔｓ"_s), x(255) + 400, y(r) + 150);
    ExpectAt(text(u"ＴR"_s), x(60) - 720, kAxisY - 680);

    ExpectAt(text(u"弾性理論値 : 12.3 ㎜"_s), 540, 580);
    for (const auto& [title, top] :
         {std::pair{u"荷重 - 弾性変位量曲線"_s, 400}, {u"荷重 - 塑性変位量曲線"_s, 600}}) {
        ExpectAt(text(title), 7363.3125, top);
        EXPECT_EQ(text(title).pen.color, kBlue);
        EXPECT_EQ(text(title).font.points, 11);
    }
    // The displacement caption stands without a straight part too.
    ExpectAt(text(u" 変"_s), 200, H / 6 + 300);
    ExpectAt(text(u"(㎜)"_s), 200, H / 6 + 900);
    EXPECT_EQ(text(u"(㎜)"_s).pen.color, kBlack);
}

TEST_F(PortraitSheet, StraightPartOnTheUpperPanel) {
    straightPart();
    // Value lines of width 2 leave width 1 to the solid lines that mark Rv, which the filter below
    // relies on.
    state.print.PrintValueLineWidth = 2;
    print();
    // The straight part runs from 100 kN at 1 mm to 300 kN at 5 mm, 50 kN a mm. Carried back to 0
    // mm it meets the load axis at 100 - 50 = 50.
    EXPECT_EQ(analysis().loadAxisIntercept, 50.0f);
    ExpectAt(text(u"弾性変位量が直線的に変化した荷重と変位"_s), 540, 880);
    ExpectAt(text(u" : 始点 P= 100kN  S= 1㎜   終点 P= 300kN  S= 5㎜"_s), 540, 1030);
    ExpectAt(text(u"摩擦損失量(Rv) : 10.0 kN"_s), 540, 1280);
    ExpectAt(text(u"試験結果より算出したﾃﾝﾄﾞﾝ自由長 : 2.22 ｍ"_s), 540, 1430);
    ExpectAt(text(u"Rv"_s), x(40) + (x(50) - x(40)) / 2 - 80, kAxisY - 395);
    std::vector<DrawCall> rv;
    for (const auto& l : linesIn(kBlack))
        if (l.pen.width == 1 && l.pen.style == LineStyle::Solid) rv.push_back(l);
    ASSERT_EQ(rv.size(), 3u);
    ExpectLine(rv[0], x(40), kAxisY, x(40), kAxisY - 245);
    ExpectLine(rv[2], x(40), kAxisY - 195, x(50), kAxisY - 195);
    EXPECT_EQ(pumps, 1);
}

TEST_F(PortraitSheet, LoadDisplacementHalfPage) {
    state.print.PrintCycleColours = 1;
    colour();
    record().conditions.AnchorHoleNo.store(u" B-2 "_s);
    record().plan.LoadUnitText.store(u"kN"_s);
    point(u"SJS"_s, 30, 0.50);
    point(u"SJE"_s, 60, 2.00);
    point(u"XWE"_s, 30, 1.00);
    print();

    std::vector<DrawCall> vertical;
    for (const auto& l : upright(kGrey))
        if (l.y1 == kGridTop) vertical.push_back(l);
    ASSERT_EQ(vertical.size(), 11u);
    ExpectLine(vertical[10], 90 + kGridWidth, kGridTop, 90 + kGridWidth, kGridTop + kGridHeight);
    // The stored displacement scale (10 by 1), not the boxes (50 by 5).
    std::size_t horizontal = 0;
    for (const auto& l : flat(kGrey)) horizontal += l.x1 == 90 && l.y1 >= kGridTop;
    EXPECT_EQ(horizontal, 11u);
    const double offsetY = (H - H / 8) / 2 - 100;
    ExpectAt(text(u" 0"_s), 90 - 60, offsetY + 30);  // the load's zero only
    EXPECT_EQ(textsNamed(u" 0"_s).size(), 1u);
    ExpectAt(text(u" 100"_s), 90 + kGridWidth - 180, offsetY + 30);
    ExpectAt(text(u" 1"_s), -310 + 190, kGridTop + kGridHeight / 10 - 50);
    // The load axis prints " 10" as well and comes first, so the last match is the displacement
    // label.
    ExpectAt(textsNamed(u" 10"_s).back(), -310 + 110, kGridTop + kGridHeight - 50);

    // The curve: a dot, then lines, each point with a circle of radius 10;
    // black until the "XWE" point, which takes the next colour.
    const auto circles = printer->circles();
    std::vector<DrawCall> small;
    for (const auto& c : circles)
        if (c.radius == 10) small.push_back(c);
    ASSERT_EQ(small.size(), 3u);
    ExpectAt(small[0], 90 + 30 * kGridWidth / 100, kGridTop + 0.5 * kGridHeight / 10);
    // 60 kN and 2 mm at 97.6775 twips a kN and 696.6625 a mm from (90, 7466.625).
    ExpectAt(small[1], 5950.65, 8859.95);
    ExpectAt(text(u" 50"_s), 4873.875, 7296.625);
    EXPECT_EQ(small[1].pen.color, kBlack);
    EXPECT_EQ(small[2].pen.color, platform::draw::CyclePaletteColour(1));

    const double titleY = H - H / 8 - 600;
    ExpectAt(text(u"荷重 - 変位量曲線"_s), 7313.3125, 14133.25);
    EXPECT_EQ(text(u"荷重 - 変位量曲線"_s).pen.color, kBlue);
    ExpectAt(text(u"B-2"_s), 2000, titleY);
    EXPECT_EQ(text(u"B-2"_s).font.points, 12);
    ExpectAt(text(u"荷重(kN)"_s), kGridWidth - 700, H / 2 - 850);
    const auto caption = textsNamed(u"(㎜)"_s);
    // The upper panel has the same unit text; it is drawn first, so index 1 is the lower caption.
    ASSERT_EQ(caption.size(), 2u);
    ExpectAt(caption[1], 200, 1.5 * kGridHeight + 800);
    EXPECT_EQ(printer->marks().count(u"EndDoc"_s), 1);
}

TEST_F(PortraitSheet, UnusableIntervalsLeaveTheRestOfThePage) {
    // Only the intervals are unusable. The maxima still stand, so the grid goes but the point can
    // be placed and keeps its circle.
    setBox(8, u"0"_s);
    record().scales.GraphScaleSlots[std::size_t(graphs::SlotOfBox(10))].store(u""_s);
    point(u"SJS"_s, 30, 0.50);
    EXPECT_EQ(print(), SheetPrint::Sent);
    for (const auto& l : upright(kBlack)) EXPECT_NE(l.y1, kGridTop);
    for (const auto& l : flat(kBlack)) EXPECT_LT(l.y1, kGridTop);
    EXPECT_TRUE(hasText(u"荷重 - 変位量曲線"_s));
    EXPECT_EQ(printer->circles().size(), 1u);
}

TEST_F(PortraitSheet, APointCountBeyondTheReadingRowsDrawsRowsOneToAThousand) {
    point(u"SJE"_s, 60, 2.00);
    point(u"XWE"_s, 30, 1.00);
    // The count is far above the two stored points. Drawing must stop at row 1000, and the rows
    // without readings still get a circle each. The peak load of the first cycle must stay 60
    // despite them.
    record().stages.PointCount = 32767;
    EXPECT_EQ(print(), SheetPrint::Sent);
    std::size_t small = 0;
    for (const auto& c : printer->circles()) small += c.radius == 10;
    EXPECT_EQ(small, 1000u);
    EXPECT_EQ(analysis().elasticCurve.CyclePeakLoads[1], 60);
}

TEST_F(PortraitSheet, OrientationThePrinterRefusesPrintsNothing) {
    printer->refuseOrientation = true;
    EXPECT_EQ(print(), SheetPrint::SetUpFailed);
    EXPECT_TRUE(printer->aborted());
    EXPECT_TRUE(printer->texts().empty());
}

}  // namespace
}  // namespace printing

// The curve sheets on the recording printer: the frame on A4 (a plot area
// of 12820.4 × 9124.8 twips) and A3 (18398.8 × 13070.4), each sheet's
// title, captions, pens and colours under the print settings, a curve point,
// log decades and tick labels on A4, the scales that give no grid, the
// readings without a place on a logarithmic axis, and a printer that refuses
// the paper or the orientation.
#include <algorithm>
#include <cmath>

#include "printing/print_dispatch.h"
#include "tests/printing/sheet_fixture.h"

namespace printing {
namespace {

using namespace testing;
using platform::draw::LineStyle;

// Drives the six curve sheets through the base fixture's run. The stored load unit and hole number
// carry stray blanks that the expected captions and titles do not show, so those comparisons also
// test the trimming.
class CurveSheetTest : public SheetTest {
protected:
    CurveSheetTest() {
        state.record.plan.LoadUnitText.store(u"kN  "_s);
        state.record.conditions.AnchorHoleNo.store(u"  No.3 "_s);
    }
    SheetPrint print(SheetProcedure sheet, RecordingPrinter& on) { return run(sheet, on); }

    // The grid lines: across the plot area from its top or its left edge.
    static std::vector<DrawCall> Vertical(const RecordingPrinter& on) {
        std::vector<DrawCall> lines;
        // Vertical grid lines are told from curve strokes by their start at the plot area's top, y
        // 200; a dot at that height has no length and is kept out by the last condition.
        for (const auto& l : on.lines())
            if (l.x1 == l.x2 && l.y1 == 200 && l.y2 > 200) lines.push_back(l);
        return lines;
    }
    static std::vector<DrawCall> Horizontal(const RecordingPrinter& on) {
        std::vector<DrawCall> lines;
        for (const auto& l : on.lines())
            if (l.y1 == l.y2 && l.x1 == 400 && l.x2 > 400) lines.push_back(l);
        return lines;
    }
};

// Checks a lookup and its place in one go. A null call ends only this helper, so a caller that
// reads more from the call must check it itself.
void ExpectAt(const DrawCall* call, double x, double y) {
    ASSERT_NE(call, nullptr);
    EXPECT_NEAR(call->x1, x, 1e-6) << call->text.toStdString();
    EXPECT_NEAR(call->y1, y, 1e-6) << call->text.toStdString();
}

TEST_F(CurveSheetTest, EverySheetOnEveryPaperAndSetting) {
    struct Place {
        double x, y;
    };
    struct Sheet {
        const char* name;
        SheetProcedure procedure;
        const char16_t* title;
        Place titleA4, titleA3;
        const char16_t* xCaption;
        Place captionA4, captionA3;  // the X caption's; the Y items stand at x = its y
        const char16_t* firstYItem;
        int yItems;
        bool logarithmic;
    };
    // The places follow from the plot area W × H. On A4 a title at 1282.04, 456.24 stands at W /
    // 10, H / 20, while 8320.4 is 400 + W − 4900 and 8759.808 is 0.96 × H. The A3 places come from
    // the same rules with the larger area.
    const Sheet sheets[] = {
        {"PSPrint",
         PSPrint,
         u"荷重－変位量曲線  　No.3",
         {8320.4, 8759.808},
         {13898.8, 12547.584},
         u"荷重(kN)",
         {6043.902857, -200},
         {8673.72, -200},
         u" 変",
         4,
         false},
        {"STPrint",
         STPrint,
         u"時間 - 変位量曲線　　　　　No.3",
         {1282.04, 456.24},
         {1839.88, 653.52},
         u"経過時間(分)",
         {6043.902857, -200},
         {8673.72, -200},
         u" 変",
         4,
         false},
        {"PTPrint",
         PTPrint,
         u"時間－荷重曲線　　　　　No.3",
         {1282.04, 456.24},
         {1839.88, 653.52},
         u"経過時間(分)",
         {6043.902857, -200},
         {8673.72, -200},
         u" 荷",
         3,
         false},
        {"LogPrint",
         LogPrint,
         u"Logt - クリープ曲線　　　No.3",
         {1282.04, 8759.808},
         {1839.88, 12547.584},
         u"保持時間(分後)",
         {6043.902857, -300},
         {8673.72, -300},
         u" 変",
         4,
         true},
        {"LogLogPrint",
         LogLogPrint,
         u"LogP - LogS 曲線　　　No.3",
         {1282.04, 8759.808},
         {1839.88, 12547.584},
         u"荷重(kN)",
         {6410.2, -300},
         {9199.4, -300},
         u" 変",
         3,
         true},
        {"BackSPrint",
         BackSPrint,
         u"荷重－反力沈下量曲線　　No.3",
         {8546.933333, 456.24},
         {12265.866667, 653.52},
         u"荷重(kN)",
         {6043.902857, -200},
         {8673.72, -200},
         u" 沈",
         4,
         false},
    };
    struct Settings {
        int paper;
        int colour, cycles, value, scale;
        double w, h, left, top;  // the plot area and the origin the paper gives
        double itemsTop;         // the first Y item's y
    };
    // The four rows run through each pairing of colour mode and cycle colours, on or off, and
    // through the widths 1 to 4. The items' top is 400 above the middle of the plot area: 200 +
    // 9124.8 / 2 − 400 = 4362.4.
    const Settings settings[] = {
        {9, 0, 0, 1, 1, 12820.4, 9124.8, -1426.05, -1390.6, 4362.4},
        {9, 1, 1, 4, 2, 12820.4, 9124.8, -1426.05, -1390.6, 4362.4},
        {8, 1, 0, 2, 3, 18398.8, 13070.4, -1869.7909, -1883.8, 6335.2},
        {8, 0, 1, 3, 4, 18398.8, 13070.4, -1869.7909, -1883.8, 6335.2},
    };
    // Three cycles of a multi-cycle plan with virgin stages.
    for (int c = 0; c < 3; ++c) {
        const double peak = 100 * (c + 1);
        // After the stage code come load, displacement, elapsed time, hold time and reaction
        // settlement. The hold time of 0 in the first and last reading of a cycle has no place on
        // a logarithmic axis.
        point(u"SJS"_s, 50, 1 + c, 10 * c, 0, 0.1);
        point(u"SJM"_s, peak, 2 + c, 10 * c + 1, 1, 0.2);
        point(u"SJE"_s, peak, 3 + c, 10 * c + 5, 5, 0.3);
        point(u"XWE"_s, 50, 1 + c, 10 * c + 8, 0, 0.1);
    }
    for (const Settings& s : settings) {
        for (const Sheet& sheet : sheets) {
            SCOPED_TRACE(sheet.name);
            SCOPED_TRACE(s.paper);
            // Packs the four settings into one number for the failure message: 1142 is colour 1,
            // cycles 1, value width 4, scale width 2.
            SCOPED_TRACE(s.colour * 1000 + s.cycles * 100 + s.value * 10 + s.scale);
            auto& print = state.print;
            print.PrintPaperSize = s.paper;
            print.PrintColourMode = std::int16_t(s.colour);
            print.PrintCycleColours = std::int16_t(s.cycles);
            print.PrintValueLineWidth = std::int16_t(s.value);
            print.PrintScaleLineWidth = std::int16_t(s.scale);
            RecordingPrinter job;
            ASSERT_EQ(this->print(sheet.procedure, job), SheetPrint::Sent);
            EXPECT_EQ(job.marks(),
                      (QStringList{u"Paper %1"_s.arg(s.paper), u"Orientation Landscape"_s, u"EndDoc"_s}));
            EXPECT_NEAR(job.page().originLeft(), s.left, 0.01);
            EXPECT_NEAR(job.page().originTop(), s.top, 1e-6);

            const bool a4 = s.paper == platform::draw::kPaperA4;
            const Place title = a4 ? sheet.titleA4 : sheet.titleA3;
            ExpectAt(job.findText(QString::fromUtf16(sheet.title)), title.x, title.y);
            EXPECT_EQ(job.findText(QString::fromUtf16(sheet.title))->font.points, 12);
            const Place caption = a4 ? sheet.captionA4 : sheet.captionA3;
            ExpectAt(job.findText(QString::fromUtf16(sheet.xCaption)), caption.x, caption.y);
            ExpectAt(job.findText(QString::fromUtf16(sheet.firstYItem)), caption.y, s.itemsTop);
            // Only the time–load sheet measures a load upwards: it has three Y items on a linear
            // scale. The log–log sheet also has three, so the second condition is needed to keep
            // its unit at millimetres.
            const DrawCall* unit =
                job.findText(sheet.yItems == 3 && !sheet.logarithmic ? u"(kN)"_s : u"(㎜)"_s);
            ExpectAt(unit, caption.y, s.itemsTop + 200 * (sheet.yItems - 1));
            for (const auto& t : job.texts()) {
                EXPECT_EQ(t.font.name, u"標準明朝"_s);
                EXPECT_EQ(t.pen.color, platform::draw::kBlack) << t.text.toStdString();
            }

            // The grids: dotted, in grey or black, at the scale-line width.
            const auto vertical = Vertical(job);
            ASSERT_FALSE(vertical.empty());
            const auto gridColour = s.colour == 1 ? kGrey : platform::draw::kBlack;
            for (const auto& l : vertical) {
                EXPECT_EQ(l.pen, (platform::draw::Pen{gridColour, LineStyle::Dot, s.scale}));
                EXPECT_NEAR(l.y1, 200, 1e-6);
                EXPECT_NEAR(l.y2, 200 + s.h, 1e-6);
            }
            EXPECT_NEAR(vertical.front().x1, 400, 1e-6);
            for (const auto& l : Horizontal(job)) {
                EXPECT_EQ(l.pen.color, gridColour);
                EXPECT_EQ(l.pen.style, LineStyle::Dot);
                EXPECT_NEAR(l.x1, 400, 1e-6);
                EXPECT_NEAR(l.x2, 400 + s.w, 1e-6);
            }

            // The curve's circles: solid at the value-line width.
            const auto circles = job.circles();
            ASSERT_FALSE(circles.empty());
            for (const auto& circle : circles) {
                EXPECT_EQ(circle.radius, 30);
                EXPECT_EQ(circle.pen.style, LineStyle::Solid);
                EXPECT_EQ(circle.pen.width, s.value);
            }
            if (sheet.logarithmic) {
                // On the logarithmic sheets the cycle colours have no effect; the colour mode
                // alone decides.
                for (const auto& circle : circles) EXPECT_EQ(circle.pen.color, s.colour == 1 ? kRed : kBlack);
            } else {
                // Black until the first "XWE" reading; then colour 1 or black.
                ASSERT_EQ(circles.size(), 12u);
                // Twelve circles are three cycles of four readings. An "XWE" reading moves on to
                // the next colour before its own circle is drawn, so circle 3 already has colour 1
                // and circle 11, the third such reading, has colour 3.
                EXPECT_EQ(circles[2].pen.color, kBlack);
                EXPECT_EQ(circles[3].pen.color,
                          s.cycles == 1 ? platform::draw::CyclePaletteColour(1) : kBlack);
                EXPECT_EQ(circles[11].pen.color,
                          s.cycles == 1 ? platform::draw::CyclePaletteColour(3) : kBlack);
            }
        }
    }
    EXPECT_EQ(pumps, 4);  // the time–displacement sheet, once per print
}

TEST_F(CurveSheetTest, OnA4ACurvePointTwoLogDecadesAndTheTickDigitClasses) {
    // The time–displacement point at 30 minutes and 12.5 mm, upwards.
    boxes.setText(5, u"100"_s);
    boxes.setText(11, u"100"_s);
    point(u"SJM"_s, 0, 12.5, 30);
    RecordingPrinter st;
    ASSERT_EQ(print(STPrint, st), SheetPrint::Sent);
    ASSERT_EQ(st.circles().size(), 1u);
    // 30 of 100 minutes lie 30 × 128.204 to the right of 400. The displacement rises from the
    // bottom edge: 9324.8 − 12.5 × 91.248 = 8184.2.
    EXPECT_NEAR(st.circles()[0].x1, 4246.12, 1e-6);
    EXPECT_NEAR(st.circles()[0].y1, 8184.2, 1e-6);
    // The first point is a dot; the horizontal grid rises from the bottom
    // edge with 0 labelled 50 above it.
    EXPECT_EQ(st.lines().back().x1, st.lines().back().x2);
    ExpectAt(TextStarting(st, u" 0 "_s), 340, 30);
    // Both axes carry a " 0 ", and the lookup above is expected to meet the X axis's first; the
    // other is therefore searched for by its place as well, 9274.8 down.
    bool zeroAtBottom = false;
    for (const auto& t : st.texts())
        zeroAtBottom |= t.text == u" 0 "_s && std::fabs(t.y1 - (200 + 9124.8 - 50)) < 1e-6 && t.x1 == 210;
    EXPECT_TRUE(zeroAtBottom);

    // The log–log design boxes: two decades each way.
    RecordingPrinter loglog;
    ASSERT_EQ(print(LogLogPrint, loglog), SheetPrint::Sent);
    std::vector<double> xs;
    for (const auto& l : Vertical(loglog)) xs.push_back(l.x1);
    // A decade has lines at 1 to 9 times its start, so two decades give 18 and the closing edge is
    // the 19th. Indexes 0, 9 and 18 are the decade bounds.
    ASSERT_EQ(xs.size(), 19u);
    EXPECT_NEAR(xs[0], 400, 1e-6);
    EXPECT_NEAR(xs[9], 6810.2, 1e-6);
    EXPECT_NEAR(xs[18], 13220.4, 1e-6);
    std::vector<double> ys;
    for (const auto& l : Horizontal(loglog)) ys.push_back(l.y1);
    ASSERT_EQ(ys.size(), 19u);
    EXPECT_NEAR(ys[9], 4762.4, 1e-6);
    EXPECT_NEAR(ys[18], 9324.8, 1e-6);
    ExpectAt(loglog.findText(u" 10 "_s), 6710.2, 30);

    // The tick texts and their digit classes.
    boxes.setText(7, u"1000"_s);
    boxes.setText(8, u"500"_s);
    boxes.setText(9, u"2"_s);
    boxes.setText(10, u"0.5"_s);
    RecordingPrinter ps;
    ASSERT_EQ(print(PSPrint, ps), SheetPrint::Sent);
    // Labels start left of their grid line by an amount that grows with the digits: 60 for 0, 100
    // for 10, 180 for 500 and 240 for 1000.
    ExpectAt(ps.findText(u" 500 "_s), 6630.2, 30);
    ExpectAt(ps.findText(u" 1000 "_s), 12980.4, 30);
    // 0.5 of 2 is a quarter of the height down, at 2481.2, and the label stands 50 above that. Its
    // text has no leading zero.
    ExpectAt(ps.findText(u" .5 "_s), 210, 2431.2);
}

TEST_F(CurveSheetTest, OnA4TheTimeLoadAndReactionSheetsAtTheirDesignBoxes) {
    // Every axis of 100 by 10: 128.204 twips a unit across, 91.248 up.
    point(u"SJM"_s, 50, 0, 30, 0, 25);
    RecordingPrinter pt;
    ASSERT_EQ(print(PTPrint, pt), SheetPrint::Sent);
    ASSERT_EQ(pt.circles().size(), 1u);
    // Load grows upwards on this sheet: 9324.8 − 50 × 91.248 = 4762.4.
    ExpectAt(&pt.circles()[0], 4246.12, 4762.4);
    std::vector<DrawCall> fifty;
    for (const auto& t : pt.texts())
        if (t.text == u" 50 "_s) fifty.push_back(t);
    ASSERT_EQ(fifty.size(), 2u);
    ExpectAt(&fifty[0], 6710.2, 30);   // 50 minutes
    ExpectAt(&fifty[1], 130, 4712.4);  // 50 kN

    RecordingPrinter back;
    ASSERT_EQ(print(BackSPrint, back), SheetPrint::Sent);
    ASSERT_EQ(back.circles().size(), 1u);
    // Here load runs across and settlement goes down from the top edge: 200 + 25 × 91.248 =
    // 2481.2.
    ExpectAt(&back.circles()[0], 6810.2, 2481.2);
    ExpectAt(back.findText(u" 50 "_s), 6810.2 - 100, 30);
}

TEST_F(CurveSheetTest, CreepSheetStagesLabelsAndCoefficient) {
    for (int box : {17, 18, 19, 20}) boxes.setText(box, QString());
    boxes.setText(17, u"100"_s);
    boxes.setText(18, u"1"_s);
    boxes.setText(19, u"10"_s);
    boxes.setText(20, u"1"_s);
    state.record.analysis.CreepCoefficient.store(u"   1.234"_s);
    switches.creepCoefficient = 1;
    state.print.PrintColourMode = 1;
    point(u"SJS"_s, 100, 5);
    point(u"SJM"_s, 100, 6, 0, 0);  // no place on the time axis: left out
    point(u"SJM"_s, 100, 6, 0, 10);
    point(u"SJE"_s, 100, 7, 0, 100);
    RecordingPrinter job;
    ASSERT_EQ(print(LogPrint, job), SheetPrint::Sent);
    const auto circles = job.circles();
    // Four readings give two circles, since the start reading and the one with a hold time of 0
    // are not drawn. Hold times of 10 and 100 lie at the ends of the first and second decade.
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0].x1, 6810.2, 1e-6);
    // The height counts from the start reading: 6 − 5 = 1 of a range of 10, so a tenth of 9124.8
    // below 200.
    EXPECT_NEAR(circles[0].y1, 1112.48, 1e-6);
    EXPECT_NEAR(circles[1].x1, 13220.4, 1e-6);
    // The stage starts at its first placed reading and goes on from there.
    const auto blue = job.recording().linesIn(kBlue);
    // Two strokes for two readings: first a dot, whose ends share one x, then the segment from the
    // first reading to the next.
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_EQ(blue[0].x1, blue[0].x2);
    EXPECT_NEAR(blue[1].x1, 6810.2, 1e-6);
    // The load label goes with the stage's last reading, 150 to its right and 80 above it: 13220.4
    // + 150 and 2024.96 − 80.
    ExpectAt(job.findText(u"100kN"_s), 13370.4, 1944.96);
    ExpectAt(job.findText(u"0.0"_s), 100, 200 - 50);
    const DrawCall* coefficient = job.findText(u"クリープ係数： 1.234"_s);
    ExpectAt(coefficient, 11020.4, 8724.8);
    ASSERT_NE(coefficient, nullptr);
    EXPECT_EQ(coefficient->font.points, 9);
    // 5 lies log10 5 of the decade of 6410.2 right of 400, its label 60 left.
    ExpectAt(job.findText(u" 5 "_s), 400 + 6410.2 * std::log10(5.0) - 60, 30);
}

TEST_F(CurveSheetTest, ScalesWithoutAGridStillEndTheJob) {
    point(u"SJE"_s, 10, 1);
    point(u"SJE"_s, 20, 2);
    // Ways in which an axis can lack usable steps: an interval that is zero, empty or no number, a
    // maximum of 0, 100000 steps, and a quotient of 1e600, which overflows a double. That axis
    // loses its grid, but the rest of the sheet must still be drawn.
    struct Case {
        const char* xMax;
        const char* xInterval;
    } cases[] = {{"100", "0"}, {"100", ""},      {"100", "abc"},
                 {"0", "10"},  {"100", "0.001"}, {"1e300", "1e-300"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xInterval);
        boxes.setText(7, QString::fromLatin1(c.xMax));
        boxes.setText(8, QString::fromLatin1(c.xInterval));
        RecordingPrinter job;
        ASSERT_EQ(print(PSPrint, job), SheetPrint::Sent);
        EXPECT_TRUE(Vertical(job).empty());
        EXPECT_FALSE(Horizontal(job).empty());
        EXPECT_NE(job.findText(u"荷重(kN)"_s), nullptr);
        EXPECT_EQ(job.marks().back(), u"EndDoc"_s);
        // A maximum of 0 or an overflowing quotient could turn a position into infinity or NaN, so
        // the coordinates of each recorded call are checked.
        for (const auto& call : job.calls())
            for (double v : {call.x1, call.y1, call.x2, call.y2}) EXPECT_TRUE(std::isfinite(v));
        // The boxes are read, never written.
        EXPECT_EQ(boxes.text(8), QString::fromLatin1(c.xInterval));
    }
    // A log–log minimum of 0 gives that axis no grid and no marker.
    boxes.setText(2, u"0"_s);
    RecordingPrinter loglog;
    ASSERT_EQ(print(LogLogPrint, loglog), SheetPrint::Sent);
    // Zero has no logarithm, so a reading has no X position on this axis and no circle can be
    // placed.
    EXPECT_TRUE(Vertical(loglog).empty());
    EXPECT_TRUE(loglog.circles().empty());
    EXPECT_EQ(boxes.text(2), u"0"_s);
}

TEST_F(CurveSheetTest, APrinterThatRefusesThePaperOrTheOrientationGetsNothing) {
    point(u"SJE"_s, 10, 1);
    // Set-up asks for the paper first and the orientation second. A refused paper thus leaves the
    // abort as the only mark, while a refused orientation leaves the paper's mark before it.
    for (const SheetProcedure sheet : {PSPrint, STPrint, PTPrint, LogPrint, LogLogPrint, BackSPrint}) {
        RecordingPrinter noA4;
        noA4.refusedPapers = {platform::draw::kPaperA4};
        EXPECT_EQ(print(sheet, noA4), SheetPrint::SetUpFailed);
        EXPECT_EQ(noA4.marks(), QStringList{u"Abort"_s});
        EXPECT_TRUE(noA4.aborted());
        EXPECT_FALSE(noA4.ended());
        RecordingPrinter upright;
        upright.refuseOrientation = true;
        EXPECT_EQ(print(sheet, upright), SheetPrint::SetUpFailed);
        EXPECT_EQ(upright.marks(), (QStringList{u"Paper 9"_s, u"Abort"_s}));
        EXPECT_FALSE(result.analysis);
    }
    // A successful time–displacement print pumps once; a failed set-up must return before that
    // point.
    EXPECT_EQ(pumps, 0);
}

}  // namespace
}  // namespace printing

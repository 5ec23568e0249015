// The single-curve graph sheets on the recording printer: the frame on A4
// and A3 against its worked examples, each sheet's title, captions, pens and
// colours under the print settings, the scales that give no grid, the
// readings without a place on a logarithmic axis, and a printer that refuses
// the paper or the orientation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/draw/recording_printer.h"
#include "printing/graph_sheets.h"
#include "printing/print_dispatch.h"

namespace printing {
namespace {

using namespace Qt::StringLiterals;
using graphs::MemoryScaleBoxes;
using platform::draw::DrawCall;
using platform::draw::LineStyle;
using platform::draw::RecordingPrinter;

using platform::draw::kBlack;
using platform::draw::kBlue;
using platform::draw::kGrey;
using platform::draw::kRed;

// Prints the single-curve sheets onto a recording printer and checks the calls it collected. A
// test fills the record through point(), sets the scale texts in boxes, then hands a sheet
// procedure to print(), which bundles state, boxes, switches and a counting callback into the
// procedure's inputs. The fixture's state outlives each print, so points and box texts pile up
// within a test, while each print gets a fresh printer. Positions are in twips with y growing
// downwards, and the plot area starts at (400, 200). The last test needs no fixture: it checks
// which procedure a graph number selects.
class GraphSheetTest : public ::testing::Test {
protected:
    record::AppState state;
    MemoryScaleBoxes boxes;
    graphs::CanvasSwitches switches;
    // Counts the calls of the callback that print() passes in. Nothing resets it, so a test sees
    // the sum over its prints.
    int pumps = 0;

    GraphSheetTest() {
        auto& print = state.print;
        print.PrintColourMode = 0;
        print.PrintCycleColours = 0;
        print.PrintValueLineWidth = 1;
        print.PrintScaleLineWidth = 1;
        print.PrintPaperSize = platform::draw::kPaperA4;
        state.record.plan.LoadUnitText.store(u"kN  "_s);
        // The blanks around the number are deliberate: the expected titles end in "No.3" with
        // nothing after it, so a sheet that printed the stored text untrimmed would fail.
        state.record.conditions.AnchorHoleNo.store(u"  No.3 "_s);
    }

    // Appends one reading. The stage arrays count from 0 but the averages from 1, so the first
    // call writes PointKind[0] and HeadAverage[0][1]. Keep this shift, or the displacements slide
    // onto the neighbouring reading.
    void point(const QString& kind, double load, double head, double time = 0, double hold = 0,
               double reaction = 0) {
        auto& stages = state.record.stages;
        const auto p = std::size_t(stages.PointCount++);
        stages.PointKind[p].store(kind);
        stages.PointLoad[p].store(QString::number(load));
        stages.PointElapsedTime[p].store(QString::number(time));
        stages.PointHoldTime[p].store(QString::number(hold));
        state.averages.HeadAverage[0][p + 1].store(QString::number(head));
        state.averages.ReactionAverage[0][p + 1].store(QString::number(reaction));
    }

    SheetPrint print(SheetProcedure sheet, RecordingPrinter& printer) {
        const GraphSheetInputs inputs{state, boxes, switches, [this] { ++pumps; }};
        return sheet(printer, inputs);
    }

    // The grid lines: across the plot area from its top or its left edge.
    static std::vector<DrawCall> Vertical(const RecordingPrinter& printer) {
        // The edge is compared exactly, since 200 is the plot area's top. The y2 > 200 condition
        // drops zero-length lines, which is how a curve's first point is drawn.
        std::vector<DrawCall> lines;
        for (const auto& l : printer.lines())
            if (l.x1 == l.x2 && l.y1 == 200 && l.y2 > 200) lines.push_back(l);
        return lines;
    }
    static std::vector<DrawCall> Horizontal(const RecordingPrinter& printer) {
        std::vector<DrawCall> lines;
        for (const auto& l : printer.lines())
            if (l.y1 == l.y2 && l.x1 == 400 && l.x2 > 400) lines.push_back(l);
        return lines;
    }
    // Returns the first match in drawing order, or null. The pointer leads into the printer's
    // recording, so use it only while that printer lives.
    static const DrawCall* TextStarting(const RecordingPrinter& printer, const QString& prefix) {
        for (const auto& t : printer.recording().calls())
            if (t.kind == DrawCall::Kind::Text && t.text.startsWith(prefix)) return &t;
        return nullptr;
    }
};

// The ASSERT leaves this helper only, not the test that called it. A caller that goes on to use
// the pointer needs a null check of its own.
void ExpectAt(const DrawCall* call, double x, double y) {
    ASSERT_NE(call, nullptr);
    EXPECT_NEAR(call->x1, x, 1e-6) << call->text.toStdString();
    EXPECT_NEAR(call->y1, y, 1e-6) << call->text.toStdString();
}

TEST_F(GraphSheetTest, EverySheetOnEveryPaperAndSetting) {
    struct Sheet {
        const char* name;
        SheetProcedure procedure;
        const char16_t* title;
        // The title's place from W and H.
        double (*titleX)(double w);
        double (*titleY)(double h);
        const char16_t* xCaption;
        // The value serves twice: as the y of the X caption and as the x of the Y caption, because
        // both stand equally far outside the plot area.
        double captionY;  // the X caption's y (its x is W/2 − W/35, the log–log sheet W/2)
        const char16_t* firstYItem;
        int yItems;
        bool logarithmic;
    };
    const Sheet sheets[] = {
        {"PSPrint", PSPrint, u"荷重－変位量曲線  　No.3", [](double w) { return w - 4500; },
         [](double h) { return h - h / 25; }, u"荷重(kN)", -200, u" 変", 4, false},
        {"STPrint", STPrint, u"時間 - 変位量曲線　　　　　No.3", [](double w) { return w / 10; },
         [](double h) { return h / 20; }, u"経過時間(分)", -200, u" 変", 4, false},
        {"PTPrint", PTPrint, u"時間－荷重曲線　　　　　No.3", [](double w) { return w / 10; },
         [](double h) { return h / 20; }, u"経過時間(分)", -200, u" 荷", 3, false},
        {"LogPrint", LogPrint, u"Logt - クリープ曲線　　　No.3", [](double w) { return w / 10; },
         [](double h) { return h - h / 25; }, u"保持時間(分後)", -300, u" 変", 4, true},
        {"LogLogPrint", LogLogPrint, u"LogP - LogS 曲線　　　No.3", [](double w) { return w / 10; },
         [](double h) { return h - h / 25; }, u"荷重(kN)", -300, u" 変", 3, true},
        {"BackSPrint", BackSPrint, u"荷重－反力沈下量曲線　　No.3", [](double w) { return w - w / 3; },
         [](double h) { return h / 20; }, u"荷重(kN)", -200, u" 沈", 4, false},
    };
    struct Settings {
        int paper;
        int colour, cycles, value, scale;
        double w, h, left, top;  // the plot area and the origin the paper gives
    };
    // The origin follows from the paper and the plot area: for A4, left is -(16838 - 12820.4 * 12
    // / 11) / 2 = -1426.05 and top is -(11906 - 9124.8) / 2 = -1390.6. The rows also mix the two
    // colour switches, so that cycle colours are tried with and without the colour mode.
    const Settings settings[] = {
        {9, 0, 0, 1, 1, 12820.4, 9124.8, -1426.05, -1390.6},
        {9, 1, 1, 4, 2, 12820.4, 9124.8, -1426.05, -1390.6},
        {8, 1, 0, 2, 3, 18398.8, 13070.4, -(23811 - 18398.8 * 12 / 11) / 2, -(16838 - 13070.4) / 2},
        {8, 0, 1, 3, 4, 18398.8, 13070.4, -(23811 - 18398.8 * 12 / 11) / 2, -(16838 - 13070.4) / 2},
    };
    // Three cycles of a multi-cycle plan with virgin stages.
    for (int c = 0; c < 3; ++c) {
        const double peak = 100 * (c + 1);
        // Each cycle gives four readings, twelve in all, with "XWE" at indexes 3, 7 and 11. Only
        // the middle two have a hold time above 0, so the others have no place on the creep
        // sheet's logarithmic axis.
        point(u"SJS"_s, 50, 1 + c, 10 * c, 0, 0.1);
        point(u"SJM"_s, peak, 2 + c, 10 * c + 1, 1, 0.2);
        point(u"SJE"_s, peak, 3 + c, 10 * c + 5, 5, 0.3);
        point(u"XWE"_s, 50, 1 + c, 10 * c + 8, 0, 0.1);
    }
    for (const Settings& s : settings) {
        for (const Sheet& sheet : sheets) {
            SCOPED_TRACE(sheet.name);
            SCOPED_TRACE(s.paper);
            SCOPED_TRACE(s.colour * 1000 + s.cycles * 100 + s.value * 10 + s.scale);
            auto& print = state.print;
            print.PrintPaperSize = s.paper;
            print.PrintColourMode = std::int16_t(s.colour);
            print.PrintCycleColours = std::int16_t(s.cycles);
            print.PrintValueLineWidth = std::int16_t(s.value);
            print.PrintScaleLineWidth = std::int16_t(s.scale);
            RecordingPrinter printer;
            ASSERT_EQ(this->print(sheet.procedure, printer), SheetPrint::Sent);
            // The order matters: paper first, then orientation, and a single EndDoc closing the
            // job.
            EXPECT_EQ(printer.marks(),
                      (QStringList{u"Paper %1"_s.arg(s.paper), u"Orientation Landscape"_s, u"EndDoc"_s}));
            EXPECT_NEAR(printer.page().originLeft(), s.left, 0.01);
            EXPECT_NEAR(printer.page().originTop(), s.top, 1e-6);

            ExpectAt(printer.findText(QString::fromUtf16(sheet.title)), sheet.titleX(s.w), sheet.titleY(s.h));
            EXPECT_EQ(printer.findText(QString::fromUtf16(sheet.title))->font.points, 12);
            const double captionX = sheet.procedure == LogLogPrint ? s.w / 2 : s.w / 2 - s.w / 35;
            ExpectAt(printer.findText(QString::fromUtf16(sheet.xCaption)), captionX, sheet.captionY);
            ExpectAt(printer.findText(QString::fromUtf16(sheet.firstYItem)), sheet.captionY, s.h / 2 - 200);
            // The Y caption is stacked downwards in steps of 200 and ends with its unit. With four
            // items on A4 the first stands at 4562.4 - 200 = 4362.4 and the unit at 4962.4. Of the
            // two three-item sheets only the linear one has load on this axis, hence "(kN)".
            const DrawCall* unit =
                printer.findText(sheet.yItems == 3 && !sheet.logarithmic ? u"(kN)"_s : u"(㎜)"_s);
            ExpectAt(unit, sheet.captionY, s.h / 2 - 200 + 200 * (sheet.yItems - 1));
            for (const auto& t : printer.texts()) {
                EXPECT_EQ(t.font.name, u"標準明朝"_s);
                EXPECT_EQ(t.pen.color, platform::draw::kBlack) << t.text.toStdString();
            }

            // The grids: dotted, in grey or black, at the scale-line width.
            const auto vertical = Vertical(printer);
            ASSERT_FALSE(vertical.empty());
            // The colour mode turns the grid grey. It does not touch the cycle colours, which the
            // checks on the circles below tie to PrintCycleColours alone.
            const auto gridColour = s.colour == 1 ? kGrey : platform::draw::kBlack;
            for (const auto& l : vertical) {
                EXPECT_EQ(l.pen, (platform::draw::Pen{gridColour, LineStyle::Dot, s.scale}));
                EXPECT_NEAR(l.y1, 200, 1e-6);
                EXPECT_NEAR(l.y2, 200 + s.h, 1e-6);
            }
            EXPECT_NEAR(vertical.front().x1, 400, 1e-6);
            for (const auto& l : Horizontal(printer)) {
                EXPECT_EQ(l.pen.color, gridColour);
                EXPECT_EQ(l.pen.style, LineStyle::Dot);
                EXPECT_NEAR(l.x1, 400, 1e-6);
                EXPECT_NEAR(l.x2, 400 + s.w, 1e-6);
            }

            // The curve's circles: solid at the value-line width.
            const auto circles = printer.circles();
            ASSERT_FALSE(circles.empty());
            for (const auto& circle : circles) {
                EXPECT_EQ(circle.radius, 30);
                EXPECT_EQ(circle.pen.style, LineStyle::Solid);
                EXPECT_EQ(circle.pen.width, s.value);
            }
            if (sheet.logarithmic) {
                // On the logarithmic sheets the circles follow the colour mode and ignore the
                // cycle setting. Their number is not fixed here, since readings without a
                // logarithm are left out.
                for (const auto& circle : circles) EXPECT_EQ(circle.pen.color, s.colour == 1 ? kRed : kBlack);
            } else {
                // Black until the first "XWE" reading; then colour 1 or black.
                ASSERT_EQ(circles.size(), 12u);
                // Index 2 is the last reading before the first "XWE" and index 3 is that reading
                // itself, so the pair pins the exact point of change. Index 11 is the third "XWE"
                // and has moved on to colour 3.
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

TEST_F(GraphSheetTest, WorkedExamplesOfTheA4Sheet) {
    // The time–displacement point at 30 minutes and 12.5 mm, upwards.
    boxes.setText(5, u"100"_s);
    boxes.setText(11, u"100"_s);
    point(u"SJM"_s, 0, 12.5, 30);
    RecordingPrinter st;
    ASSERT_EQ(print(STPrint, st), SheetPrint::Sent);
    ASSERT_EQ(st.circles().size(), 1u);
    // Both axes end at 100, so x = 400 + 12820.4 * 30 / 100 = 4246.12. Displacement is measured up
    // from the bottom edge: y = 200 + 9124.8 * (1 - 12.5 / 100) = 8184.2.
    EXPECT_NEAR(st.circles()[0].x1, 4246.12, 1e-6);
    EXPECT_NEAR(st.circles()[0].y1, 8184.2, 1e-6);
    // The first point is a dot; the horizontal grid rises from the bottom
    // edge with 0 labelled 50 above it.
    EXPECT_EQ(st.lines().back().x1, st.lines().back().x2);
    ExpectAt(TextStarting(st, u" 0 "_s), 400 - 60, 30);
    // Both axes print " 0 ", and the lookup by text stops at the load or time axis's label. The
    // displacement label is therefore found by its place, x 210 and y 9274.8.
    bool zeroAtBottom = false;
    for (const auto& t : st.texts())
        zeroAtBottom |= t.text == u" 0 "_s && std::fabs(t.y1 - (200 + 9124.8 - 50)) < 1e-6 && t.x1 == 210;
    EXPECT_TRUE(zeroAtBottom);

    // The log–log design boxes: two decades each way.
    RecordingPrinter loglog;
    ASSERT_EQ(print(LogLogPrint, loglog), SheetPrint::Sent);
    std::vector<double> xs;
    for (const auto& l : Vertical(loglog)) xs.push_back(l.x1);
    // Two decades give nine lines each plus the closing one: 2 * 9 + 1 = 19. Index 9 opens the
    // second decade and so lies halfway, at 400 + 12820.4 / 2 = 6810.2.
    ASSERT_EQ(xs.size(), 19u);
    EXPECT_NEAR(xs[0], 400, 1e-6);
    EXPECT_NEAR(xs[9], 6810.2, 1e-6);
    EXPECT_NEAR(xs[18], 13220.4, 1e-6);
    std::vector<double> ys;
    for (const auto& l : Horizontal(loglog)) ys.push_back(l.y1);
    ASSERT_EQ(ys.size(), 19u);
    EXPECT_NEAR(ys[9], 4762.4, 1e-6);
    EXPECT_NEAR(ys[18], 9324.8, 1e-6);
    ExpectAt(loglog.findText(u" 10 "_s), 6810.2 - 100, 30);

    // The tick texts and their digit classes.
    boxes.setText(7, u"1000"_s);
    boxes.setText(8, u"500"_s);
    boxes.setText(9, u"2"_s);
    boxes.setText(10, u"0.5"_s);
    RecordingPrinter ps;
    ASSERT_EQ(print(PSPrint, ps), SheetPrint::Sent);
    // A label moves left with its digits so that it stays under its line: 180 for three digits,
    // 240 for four. The load axis runs to 1000 in steps of 500, which puts " 500 " at 6630.2.
    ExpectAt(ps.findText(u" 500 "_s), 400 + 12820.4 / 2 - 180, 30);
    ExpectAt(ps.findText(u" 1000 "_s), 400 + 12820.4 - 240, 30);
    // A fraction is printed without its leading zero. On this sheet displacement grows downwards,
    // so 0.5 of 2 lies a quarter of the height below the top, at 200 + 2281.2 - 50 = 2431.2.
    ExpectAt(ps.findText(u" .5 "_s), 210, 200 + 9124.8 / 4 - 50);
}

TEST_F(GraphSheetTest, CreepSheetStagesLabelsAndCoefficient) {
    for (int box : {17, 18, 19, 20}) boxes.setText(box, QString());
    // These texts make a time axis from 1 to 100, two decades, and a displacement axis to 10 in
    // steps of 1. A hold time of 10 therefore falls at half the width and 100 at the right edge.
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
    RecordingPrinter printer;
    ASSERT_EQ(print(LogPrint, printer), SheetPrint::Sent);
    const double w = 12820.4, h = 9124.8;
    const auto circles = printer.circles();
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0].x1, 400 + w / 2, 1e-6);
    // Displacement counts from the stage's "SJS" reading: 6 - 5 = 1, a tenth of the axis. The last
    // reading gives 7 - 5 = 2, which is also the height the "100kN" label takes, less 80.
    EXPECT_NEAR(circles[0].y1, 200 + h / 10, 1e-6);
    EXPECT_NEAR(circles[1].x1, 400 + w, 1e-6);
    // The stage starts at its first placed reading and goes on from there.
    const auto blue = printer.recording().linesIn(kBlue);
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_EQ(blue[0].x1, blue[0].x2);
    EXPECT_NEAR(blue[1].x1, 400 + w / 2, 1e-6);
    ExpectAt(printer.findText(u"100kN"_s), 400 + w + 150, 200 + 2 * h / 10 - 80);
    ExpectAt(printer.findText(u"0.0"_s), 100, 200 - 50);
    const DrawCall* coefficient = printer.findText(u"クリープ係数： 1.234"_s);
    ExpectAt(coefficient, w - 1800, h - 400);
    // ExpectAt cannot stop this test on a missing text, so the pointer is checked again before its
    // font is read.
    ASSERT_NE(coefficient, nullptr);
    EXPECT_EQ(coefficient->font.points, 9);
    // Within a decade the place follows the logarithm: log10(5) is about 0.699 of the half width
    // 6410.2, so the label starts near 4820.5.
    ExpectAt(printer.findText(u" 5 "_s), 400 + w / 2 * std::log10(5.0) - 60, 30);
}

TEST_F(GraphSheetTest, ScalesWithoutAGridStillEndTheJob) {
    point(u"SJE"_s, 10, 1);
    point(u"SJE"_s, 20, 2);
    // The cases cover a zero, empty and non-numeric interval, a zero maximum, an interval that
    // would ask for 100000 lines, and a quotient beyond the range of a double. Each must drop only
    // the load grid; the displacement grid, the captions and EndDoc remain.
    struct Case {
        const char* xMax;
        const char* xInterval;
    } cases[] = {{"100", "0"}, {"100", ""},      {"100", "abc"},
                 {"0", "10"},  {"100", "0.001"}, {"1e300", "1e-300"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xInterval);
        boxes.setText(7, QString::fromLatin1(c.xMax));
        boxes.setText(8, QString::fromLatin1(c.xInterval));
        RecordingPrinter printer;
        ASSERT_EQ(print(PSPrint, printer), SheetPrint::Sent);
        EXPECT_TRUE(Vertical(printer).empty());
        EXPECT_FALSE(Horizontal(printer).empty());
        EXPECT_NE(printer.findText(u"荷重(kN)"_s), nullptr);
        EXPECT_EQ(printer.marks().back(), u"EndDoc"_s);
        // A zero or huge maximum could turn the curve's scaling into infinity or NaN, so the
        // coordinates of the recorded calls are checked too, not just the grid.
        for (const auto& call : printer.calls())
            for (double v : {call.x1, call.y1, call.x2, call.y2}) EXPECT_TRUE(std::isfinite(v));
        // The boxes are read, never written.
        EXPECT_EQ(boxes.text(8), QString::fromLatin1(c.xInterval));
    }
    // A log–log minimum of 0 gives that axis no grid and no marker.
    boxes.setText(2, u"0"_s);
    RecordingPrinter loglog;
    ASSERT_EQ(print(LogLogPrint, loglog), SheetPrint::Sent);
    EXPECT_TRUE(Vertical(loglog).empty());
    EXPECT_TRUE(loglog.circles().empty());
    EXPECT_EQ(boxes.text(2), u"0"_s);
}

TEST_F(GraphSheetTest, APrinterThatRefusesThePaperOrTheOrientationGetsNothing) {
    point(u"SJE"_s, 10, 1);
    for (const SheetProcedure sheet : {PSPrint, STPrint, PTPrint, LogPrint, LogLogPrint, BackSPrint}) {
        RecordingPrinter noA4;
        noA4.refusedPapers = {platform::draw::kPaperA4};
        EXPECT_EQ(print(sheet, noA4), SheetPrint::SetUpFailed);
        // A refused paper leaves no Paper mark, and a refused orientation leaves the paper set
        // before it. Either way Abort ends the job in place of EndDoc.
        EXPECT_EQ(noA4.marks(), QStringList{u"Abort"_s});
        EXPECT_TRUE(noA4.aborted());
        EXPECT_FALSE(noA4.ended());
        RecordingPrinter upright;
        upright.refuseOrientation = true;
        EXPECT_EQ(print(sheet, upright), SheetPrint::SetUpFailed);
        EXPECT_EQ(upright.marks(), (QStringList{u"Paper 9"_s, u"Abort"_s}));
    }
    // Even the time–displacement sheet, which calls back once in a successful print, must give up
    // before it gets that far.
    EXPECT_EQ(pumps, 0);
}

TEST(PrintDispatch, EveryKindHasItsSheetOrIsRefused) {
    EXPECT_EQ(SheetProcedureOf(0, 0), &PSPrint);
    EXPECT_EQ(SheetProcedureOf(1, 1), &STPrint);
    EXPECT_EQ(SheetProcedureOf(3, 0), &LogPrint);
    EXPECT_EQ(SheetProcedureOf(4, 0), &LogLogPrint);
    EXPECT_EQ(SheetProcedureOf(6, 0), &PTPrint);
    EXPECT_EQ(SheetProcedureOf(7, 0), &BackSPrint);
    // A number outside the known range yields null, so a caller has to test the result before
    // calling it.
    EXPECT_EQ(SheetProcedureOf(-1, 0), nullptr);
    EXPECT_EQ(SheetProcedureOf(8, 0), nullptr);
}

}  // namespace
}  // namespace printing

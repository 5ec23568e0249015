// The graph sheets printed on the recording printer from a record built in
// the test, with the scale boxes in memory: the record's points, the print
// call with what the sheet computed, and the recorded calls by colour,
// text and direction.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "graphs/graph_frame.h"
#include "graphs/graph_scales.h"
#include "platform/draw/recording_printer.h"
#include "printing/analysis_sheets.h"
#include "printing/curve_sheets.h"
#include "record/test_record.h"
#include "tests/graphs/renderer_fixture.h"

namespace printing::testing {

using namespace Qt::StringLiterals;
using platform::draw::ColorValue;
using platform::draw::DrawCall;
using platform::draw::RecordingPrinter;

using platform::draw::kBlack;
using platform::draw::kBlue;
using platform::draw::kGrey;
using platform::draw::kMediumGreen;
using platform::draw::kRed;
constexpr ColorValue kTheoryColour = platform::draw::kLightBlue;
constexpr ColorValue kMarkColour = platform::draw::kBrightPurple;

class SheetTest : public ::testing::Test {
protected:
    record::AppState state;
    graphs::MemoryScaleBoxes boxes;
    std::unique_ptr<RecordingPrinter> printer = std::make_unique<RecordingPrinter>();
    graphs::CanvasSwitches switches;
    int pumps = 0;
    std::function<void()> pump = [this] { ++pumps; };
    // What the last print returned.
    SheetResult result;

    // Monochrome, one colour, widths 1, A4.
    SheetTest() {
        state.print.PrintPaperSize = platform::draw::kPaperA4;
        state.print.PrintValueLineWidth = 1;
        state.print.PrintScaleLineWidth = 1;
    }
    // Prints the sheet from the record, the boxes and the switches, on the
    // fixture's printer or the one given.
    SheetPrint run(SheetProcedure sheet) { return run(sheet, *printer); }
    SheetPrint run(SheetProcedure sheet, RecordingPrinter& on) {
        const GraphSheetInputs inputs{state, boxes, switches, pump};
        result = sheet(on, inputs);
        return result.print;
    }
    // What the last print computed.
    const SheetAnalysis& analysis() const {
        if (!result.analysis) ADD_FAILURE() << "the sheet computed no analysis";
        static const SheetAnalysis none;
        return result.analysis ? *result.analysis : none;
    }

    record::TestRecord& record() { return state.record; }
    // A new job for the next print.
    void newJob() { printer = std::make_unique<RecordingPrinter>(); }
    void setBox(int box, const QString& text) { boxes.setText(box, text); }
    void colour() { state.print.PrintColourMode = 1; }

    // A measurement point with its kind, load, head average, elapsed time,
    // holding time and reaction average.
    void point(const QString& kind, double load, double head, double elapsed = 0, double hold = 0,
               double reaction = 0) {
        auto& stages = record().stages;
        const auto p = std::size_t(stages.PointCount++);
        stages.PointKind[p].store(kind);
        stages.PointLoad[p].store(QString::number(load));
        stages.PointElapsedTime[p].store(QString::number(elapsed));
        stages.PointHoldTime[p].store(QString::number(hold));
        state.averages.HeadAverage[0][p + 1].store(QString::number(head));
        state.averages.ReactionAverage[0][p + 1].store(QString::number(reaction));
    }
    // A load cycle from 30 to its peak and back.
    void cycle(double peakLoad, double peak, double residual) {
        point(u"SJS"_s, 30, 0);
        point(u"SJE"_s, peakLoad, peak);
        point(u"XWE"_s, 30, residual);
    }
    // To 30, Tt 300, δet 12.3, δet″ 14, δet′ 9, TR 60 and TS as given.
    void theory(float ts) { graphs::testing::SetTheoreticalValues(record(), ts); }
    // The straight part P1 100, S1 1, P2 300, S2 5 in kN with the first level
    // at 40 kN: the intercept 50 and the friction loss 10.
    void straightPart() {
        auto& r = record();
        r.plan.LevelLoads[0].store(u"40"_s);
        r.plan.LoadUnitText.store(u"kN"_s);
        r.conditions.ElasticModulus.store(u"200"_s);
        r.conditions.TendonArea.store(u"138.7"_s);
        r.conditions.TendonCount.store(u"4"_s);
        r.analysis.LinearPartStartLoad = 100;
        r.analysis.LinearPartStartDisplacement = 1;
        r.analysis.LinearPartEndLoad = 300;
        r.analysis.LinearPartEndDisplacement = 5;
        r.analysis.ShowCalculatedFreeLength = 1;
    }

    std::vector<DrawCall> linesIn(ColorValue colour) const { return printer->recording().linesIn(colour); }
    std::vector<DrawCall> circlesIn(ColorValue colour, double radius) const {
        std::vector<DrawCall> result;
        for (const auto& c : printer->circles())
            if (c.pen.color == colour && c.radius == radius) result.push_back(c);
        return result;
    }
    const DrawCall& text(const QString& t) const {
        const DrawCall* call = printer->findText(t);
        if (!call) ADD_FAILURE() << "no text " << t.toStdString();
        static const DrawCall none;
        return call ? *call : none;
    }
    bool hasText(const QString& t) const { return printer->findText(t) != nullptr; }
    bool hasTextStarting(const QString& prefix) const { return TextStarting(*printer, prefix) != nullptr; }
    // The texts with this text, in order.
    std::vector<DrawCall> textsNamed(const QString& t) const {
        std::vector<DrawCall> v;
        for (const auto& c : printer->texts())
            if (c.text == t) v.push_back(c);
        return v;
    }
    // The grid lines of one colour that stand upright, or lie flat.
    std::vector<DrawCall> upright(ColorValue colour) const {
        std::vector<DrawCall> v;
        for (const auto& l : linesIn(colour))
            if (l.x1 == l.x2 && l.y1 != l.y2 && l.pen.style == platform::draw::LineStyle::Dot) v.push_back(l);
        return v;
    }
    std::vector<DrawCall> flat(ColorValue colour) const {
        std::vector<DrawCall> v;
        for (const auto& l : linesIn(colour))
            if (l.y1 == l.y2 && l.x1 != l.x2 && l.pen.style == platform::draw::LineStyle::Dot) v.push_back(l);
        return v;
    }
    // The first text on that printer that starts so.
    static const DrawCall* TextStarting(const RecordingPrinter& on, const QString& prefix) {
        for (const auto& t : on.recording().calls())
            if (t.kind == DrawCall::Kind::Text && t.text.startsWith(prefix)) return &t;
        return nullptr;
    }
};

// Sheet positions to a thousandth of a twip.
inline void ExpectAt(const DrawCall& call, double x, double y) {
    graphs::testing::ExpectAt(call, x, y, 1e-3);
}
inline void ExpectLine(const DrawCall& call, double x1, double y1, double x2, double y2) {
    graphs::testing::ExpectLine(call, x1, y1, x2, y2, 1e-3);
}

}  // namespace printing::testing

// The four sheets on linear axes: load–displacement, time–displacement,
// time–load and reaction load–displacement.
#include "graphs/elastic_analysis.h"
#include "graphs/friction_loss.h"
#include "printing/curve_sheet_frame.h"
#include "printing/curve_sheets.h"
#include "printing/sheet_captions.h"

namespace printing {

namespace {

using graphs::GraphKind;
using platform::draw::Surface;

// What one linear sheet puts into the frame.
struct LinearSheet {
    // The same kind picks the scale boxes, the curve and the direction, so axes and curve cannot
    // come from different graphs.
    GraphKind kind;
    // Sets the scale-line width before each horizontal grid line itself and
    // lets events run once between grid and curve (the time–displacement
    // sheet).
    bool timeDisplacement = false;
    // Zero-terminated UTF-16 text, turned into a QString at each print. The trailing ideographic
    // spaces belong to the title as printed.
    const char16_t* title;
    // The title's place from the plot width and height.
    double (*titleX)(double w);
    // A function of the height rather than a fixed number, so that each sheet's title follows the
    // plot size the frame reports.
    double (*titleY)(double h);
    // Both caption functions receive the record, because some captions depend on it; those that do
    // not are wrapped below to fit this signature.
    QString (*xCaption)(const record::TestRecord& record);
    QStringList (*yItems)(const record::TestRecord& record);
};

// Fits the parameterless caption function to the yItems signature; the record is not used.
QStringList DisplacementItems(const record::TestRecord&) {
    return DisplacementCaptionItems();
}
QStringList SettlementItems(const record::TestRecord&) {
    return SettlementCaptionItems();
}
QString ElapsedTime(const record::TestRecord&) {
    return ElapsedTimeCaption();
}

// A fixed distance from the right edge, not a share of the width: a plot 12000 wide puts the title
// at 7500, and one narrower than 4500 gives a negative place.
double FromRight(double w) {
    return w - 4500;
}
double TenthOf(double v) {
    return v / 10;
}
// Leaves a 25th of the height free: a height of 10000 gives 9600.
double NearBottom(double h) {
    return h - h / 25;
}
double TwentiethOf(double v) {
    return v / 20;
}

// The path shared by the four public functions. PrintGraphSheet supplies the page and the sources
// and calls the lambda, which draws frame, curve, title and captions in that order from the
// sheet's table of choices.
SheetResult PrintLinearSheet(platform::draw::Printer& printer, const GraphSheetInputs& inputs,
                             const LinearSheet& sheet) {
    return PrintGraphSheet(printer, inputs, platform::draw::Orientation::Landscape,
                           [&](Surface& page, SheetSources& sources) -> std::optional<SheetAnalysis> {
                               // Comes first because its geometry places the curve, and its plot
                               // width and height place the title and captions.
                               const SheetPage frame = BeginCurveSheet(page, sources);
                               const auto& state = sources.state;
                               const graphs::ScaleSet scales =
                                   graphs::ReadScaleBoxes(sources.boxes, graphs::ScaleBoxesOf(sheet.kind));
                               graphs::DrawSingleCurveGraph(
                                   page, sheet.kind, state, scales, frame.geometry,
                                   CurveFrameStyle(SheetStyleOf(sources.settings), sheet.timeDisplacement),
                                   graphs::DirectionOfKind(sheet.kind, state), [&] {
                                       // Only the time–displacement sheet pumps, and only where
                                       // the caller supplied a pump; the empty function must not
                                       // be called.
                                       if (sheet.timeDisplacement && sources.pumpEvents) sources.pumpEvents();
                                   });
                               // The title and captions that follow start from black, whatever
                               // colour the curve drawing left.
                               page.setForeColor(platform::draw::kBlack);

                               const double w = frame.plotWidth;
                               const double h = frame.plotHeight;
                               PrintSheetTitle(page, sheet.titleX(w), sheet.titleY(h),
                                               QString::fromUtf16(sheet.title), state.record.conditions);
                               // With w = 7000 and h = 10000 the x caption goes to 3300, -200 and
                               // the y items to -200, 4800; the negative offsets put both outside
                               // the plot's origin.
                               PrintSheetCaptions(page, sheet.xCaption(state.record), w / 2 - w / 35, -200,
                                                  sheet.yItems(state.record), -200, h / 2 - 200);
                               // The linear sheets have no analysis to hand back.
                               return std::nullopt;
                           });
}

}  // namespace

SheetResult PSPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs) {
    // Built once and kept between prints. It holds only constants and function pointers, so
    // nothing of one test record can carry over into the next print.
    static const LinearSheet sheet{GraphKind::LoadDisplacement,
                                   false,
                                   u"荷重－変位量曲線  　",
                                   FromRight,
                                   NearBottom,
                                   LoadCaption,
                                   DisplacementItems};
    return PrintLinearSheet(printer, inputs, sheet);
}

SheetResult STPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs) {
    // The one sheet with the flag set: it changes both the frame style and the event handling
    // between grid and curve.
    static const LinearSheet sheet{GraphKind::TimeDisplacement,
                                   true,
                                   u"時間 - 変位量曲線　　　　　",
                                   TenthOf,
                                   TwentiethOf,
                                   ElapsedTime,
                                   DisplacementItems};
    return PrintLinearSheet(printer, inputs, sheet);
}

SheetResult PTPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs) {
    static const LinearSheet sheet{
        GraphKind::TimeLoad, false,           u"時間－荷重曲線　　　　　", TenthOf, TwentiethOf,
        ElapsedTime,         LoadCaptionItems};
    return PrintLinearSheet(printer, inputs, sheet);
}

SheetResult BackSPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs) {
    // The title starts at two thirds of the width, 6000 of 9000. The lambda must stay without
    // captures to convert to the plain function pointer.
    static const LinearSheet sheet{GraphKind::ReactionLoadDisplacement,
                                   false,
                                   u"荷重－反力沈下量曲線　　",
                                   [](double w) { return w - w / 3; },
                                   TwentiethOf,
                                   LoadCaption,
                                   SettlementItems};
    return PrintLinearSheet(printer, inputs, sheet);
}

}  // namespace printing

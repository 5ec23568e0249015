// The four sheets on linear axes: load–displacement, time–displacement,
// time–load and reaction load–displacement.
#include "graphs/elastic_analysis.h"
#include "graphs/friction_loss.h"
#include "printing/graph_sheets.h"

namespace printing {

namespace {

using graphs::GraphKind;
using platform::draw::Surface;

// What one linear sheet puts into the frame.
struct LinearSheet {
    GraphKind kind;
    // Sets the scale-line width before each horizontal grid line itself and
    // lets events run once between grid and curve (the time–displacement
    // sheet).
    bool timeDisplacement = false;
    const char16_t* title;
    // The title's place from the plot width and height.
    double (*titleX)(double w);
    double (*titleY)(double h);
    QString (*xCaption)(const record::AppState& state);
    QStringList (*yItems)(const record::AppState& state);
};

QStringList DisplacementItems(const record::AppState&) {
    return {QStringLiteral(" 変"), QStringLiteral(" 位"), QStringLiteral(" 量"), QStringLiteral("(㎜)")};
}

QString ElapsedTimeCaption(const record::AppState&) {
    return QStringLiteral("経過時間(分)");
}

double FromRight(double w) {
    return w - 4500;
}
double TenthOf(double v) {
    return v / 10;
}
double NearBottom(double h) {
    return h - h / 25;
}
double TwentiethOf(double v) {
    return v / 20;
}

SheetPrint PrintLinearSheet(platform::draw::Printer& printer, const GraphSheetInputs& in,
                            const LinearSheet& sheet) {
    platform::draw::PrintJobGuard job(printer);
    const auto frame = BeginGraphSheet(printer, in.settings());
    if (!frame) return SheetPrint::SetUpFailed;
    Surface& page = printer.page();
    const auto& state = in.state;

    const graphs::ScaleSet scales = graphs::ReadScaleBoxes(in.boxes, graphs::ScaleBoxesOf(sheet.kind));
    graphs::DrawSingleCurveGraph(page, sheet.kind, state, scales, frame->geometry,
                                 SheetStyle(in.settings(), sheet.timeDisplacement),
                                 graphs::DirectionOfKind(sheet.kind, state), [&] {
                                     if (sheet.timeDisplacement && in.pumpEvents) in.pumpEvents();
                                 });
    page.setForeColor(platform::draw::kBlack);

    const double w = frame->plotWidth;
    const double h = frame->plotHeight;
    PrintSheetTitle(page, sheet.titleX(w), sheet.titleY(h), QString::fromUtf16(sheet.title),
                    state.record.conditions);
    PrintSheetCaptions(page, sheet.xCaption(state), w / 2 - w / 35, -200, sheet.yItems(state), -200,
                       h / 2 - 200);
    return EndGraphSheet(job);
}

}  // namespace

SheetPrint PSPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs) {
    static const LinearSheet sheet{GraphKind::LoadDisplacement,
                                   false,
                                   u"荷重－変位量曲線  　",
                                   FromRight,
                                   NearBottom,
                                   LoadCaption,
                                   DisplacementItems};
    return PrintLinearSheet(printer, inputs, sheet);
}

SheetPrint STPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs) {
    static const LinearSheet sheet{GraphKind::TimeDisplacement,
                                   true,
                                   u"時間 - 変位量曲線　　　　　",
                                   TenthOf,
                                   TwentiethOf,
                                   ElapsedTimeCaption,
                                   DisplacementItems};
    return PrintLinearSheet(printer, inputs, sheet);
}

SheetPrint PTPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs) {
    static const LinearSheet sheet{
        GraphKind::TimeLoad,
        false,
        u"時間－荷重曲線　　　　　",
        TenthOf,
        TwentiethOf,
        ElapsedTimeCaption,
        [](const record::AppState& state) {
            return QStringList{
                QStringLiteral(" 荷"), QStringLiteral(" 重"),
                QStringLiteral("(") + graphs::LoadUnit(state.record.plan) + QStringLiteral(")")};
        }};
    return PrintLinearSheet(printer, inputs, sheet);
}

SheetPrint BackSPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs) {
    static const LinearSheet sheet{GraphKind::ReactionLoadDisplacement,
                                   false,
                                   u"荷重－反力沈下量曲線　　",
                                   [](double w) { return w - w / 3; },
                                   TwentiethOf,
                                   LoadCaption,
                                   [](const record::AppState&) {
                                       return QStringList{QStringLiteral(" 沈"), QStringLiteral(" 下"),
                                                          QStringLiteral(" 量"), QStringLiteral("(㎜)")};
                                   }};
    return PrintLinearSheet(printer, inputs, sheet);
}

}  // namespace printing

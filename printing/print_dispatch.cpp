// The sheet procedures by graph kind.
#include "printing/print_dispatch.h"

#include <array>

#include "printing/analysis_sheets.h"
#include "printing/curve_sheets.h"

namespace printing {

namespace {

// Per kind: the sheet, and the sheet with the load–displacement half page
// (different for the elastic-plastic kind only).
struct KindSheets {
    SheetProcedure alone;
    SheetProcedure withLoadDisplacement;
};

constexpr std::array<KindSheets, graphs::kGraphKinds> kSheetsOfKind{{
    {PSPrint, PSPrint},          // LoadDisplacement
    {STPrint, STPrint},          // TimeDisplacement
    {DXPrint, DXPSPrint1},       // ElasticPlastic
    {LogPrint, LogPrint},        // Creep
    {LogLogPrint, LogLogPrint},  // LogLog
    {PTSPrint1, PTSPrint1},      // FourQuadrant
    {PTPrint, PTPrint},          // TimeLoad
    {BackSPrint, BackSPrint},    // ReactionLoadDisplacement
}};

}  // namespace

SheetProcedure SheetProcedureOf(int graphSelector, int printWithLoadDisplacement) {
    if (graphSelector < 0 || graphSelector >= graphs::kGraphKinds) return nullptr;
    const KindSheets& sheets = kSheetsOfKind[std::size_t(graphSelector)];
    return printWithLoadDisplacement == 1 ? sheets.withLoadDisplacement : sheets.alone;
}

}  // namespace printing

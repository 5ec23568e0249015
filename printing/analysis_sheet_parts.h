// What the elastic-plastic and four-quadrant sheets share: the start and
// end of their job, what they draw from, the elastic-plastic panel with the
// sheets' colours, widths and text forms, and the grid colour and texts of
// the simple curve panels.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "graphs/elastic_panel.h"
#include "printing/analysis_sheets.h"

namespace printing::sheets {

// What the sheets draw from and write: the run's records, the graph
// window's 28 scale boxes as they read when the print started, its tick box
// "do not plot the last elastic value", the event pump, the print settings,
// and the elastic curve record and the analysis results (the load-axis
// intercept) that the elastic-plastic drawings rewrite.
struct AnalysisSheetSources {
    const record::AppState& state;
    const graphs::ScaleBoxes& boxes;
    bool leaveOutLastElastic = false;
    std::function<void()> pumpEvents;
    const record::PrintSettings& settings;
    record::CycleElasticCurve& curve;
    record::AnalysisResults& results;
    // The whole sheet of paper in the orientation of the job, twips, as
    // whole numbers: W and H of the sheets' formulas.
    double pageWidth = 0;
    double pageHeight = 0;
};

// The start of a sheet's job: the paper and the orientation, the font
// "標準明朝" and black. False when the printer cannot take the paper or the
// orientation: the job is then aborted.
bool BeginSheet(platform::draw::Printer& printer, int paperSize, platform::draw::Orientation orientation);
// The end of the job, by the sheet's first routine.
SheetPrint EndSheet(platform::draw::Printer& printer);

// The sources with the 28 scale boxes as they read when the print starts,
// so that events run while the page is drawn change none of the page.
class SourcesAtStart {
public:
    // After the paper and the orientation are set.
    SourcesAtStart(const GraphSheetInputs& inputs, const platform::draw::Printer& printer);
    AnalysisSheetSources& get() { return sources_; }

private:
    graphs::MemoryScaleBoxes boxes_;
    // Written where the inputs give nowhere to write.
    record::CycleElasticCurve curve_;
    record::AnalysisResults results_;
    AnalysisSheetSources sources_;
};

// A scale box's number.
double Box(const AnalysisSheetSources& sources, int box);
// A stored scale value: the slot that keeps the box's text.
double StoredBox(const AnalysisSheetSources& sources, int box);

// The elastic-plastic panel as the sheets print it: the colours and the
// theoretical lines' style of the colour mode, the grid and value line
// widths, the result numbers in the signed form, the straight part's own
// header line, the friction loss as "摩擦損失量(Rv) : " by its picture.
graphs::ElasticPanel PrintedElasticPanel(const record::PrintSettings& settings);
graphs::ElasticPanelSources PanelSources(AnalysisSheetSources& sources);
// The four texts of the vertical displacement caption.
const std::array<QString, 4>& DisplacementCaption();
// The four texts of the vertical displacement caption, from y on, 200 apart.
void AddDisplacementCaption(graphs::ElasticPanel& panel, double x, double y);

// The grid colour of the simple panels: grey in colour, else black.
platform::draw::ColorValue GridColour(const record::PrintSettings& settings);
// A text with its top left corner at (x, y).
void Text(platform::draw::Surface& surface, double x, double y, const QString& text);

}  // namespace printing::sheets

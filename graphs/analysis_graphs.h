// The analysis renderers: the elastic and plastic graph, the creep graph on
// a logarithmic time axis, the log load–log displacement graph and the four
// quadrants of the four-quadrant graph. Same arguments as the single-curve
// renderers (single_curve_graphs.h); the geometry gives the drawing area's size.
#pragma once

#include "graphs/graph_frame.h"

namespace graphs {

// Fills the elastic curve record and may recompute the load-axis intercept.
void DXGraph(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
// Writes the creep-coefficient caption through the context.
void LogGraph(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
void LogLogGraph(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
// PTSGraph1 clears the surface, draws the time–load quadrant and runs
// PTSGraph2 (elastic and plastic, which fills the elastic curve record too),
// which runs PTSGraph3 (time–displacement), which runs PTSGraph4
// (load–displacement).
void PTSGraph1(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
void PTSGraph2(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
void PTSGraph3(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
void PTSGraph4(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);

// The caption of the creep graph's label: "クリープ係数： " and the
// coefficient with three decimals while its tick box is ticked, else empty.
QString CreepCoefficientCaption(const GraphContext& context);
// "クリープ係数： " and the stored coefficient with three decimals.
QString CreepCoefficientText(const record::AnalysisResults& analysis);

// How the creep and log–log graphs draw: the grid pen, the pen of the curves
// and circles (its style and width), the curve and marker colours, the left
// edges of the log–log graph's displacement labels by decade, and whether an
// upward creep curve leaves out a reading whose average holds no number (the
// screen does).
struct LogGraphStyle {
    LinePen grid;
    SeriesPen curve;
    platform::draw::ColorValue curveColour = platform::draw::kBlue;
    platform::draw::ColorValue markColour = platform::draw::kRed;
    std::array<double, 4> logYLabelLefts{240, 160, 80, 1};
    bool strictUpwardAverages = true;
};

// The drawing cores of the creep and log–log graphs: the grids, labels and
// curves from the records and the scale values as read, writing nothing. The
// screen renderers LogGraph and LogLogGraph put the defaults into the boxes
// first; a sheet reads the boxes as they stand.
void LogGraphCore(platform::draw::Surface& surface, const record::AppState& state,
                  const CanvasSwitches& switches, const ScaleSet& scales, const FrameGeometry& geometry,
                  const LogGraphStyle& style);
void LogLogGraphCore(platform::draw::Surface& surface, const record::AppState& state,
                     const CanvasSwitches& switches, const ScaleSet& scales, const FrameGeometry& geometry,
                     const LogGraphStyle& style);

// One logarithmic axis from its maximum and minimum (the creep graph's X
// start): the length of one decade (0 when maximum / minimum is 1 or its
// logarithm cannot be formed), the last multiple of the minimum its grid
// tries (maximum / minimum² to a whole number, at least 1, times the
// minimum; empty when it does not fit 16 bits) and the logarithm of the
// minimum (empty when the minimum is not positive).
struct LogAxis {
    double decade = 0;
    std::optional<std::int16_t> highest;
    std::optional<double> minimumLog;

    // The distance of a value from the minimum's edge; empty when the value
    // has no place (not positive, or no minimum).
    std::optional<double> at(double value) const;
};
LogAxis MakeLogAxis(double maximum, double minimum, double length);

// The lines and labels of a logarithmic axis, by the multiple of its start:
// lines at 1–9, 10–90, 100–900, 1000–9000; labels at 1, 5, 10, 50, 100, 500,
// 1000 and 5000.
bool LogGridLine(int multiple);
bool LogGridLabel(int multiple);
// The decade of a multiple (0 for 1–9 … 3 for 1000–9999) and whether a label
// value lies in the value class of that decade (0 < v < 10, 9 < v < 100,
// 99 < v < 1000, 999 < v < 10000): only then is it shifted left of its line.
int LogDecade(int multiple);
bool InLogValueClass(int decade, double value);
// The vertical lines of a logarithmic axis: for the multiples m = 1 …
// highest of its start, a line in the pen at left + factor × log10(m) from
// top to bottom where LogGridLine says, and the label m × start with its top
// at labelTop where LogGridLabel says.
void DrawLogXGrid(platform::draw::Surface& surface, double left, double factor, double top, double bottom,
                  int highest, double start, double labelTop, const LinePen& pen = {});

}  // namespace graphs

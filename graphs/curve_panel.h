// A simple curve panel: the grid lines at the multiples of each axis's
// interval with their tick numbers, one curve of the record with a small
// circle at each point in the load-cycle colours, and a title. The
// time–load, time–displacement and load–displacement quadrants of the
// four-quadrant graph and of the four-quadrant sheet, and the load–
// displacement half of the portrait sheet, are each a CurvePanel: the screen
// and the paper describe their own axes, places, pens and number rules, and
// DrawCurvePanel draws them all.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "graphs/graph_frame.h"

namespace graphs {

// The curve of a panel.
enum class PanelCurve {
    // The plan's points 0 … PointCount − 1 (within the plan's points): the
    // elapsed time against the load.
    TimeLoad,
    // The reading rows r = 1 … PointCount (within the reading rows): the
    // elapsed time, or the load, of point r − 1 against the head average of
    // row r.
    TimeDisplacement,
    LoadDisplacement,
};
std::vector<SeriesPoint> PanelCurvePoints(PanelCurve curve, const record::AppState& state);

enum class XDirection { Right, Left };

// One axis: value 0 at `origin`, the maximum `length` away from it in the
// axis's direction.
struct PanelXAxis {
    double origin = 0;
    double length = 0;
    XDirection direction = XDirection::Right;
};
struct PanelYAxis {
    double origin = 0;
    double length = 0;
    YDirection direction = YDirection::Down;
};

// Where a tick number whose value lies in no digit class stands: as a number
// of the last class, or where its grid line ends (the line's x for a
// vertical line, the far x of a horizontal one).
enum class UnclassedTick { AsLastClass, AtLineEnd };

// The tick numbers of one grid. A number of digit class c (TickClass) has
// its left edge offsets[c] left of its base: the line's x for the numbers of
// the vertical lines, `column` for those of the horizontal lines. The top of
// a vertical line's number lies at `top`, that of a horizontal line's number
// `rise` above its line.
struct PanelTicks {
    bool shown = false;
    std::array<double, 4> offsets{};
    double column = 0;
    double top = 0;
    double rise = 50;
    UnclassedTick unclassed = UnclassedTick::AsLastClass;
    // Whether line 0 has its number.
    bool zero = true;
    // The screen writes a blank after each number.
    bool trailingBlank = false;
};

// The lines of one axis's grid: each spans from `from` to `to` across the
// axis (y for the vertical lines, x for the horizontal ones) in the pen.
struct PanelGrid {
    double from = 0;
    double to = 0;
    LinePen pen;
    PanelTicks ticks;
};

// A title, its colour and, where it has one, its own text size (the panel's
// size comes back after it).
struct PanelTitle {
    double x = 0;
    double y = 0;
    QString text;
    platform::draw::ColorValue colour = platform::draw::kBlack;
    double points = 0;
};

struct CurvePanel {
    PanelCurve curve = PanelCurve::LoadDisplacement;
    // The boxes the panel's scales come from and their values as read: the
    // screen puts the defaults in first, the paper reads them as they stand.
    ScaleBoxSpec boxes;
    ScaleSet scales;
    PanelXAxis x;
    PanelYAxis y;
    // The vertical lines at the multiples of the X interval and the
    // horizontal ones at the multiples of the Y interval.
    PanelGrid xGrid;
    PanelGrid yGrid;
    // Where grid line i stands: the screen goes i grid steps (interval ×
    // scale) from the origin, the paper puts it at the value i × interval.
    // The two agree but for the rounding of the last digit.
    bool linesByStep = false;
    SeriesPen curvePen;
    double circleRadius = 10;
    double textPoints = 8;
    PanelTitle title;

    // The mapping of values to the surface, from the axes and the scales.
    PlotFrame Frame() const;
};

// Sets the text size, draws the vertical and the horizontal grid with their
// numbers, runs `betweenGridAndCurve` (the paper resets its line style and
// may let events run), then draws the curve of the records as they stand
// after it and the title; the fore colour is left black.
void DrawCurvePanel(platform::draw::Surface& surface, const CurvePanel& panel, const record::AppState& state,
                    const std::function<void()>& betweenGridAndCurve = {});

}  // namespace graphs

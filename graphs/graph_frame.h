// The frame every single-curve graph lays down before its data: the scale
// boxes with their default rule, the plot area inside the margins, the value
// mapping, the grid with its tick labels, the polyline with a circle at every
// point in the load-cycle colours, and the cross-hair. It draws on any
// surface; what differs between the screen canvas and a printed sheet is a
// parameter (FrameGeometry for the places, LinePen and SeriesPen for the
// lines).
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/draw/surface.h"
#include "record/test_record.h"

namespace graphs {

// The graph kinds, as the index of their option in the graph selector.
enum class GraphKind : int {
    LoadDisplacement = 0,
    TimeDisplacement = 1,
    ElasticPlastic = 2,
    Creep = 3,
    LogLog = 4,
    FourQuadrant = 5,
    TimeLoad = 6,
    ReactionLoadDisplacement = 7,
};
constexpr int kGraphKinds = 8;
constexpr int kScaleBoxes = 28;

// The 28 scale boxes of the graph window as the renderers read and write
// them, by box number (the N of TextN, 1 to 28). Writing a box runs the
// window's change handling of that box (the linked boxes).
class ScaleBoxes {
public:
    virtual ~ScaleBoxes() = default;
    virtual QString text(int box) const = 0;
    virtual void setText(int box, const QString& text) = 0;
};

// The 28 boxes as plain texts, for tests and for drawing outside a window.
class MemoryScaleBoxes : public ScaleBoxes {
public:
    MemoryScaleBoxes();
    QString text(int box) const override;
    void setText(int box, const QString& text) override;

private:
    std::array<QString, kScaleBoxes + 1> texts_;
};

// The tick boxes on the canvas that some graphs read (1 ticked, 0 clear).
struct CanvasSwitches {
    int creepCoefficient = 0;  // Check2 「クリープ係数表示・印刷」
    int pointLoads = 1;        // Check3 「ﾎﾟｲﾝﾄに荷重を表示」
    int lastElastic = 0;       // Check4 「最終の弾性変位値をプロットしない。」
};

// What a renderer draws from: the run's records (the test record, the
// averages, the graph state and the analysis results the elastic graphs
// update), the scale boxes, the canvas switches, and the event pump of the
// graphs that let pending events run once while they draw.
struct GraphContext {
    GraphContext(record::AppState& state_, ScaleBoxes& boxes_) : state(state_), boxes(boxes_) {}
    record::AppState& state;
    ScaleBoxes& boxes;
    CanvasSwitches switches;
    std::function<void()> pumpEvents;
    // Writes the creep graph's coefficient caption (Label3) where there is one.
    std::function<void(const QString&)> setCreepLabel;
    // The persistent image is switched by the screen graphs that put their
    // data on the overlay; a sheet on paper leaves this off.
    bool layered = true;
};

// Geometry of the frame, in twips: the screen canvas uses the defaults; a
// printed sheet passes its own.
struct FrameGeometry {
    // The drawing area's outer size (the canvas, border included).
    double width = 0;
    double height = 0;
    double leftMargin = 400;
    double topMargin = 200;
    double rightMargin = 250;
    double bottomMargin = 200;
    // Top of every X tick label.
    double xLabelTop = 30;
    // A Y tick label's top stands this far above its grid line.
    double yLabelRise = 50;
    // Left offsets of an X label from its grid line, and left edges of a Y
    // label, for the tick classes 0–9, 10–99, 100–999, 1000–9999.
    std::array<double, 4> xLabelOffsets{60, 100, 180, 240};
    std::array<double, 4> yLabelLefts{240, 160, 80, 20};
    double circleRadius = 30;
    double fontPoints = 8;

    // The screen geometry for a canvas of the given outer size.
    static FrameGeometry Screen(double width, double height);
};

// Which boxes a graph reads and the texts the screen writes into a box that
// reads 0.
struct ScaleBoxSpec {
    int xMax = 0;
    int xInterval = 0;
    int yMax = 0;
    int yInterval = 0;
    const char* xMaxDefault = "100";
    const char* xIntervalDefault = "10";
    const char* yMaxDefault = "100";
    const char* yIntervalDefault = "10";
};

// The scale boxes of every graph kind, by kind: X maximum, X interval (the
// creep graph's X start, the log–log graph's X minimum), Y maximum, Y
// interval (the log–log graph's Y minimum), and their defaults. The
// four-quadrant graph draws from the boxes of the kinds 0, 1, 2 and 6 and has
// no set of its own (all 0).
inline constexpr std::array<ScaleBoxSpec, kGraphKinds> kScaleBoxesOfKind{{
    {7, 8, 9, 10},
    {5, 6, 11, 12},
    {13, 14, 15, 16},
    {17, 18, 19, 20, "100", "1", "10", "1"},
    {1, 2, 3, 4, "100", "1", "100", "1"},
    {0, 0, 0, 0},
    {21, 22, 23, 24},
    {25, 26, 27, 28},
}};
const ScaleBoxSpec& ScaleBoxesOf(GraphKind kind);

struct ScaleSet {
    double xMax = 0;
    double xInterval = 0;
    double yMax = 0;
    double yInterval = 0;
};

enum class YDirection { Down, Up };

// The plot area and the mapping of values to the surface.
struct PlotFrame {
    double left = 0;
    double top = 0;
    double width = 0;   // never negative
    double height = 0;  // never negative
    // Surface units per unit of value; 0 when the factor cannot be computed.
    double kx = 0;
    double ky = 0;
    YDirection direction = YDirection::Up;

    double X(double v) const { return left + v * kx; }
    double Y(double v) const { return direction == YDirection::Up ? top + height - v * ky : top + v * ky; }
};

// A number as the surface prints it: a blank for a plus sign, no zero before
// the point of a value below 1, at most 15 significant digits ("0.5" → " .5").
QString SignedText(double value);

// The tick-label class of a value, which picks the label's offset from its
// grid line: 0 for 0–9, 1 for 10–99, 2 for 100–999, 3 for 1000–9999, -1 for
// any other value.
int TickClass(double t);

constexpr platform::draw::ColorValue kGridColour = platform::draw::kSilver;
// The captions and titles of the graph panels, on the screen and on paper.
constexpr platform::draw::ColorValue kCaptionColour = platform::draw::kBlue;

// The pen of grid lines: their colour, and the style and width set before
// each line (left as the surface has them where empty). The screen draws its
// grids in light grey with the canvas's pen; a sheet passes its own.
struct LinePen {
    platform::draw::ColorValue colour = kGridColour;
    std::optional<platform::draw::LineStyle> style;
    std::optional<int> width;
};
// Sets the pen's style and width where it has them.
void ApplyPen(platform::draw::Surface& surface, const LinePen& pen);

// How a series is drawn: the style and width set before each segment, and
// whether the colour steps at each "XWE" point (else black throughout).
struct SeriesPen {
    std::optional<platform::draw::LineStyle> style;
    std::optional<int> width;
    bool cycleColours = true;
};

// The four scale values as the boxes read now (LeadingNumber of each text);
// nothing is written.
ScaleSet ReadScaleBoxes(const ScaleBoxes& boxes, const ScaleBoxSpec& spec);
// The screen's default rule: in the order X maximum, Y maximum, X interval,
// Y interval, a box whose text reads 0 gets its default text.
void WriteScaleDefaults(ScaleBoxes& boxes, const ScaleBoxSpec& spec);
// WriteScaleDefaults, then ReadScaleBoxes.
ScaleSet ApplyScaleDefaults(ScaleBoxes& boxes, const ScaleBoxSpec& spec);

// Computes the plot area and the factors and sets the font size. A drawing
// area smaller than its margins gives a plot area of 0.
PlotFrame BeginFrame(platform::draw::Surface& surface, const ScaleSet& scales, const FrameGeometry& geometry,
                     YDirection direction);

// The vertical grid with the X labels, and the horizontal grid with the Y
// labels, in the pen given. An axis whose grid count cannot be formed or
// whose scale factor is 0 gets no lines and no labels.
void DrawXGrid(platform::draw::Surface& surface, const PlotFrame& frame, const ScaleSet& scales,
               const FrameGeometry& geometry, const LinePen& pen = {});
void DrawYGrid(platform::draw::Surface& surface, const PlotFrame& frame, const ScaleSet& scales,
               const FrameGeometry& geometry, const LinePen& pen = {});

// One point of a series: its kind code and its two values.
struct SeriesPoint {
    QString kind;
    double x = 0;
    double y = 0;
};

// A plot frame of no area whose value 0 stands at (originX, originY), kx and
// ky surface units per unit of value (a negative kx runs leftwards): the
// frame of a quadrant's curve.
PlotFrame OriginFrame(double originX, double kx, double originY, double ky, YDirection direction);

// The polyline through the points with a circle at each, in the colour of
// its load cycle (black until the first "XWE" point), or all black when the
// pen's colours do not step. A point without a finite place is left out and
// the line goes on from the last point placed.
void DrawSeries(platform::draw::Surface& surface, const PlotFrame& frame,
                const std::vector<SeriesPoint>& points, const FrameGeometry& geometry,
                const SeriesPen& pen = {});

// The cross-hair: a vertical line at x across the plot height, a horizontal
// line at y across the plot width; a missing value draws no line.
void DrawCrossHair(platform::draw::Surface& surface, const PlotFrame& frame, std::optional<double> x,
                   std::optional<double> y,
                   platform::draw::ColorValue colour = platform::draw::kCrossHairColour);

// The points of reading rows 1 … min(PointCount, 1000): the kind of point
// r − 1, x and y given by the graph.
std::vector<SeriesPoint> ReadingSeries(const record::TestRecord& record,
                                       const std::function<double(int row)>& x,
                                       const std::function<double(int row)>& y);

// The number of reading rows the renderers draw: PointCount within 0 … 1000.
int DrawnRowCount(const record::TestRecord& record);

}  // namespace graphs

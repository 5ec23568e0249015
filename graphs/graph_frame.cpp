// The shared frame of the single-curve graphs: scale defaults, plot area,
// grid and labels, the cycle-coloured series and the cross-hair.
#include "graphs/graph_frame.h"

#include <algorithm>
#include <cmath>

#include "graphs/elastic_analysis.h"
#include "platform/core/math.h"
#include "platform/core/text.h"

namespace graphs {

using platform::draw::ColorValue;
using platform::draw::Surface;

// Boxes count from 1 and kDesign from 0, so slot 0 of texts_ gets no design text. The list needs
// an entry for each box, since a missing one would be a null pointer.
MemoryScaleBoxes::MemoryScaleBoxes() {
    // The design texts of the boxes.
    static const char* const kDesign[kScaleBoxes] = {
        "100", "1",  "100", "1", "100", "1",  "100", "1",  "100", "1",  "100", "10", "100", "10",
        "100", "10", "100", "1", "100", "10", "100", "10", "100", "10", "100", "10", "100", "10",
    };
    for (int box = 1; box <= kScaleBoxes; ++box)
        texts_[std::size_t(box)] = QString::fromLatin1(kDesign[box - 1]);
}

QString MemoryScaleBoxes::text(int box) const {
    // An unknown box number reads as an empty text, and setText ignores it.
    return box >= 1 && box <= kScaleBoxes ? texts_[std::size_t(box)] : QString();
}

void MemoryScaleBoxes::setText(int box, const QString& text) {
    if (box >= 1 && box <= kScaleBoxes) texts_[std::size_t(box)] = text;
}

// Sets just the canvas size; margins, offsets and font size keep the defaults of FrameGeometry.
FrameGeometry FrameGeometry::Screen(double width, double height) {
    FrameGeometry geometry;
    geometry.width = width;
    geometry.height = height;
    return geometry;
}

// Fifteen digits hide the binary rounding of tick values: 3 × 0.1 prints as " .3", not as
// .30000000000000004. A value that is not finite gives an empty text.
QString SignedText(double value) {
    if (!std::isfinite(value)) return QString();
    if (value == 0) return QStringLiteral(" 0");
    QString digits = QString::number(std::fabs(value), 'g', 15);
    digits.replace(QLatin1Char('e'), QLatin1Char('E'));
    if (digits.startsWith(QLatin1String("0."))) digits.remove(0, 1);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

// A kind outside the enumeration's range falls back to the four-quadrant boxes instead of indexing
// past the table.
const ScaleBoxSpec& ScaleBoxesOf(GraphKind kind) {
    const int index = static_cast<int>(kind);
    return kScaleBoxesOfKind[std::size_t(index >= 0 && index < kGraphKinds ? index
                                                                           : int(GraphKind::FourQuadrant))];
}

// An unset style or width leaves whatever the surface already has, which may come from an earlier
// drawing step.
void ApplyPen(Surface& surface, const LinePen& pen) {
    if (pen.style) surface.setLineStyle(*pen.style);
    if (pen.width) surface.setLineWidth(*pen.width);
}

// Only a box that reads as 0 is replaced; a negative entry stays. If two roles share a box, the
// one earlier in the order fills it, and a nonzero default then keeps the later one out.
void WriteScaleDefaults(ScaleBoxes& boxes, const ScaleBoxSpec& spec) {
    const std::pair<int, const char*> order[4] = {
        {spec.xMax, spec.xMaxDefault},
        {spec.yMax, spec.yMaxDefault},
        {spec.xInterval, spec.xIntervalDefault},
        {spec.yInterval, spec.yIntervalDefault},
    };
    for (const auto& [box, fallback] : order)
        if (platform::LeadingNumber(boxes.text(box)) == 0) boxes.setText(box, QString::fromLatin1(fallback));
}

// Writing comes before reading so that the returned scales already contain the defaults and agree
// with the boxes.
ScaleSet ApplyScaleDefaults(ScaleBoxes& boxes, const ScaleBoxSpec& spec) {
    WriteScaleDefaults(boxes, spec);
    return ReadScaleBoxes(boxes, spec);
}

// Fills in nothing: a box that reads as 0 gives a 0 scale, which ApplyScaleDefaults avoids by
// writing first.
ScaleSet ReadScaleBoxes(const ScaleBoxes& boxes, const ScaleBoxSpec& spec) {
    ScaleSet scales;
    scales.xMax = platform::LeadingNumber(boxes.text(spec.xMax));
    scales.xInterval = platform::LeadingNumber(boxes.text(spec.xInterval));
    scales.yMax = platform::LeadingNumber(boxes.text(spec.yMax));
    scales.yInterval = platform::LeadingNumber(boxes.text(spec.yInterval));
    return scales;
}

namespace {

bool Finite(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

}  // namespace

// The tests overlap and the first match wins, so the real limits are 10, 100 and 1000: 9.5 is
// class 0, 99.5 is class 1 and 100 is class 2. Negative values, NaN and values from 10000 up give
// −1, which callers must check before using it as an index.
int TickClass(double t) {
    if (t >= 0 && t < 10) return 0;
    if (t > 9 && t < 100) return 1;
    if (t > 99 && t < 1000) return 2;
    if (t > 999 && t < 10000) return 3;
    return -1;
}

// Call this before the grid methods: it supplies their frame and sets the font size their labels
// print in. Margins wider than the canvas give a size of 0, not a negative one.
PlotFrame BeginFrame(Surface& surface, const ScaleSet& scales, const FrameGeometry& geometry,
                     YDirection direction) {
    PlotFrame frame;
    frame.left = geometry.leftMargin;
    frame.top = geometry.topMargin;
    frame.width = std::max(0.0, geometry.width - geometry.leftMargin - geometry.rightMargin);
    frame.height = std::max(0.0, geometry.height - geometry.topMargin - geometry.bottomMargin);
    frame.kx = platform::ScaleFactor(frame.width, scales.xMax);
    frame.ky = platform::ScaleFactor(frame.height, scales.yMax);
    frame.direction = direction;
    surface.setFontSize(geometry.fontPoints);
    return frame;
}

void DrawXGrid(Surface& surface, const PlotFrame& frame, const ScaleSet& scales,
               const FrameGeometry& geometry, const LinePen& pen) {
    const auto count = platform::GridCount(scales.xMax, scales.xInterval);
    // No usable count or a zero factor means no grid at all, since every line would fall on the
    // same x.
    if (!count || frame.kx == 0) return;
    for (int i = 0; i <= *count; ++i) {
        // Multiplying instead of adding the interval each time keeps rounding errors from piling
        // up. The loop includes both 0 and the last count.
        const double t = i * scales.xInterval;
        const double px = frame.X(t);
        if (!std::isfinite(px)) continue;
        ApplyPen(surface, pen);
        surface.line(px, frame.top, px, frame.top + frame.height, pen.colour);
        const int tickClass = TickClass(t);
        // The offset shifts the number left according to its digit class; an unclassed value
        // starts at the line itself.
        const double left = tickClass < 0 ? px : px - geometry.xLabelOffsets[std::size_t(tickClass)];
        surface.moveTo(left, geometry.xLabelTop);
        surface.print(SignedText(t) + QLatin1Char(' '));
    }
}

void DrawYGrid(Surface& surface, const PlotFrame& frame, const ScaleSet& scales,
               const FrameGeometry& geometry, const LinePen& pen) {
    const auto count = platform::GridCount(scales.yMax, scales.yInterval);
    if (!count || frame.ky == 0) return;
    for (int j = 0; j <= *count; ++j) {
        const double t = j * scales.yInterval;
        const double py = frame.Y(t);
        if (!std::isfinite(py)) continue;
        ApplyPen(surface, pen);
        surface.line(frame.left, py, frame.left + frame.width, py, pen.colour);
        const int tickClass = TickClass(t);
        // Unlike the X offsets, yLabelLefts holds canvas positions, not distances from the line.
        // Unclassed values go to the right end of the line.
        const double left =
            tickClass < 0 ? frame.left + frame.width : geometry.yLabelLefts[std::size_t(tickClass)];
        surface.moveTo(left, py - geometry.yLabelRise);
        surface.print(SignedText(t) + QLatin1Char(' '));
    }
}

// With a height of 0, top and top + height are the same y, so originY serves as the origin for
// either direction. The frame is meant for converting points; vertical grid lines drawn on it
// would have no length.
PlotFrame OriginFrame(double originX, double kx, double originY, double ky, YDirection direction) {
    PlotFrame frame;
    frame.left = originX;
    frame.kx = kx;
    frame.top = originY;
    frame.height = 0;
    frame.ky = ky;
    frame.direction = direction;
    return frame;
}

void DrawSeries(Surface& surface, const PlotFrame& frame, const std::vector<SeriesPoint>& points,
                const FrameGeometry& geometry, const SeriesPen& pen) {
    int colourIndex = 0;
    bool first = true;
    // The colour changes before the point is checked or drawn, so the segment leading to an "XWE"
    // point already has the new colour, and an "XWE" point that is skipped still changes it.
    // Without cycle colours the index stays 0.
    for (const auto& point : points) {
        if (point.kind == QLatin1String("XWE"))
            colourIndex = pen.cycleColours ? platform::draw::NextCycleColour(colourIndex) : 0;
        const ColorValue colour = platform::draw::CyclePaletteColour(colourIndex);
        const double px = frame.X(point.x);
        const double py = frame.Y(point.y);
        // A skipped point leaves no gap: the next segment runs from the last point drawn.
        if (!Finite(px, py)) continue;
        if (pen.style) surface.setLineStyle(*pen.style);
        if (pen.width) surface.setLineWidth(*pen.width);
        // The first point has nothing to join to; a line of no length sets the position from which
        // lineTo continues.
        if (first)
            surface.line(px, py, px, py, colour);
        else
            surface.lineTo(px, py, colour);
        first = false;
        surface.circle(px, py, geometry.circleRadius, colour);
    }
}

void DrawCrossHair(Surface& surface, const PlotFrame& frame, std::optional<double> x, std::optional<double> y,
                   ColorValue colour) {
    // Each line is optional on its own and spans the whole plot area. Values beyond the scale are
    // not held back, only those without a finite position.
    if (x) {
        const double px = frame.X(*x);
        if (std::isfinite(px)) surface.line(px, frame.top, px, frame.top + frame.height, colour);
    }
    if (y) {
        const double py = frame.Y(*y);
        if (std::isfinite(py)) surface.line(frame.left, py, frame.left + frame.width, py, colour);
    }
}

int DrawnRowCount(const record::TestRecord& record) {
    // A negative count becomes 0 and a count too large stops at kReadingRows − 1, which bounds the
    // row numbers ReadingSeries uses.
    return std::clamp<int>(record.stages.PointCount, 0, record::kReadingRows - 1);
}

std::vector<SeriesPoint> ReadingSeries(const record::TestRecord& record, const std::function<double(int)>& x,
                                       const std::function<double(int)>& y) {
    const int rows = DrawnRowCount(record);
    std::vector<SeriesPoint> points;
    points.reserve(std::size_t(rows));
    // Rows count from 1 for the x and y callbacks, while PointKind counts from 0: with three rows,
    // the callbacks get 1 to 3 and the kinds come from 0 to 2.
    for (int r = 1; r <= rows; ++r)
        points.push_back({Trimmed(record.stages.PointKind[std::size_t(r - 1)]), x(r), y(r)});
    return points;
}

}  // namespace graphs

// What the elastic-plastic graph and the elastic-plastic quadrant of the
// four-quadrant graph draw alike, each on its own axes: the theoretical lines
// with the TR and TS marks, the elastic and plastic curves of the load cycles,
// and the dotted extension of the straight part with the Rv dimension.
#pragma once

#include "graphs/elastic_analysis.h"
#include "graphs/friction_loss.h"
#include "platform/draw/surface.h"
#include "record/test_record.h"

namespace graphs {

constexpr platform::draw::ColorValue kTheoryColour = 0xFF8080;    // δet, δet″, δet′
constexpr platform::draw::ColorValue kTrTsColour = 0xC000C0;      // TR and TS marks
constexpr platform::draw::ColorValue kElasticColour = 0x0000FF;   // elastic curve, red
constexpr platform::draw::ColorValue kPlasticColour = 0x404040;   // plastic curve, dark grey
constexpr platform::draw::ColorValue kPlasticMarkColour = 0x00C000;
constexpr platform::draw::ColorValue kBlue = 0xFF0000;

// Load to the right from x0, displacement upwards from the load axis y0.
struct ElasticAxes {
    double x0 = 0;
    double kx = 0;
    double y0 = 0;
    double ky = 0;
    double X(double load) const { return x0 + load * kx; }
    double Y(double displacement) const { return y0 - displacement * ky; }
};

// Where the two graphs differ in the theoretical lines and their marks.
struct TheoryStyle {
    double dottedTop = 0;        // the dotted TR and TS lines end at this y
    double tsLabelDrop = 0;      // "Ｔｓ" stands this far below its point
    double markRadius = 0;       // the circles of the TR and TS points
    platform::draw::ColorValue lowerWithoutTrTs = kTheoryColour;  // δet′ from To
};

// δet, and with the control limits δet″ and δet′ (straight, from TR, or bent
// at TS with the TR and TS marks), each with its label.
void DrawTheoreticalLines(platform::draw::Surface& surface, const ElasticAxes& axes, const record::TestRecord& record,
                          const TheoryStyle& style);

// The red elastic curve with black circles and the dark grey plastic curve
// with green circles, both from the start point, and the label "塑性".
void DrawCycleCurves(platform::draw::Surface& surface, const ElasticAxes& axes, const CycleAnalysis& analysis,
                     double circleRadius);

// The dotted extension of the straight part from its start to the intercept
// on the load axis, the two ticks at the first level's load and at the
// intercept, the dimension line between them and its label "Rv".
void DrawFrictionLossDimension(platform::draw::Surface& surface, const ElasticAxes& axes, const StraightPart& part,
                               double intercept, double firstLevelLoad);

// The elastic displacement label of the theoretical value ("弾性理論値 : ").
QString TheoreticalElasticText(const QString& value);

}  // namespace graphs

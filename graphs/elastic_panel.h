// The elastic-plastic panel: load to the right, elastic and plastic
// displacement upwards, with its grid and tick labels, the theoretical lines
// with the TR and TS marks, the elastic and plastic curves of the load
// cycles, the result texts, the captions and, once the straight part of the
// elastic curve is set, its texts, the dotted extension and the Rv dimension.
// One drawing serves the screen's elastic-plastic graph, the elastic-plastic
// quadrant of the four-quadrant graph and the printed sheets: where they
// differ (geometry, shifts, label places, mark sizes, text places and number
// forms, colours and line styles, captions) is the data of an ElasticPanel.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "graphs/elastic_analysis.h"
#include "graphs/friction_loss.h"
#include "graphs/graph_frame.h"
#include "platform/draw/surface.h"
#include "record/test_record.h"

namespace graphs {

constexpr platform::draw::ColorValue kTheoryColour = platform::draw::kLightBlue;   // δet, δet″, δet′
constexpr platform::draw::ColorValue kTrTsColour = platform::draw::kBrightPurple;  // TR and TS marks
constexpr platform::draw::ColorValue kElasticColour = platform::draw::kRed;        // elastic curve
constexpr platform::draw::ColorValue kPlasticColour = platform::draw::kDarkGrey;   // plastic curve
constexpr platform::draw::ColorValue kPlasticMarkColour = platform::draw::kMediumGreen;

// Load to the right from x0, displacement upwards from the load axis y0.
struct ElasticAxes {
    double x0 = 0;
    double kx = 0;
    double y0 = 0;
    double ky = 0;
    double X(double load) const { return x0 + load * kx; }
    double Y(double displacement) const { return y0 - displacement * ky; }
};

// The colours and line styles of a panel.
struct ElasticPanelColours {
    platform::draw::ColorValue grid = kGridColour;
    platform::draw::LineStyle gridStyle = platform::draw::LineStyle::Solid;
    platform::draw::ColorValue theory = kTheoryColour;
    platform::draw::LineStyle theoryStyle = platform::draw::LineStyle::Solid;
    // δet′ from To, without TR and TS points.
    platform::draw::ColorValue lowerWithoutTrTs = kTheoryColour;
    platform::draw::ColorValue mark = kTrTsColour;
    platform::draw::ColorValue elastic = kElasticColour;
    platform::draw::ColorValue elasticMark = platform::draw::kBlack;
    platform::draw::ColorValue plastic = kPlasticColour;
    platform::draw::ColorValue plasticMark = kPlasticMarkColour;
};

// The screen's colours; on paper the colour print and the monochrome print
// (all black, the theoretical lines dash-dot), both with a dotted grid.
ElasticPanelColours ScreenPanelColours();
ElasticPanelColours PrintPanelColours(bool colour);

// How the panel lies on its surface. A load p and a displacement d are drawn
// at (plotLeft + p × xScale + shiftX, plotBottom − d × yScale + shiftY).
struct ElasticPanelFrame {
    double plotLeft = 400;
    double plotBottom = 0;
    double plotRight = 0;  // where the horizontal grid lines end
    double gridTop = 115;  // where the vertical grid lines end
    double xScale = 0;
    double yScale = 0;
    double shiftX = 0;
    double shiftY = 0;

    double X(double load) const { return plotLeft + load * xScale + shiftX; }
    double Y(double displacement) const { return plotBottom - displacement * yScale + shiftY; }
    ElasticAxes Axes() const { return {plotLeft + shiftX, xScale, plotBottom + shiftY, yScale}; }
};

// Where the tick labels stand. The label of a grid value takes its picture
// and its shift from the first rule that holds (tenths "0.0", index 0 "0",
// then "0", "#0", "##0", "###0" by the value's size; none from 10000 on).
struct ElasticTickLabels {
    bool loadLabels = true;  // under the load axis, their top on it
    // A displacement label stands at plotLeft − shift − indent + shiftX +
    // displacementOffset, its top `displacementRise` above its line.
    double displacementOffset = 0;
    double displacementRise = 96;
    bool zeroDisplacementLabel = true;  // the "0" of index 0 (not tenths)
};

// The theoretical lines and their marks.
struct ElasticTheoryStyle {
    QString deltaEtLabel = QStringLiteral("{δet }");
    double markRadius = 50;
    double tsLabelDrop = 100;  // "Ｔｓ" stands this far below the TS point
    // Dotted lines at TR and TS from the load axis up to the grid's top.
    bool guideLines = false;
};

// How a number of the result texts is written: by its digit picture, or read
// back from the picture and written in the signed form without its blank.
enum class ResultNumberForm { Picture, Signed };

struct TextSpot {
    double x = 0;
    double y = 0;
};

// The result texts and those of the straight-part block.
struct ElasticResultTexts {
    TextSpot theoretical;
    ResultNumberForm theoreticalForm = ResultNumberForm::Picture;
    TextSpot maximum;
    // A line of its own above the straight part's values; empty for none.
    QString straightHeader;
    TextSpot header;
    // The straight part's values follow this lead: signed or shortest.
    QString straightLead = QStringLiteral("弾性変位量が直線的に変化した荷重と変位 : 始点 P=");
    bool signedStraightValues = false;
    TextSpot straight;
    QString frictionLead = QStringLiteral("摩擦損失量 : ");
    ResultNumberForm frictionForm = ResultNumberForm::Picture;
    TextSpot frictionLoss;
    ResultNumberForm freeLengthForm = ResultNumberForm::Picture;
    TextSpot freeLength;
    // The rule that recomputes the load-axis intercept.
    std::optional<float> (*intercept)(const StraightPart&) = LoadAxisIntercept;
    // Pending events run once before the dotted extension.
    bool pumpsEvents = true;
};

// A text the panel prints whether or not a straight part is stored (titles,
// the hole number, the axis captions).
struct PanelCaption {
    double x = 0;
    double y = 0;
    QString text;
    double points = 0;  // 0: the panel's text size
    platform::draw::ColorValue colour = platform::draw::kBlack;
};

struct ElasticPanel {
    ElasticPanelFrame frame;
    ScaleSet scales;
    ElasticPanelColours colours;
    ElasticTickLabels labels;
    ElasticTheoryStyle theory;
    double circleRadius = 30;
    double textPoints = 8;
    // Line widths of the grid and of the lines and curves; empty: the
    // surface's own (the screen).
    std::optional<int> gridLineWidth;
    std::optional<int> valueLineWidth;
    ElasticResultTexts results;
    std::vector<PanelCaption> captions;
};

// What the panel draws from and writes: the record, the analysis results
// with the straight part (its LoadAxisIntercept is rewritten), the head
// averages, the elastic curve record that the analysis fills, the tick box
// "do not plot the last elastic value" and the event pump.
struct ElasticPanelSources {
    const record::TestRecord& record;
    record::AnalysisResults& results;
    const HeadAverageColumn& heads;
    record::CycleElasticCurve& curve;
    bool leaveOutLastElastic = false;
    std::function<void()> pumpEvents;
};

// Draws the panel and runs the cycle analysis; returns the analysis.
CycleAnalysis DrawElasticPanel(platform::draw::Surface& surface, const ElasticPanel& panel,
                               ElasticPanelSources& sources);

// The screen's elastic-plastic graph on a canvas of this size.
ElasticPanel ScreenElasticPanel(double width, double height, const ScaleSet& scales);

// The texts of the panel, by the panel's forms.
QString TheoreticalElasticText(double deltaEt, ResultNumberForm form);
QString StraightValuesText(const QString& lead, const StraightPart& part, const QString& unit,
                           bool signedValues);

// The dotted extension of the straight part from its start to the intercept
// on the load axis, the two ticks at the first level's load and at the
// intercept, the dimension line between them and its label "Rv".
void DrawFrictionLossDimension(platform::draw::Surface& surface, const ElasticAxes& axes,
                               const StraightPart& part, double intercept, double firstLevelLoad);

}  // namespace graphs

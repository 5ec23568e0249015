// The preview graph of the conditions window: a load–displacement diagram
// with the δet line, the control-limit lines δet″ and δet′ and the TR and TS
// points over an adjustable grid, drawn on any surface in twips.
#pragma once

#include <QString>
#include <optional>

#include "conditions/theoretical_values.h"
#include "platform/draw/surface.h"

namespace conditions {

namespace preview {
constexpr platform::draw::ColorValue kBackground = platform::draw::kBlack;
constexpr platform::draw::ColorValue kText = platform::draw::kLime;
constexpr platform::draw::ColorValue kGrid = platform::draw::kGreen;
constexpr platform::draw::ColorValue kLimitLines = platform::draw::kRed;
constexpr platform::draw::ColorValue kTs = platform::draw::kLightBlue;
constexpr platform::draw::ColorValue kTr = platform::draw::kCyan;
// The picture's size as laid out, twips.
constexpr double kWidth = 5175;
constexpr double kHeight = 3795;
// Margins: load 0 at x = 400, displacement 0 at y = H − 255, 260 right and
// 140 at the top.
constexpr double kLeft = 400;
constexpr double kBottom = 255;
constexpr double kRight = 260;
constexpr double kTop = 140;
}  // namespace preview

// What one drawing reads: the texts of the scale boxes, the load boxes and
// the result labels as they stand, the stored TS load, the two switches and
// the picture's size.
struct PreviewInputs {
    QString xMax;                // Text18(0)
    QString xInterval;           // Text18(1)
    QString yMax;                // Text19(0)
    QString yInterval;           // Text19(1)
    QString initialLoad;         // Text14
    QString maxLoad;             // Text15
    ResultCaptions results;      // Label3(0) to Label3(4)
    float loadTS = 0;            // TheoreticalValues::LoadTS
    bool noLimitCurves = false;  // Check1(0) ticked
    bool noTrTsPoints = false;   // Check1(2) ticked
    double width = preview::kWidth;
    double height = preview::kHeight;
};

// The drawing units per load unit and per mm; a drawing with a zero maximum
// keeps the factor of the last drawing that computed one (0 before the
// first). Kept by the window for as long as it is loaded.
struct PreviewScale {
    double oneScaleX = 0;
    double oneScaleY = 0;
};

// MemoriSen's drawing: clears the surface's persistent image and draws the
// whole graph. Returns whether the TR and TS result labels are to be shown
// (true) or hidden (false), or nothing when the drawing leaves them alone
// (control-limit curves off).
std::optional<bool> DrawPreview(platform::draw::Surface& surface, const PreviewInputs& in,
                                PreviewScale& scale);

// A grid label: its text and its left edge (for the load axis: the distance
// left of the line; for the displacement axis: the x of the left edge).
struct GridLabel {
    QString text;
    double offset = 0;
};
// The label rule of the grid for the value v of line `index`; nothing for
// values of 10000 and above or not above 0 (line 0 aside).
std::optional<GridLabel> LoadLabel(double interval, int index, double v);
std::optional<GridLabel> DisplacementLabel(double interval, int index, double v);

}  // namespace conditions

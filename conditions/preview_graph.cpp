// MemoriSen's drawing of the preview graph.
#include "conditions/preview_graph.h"

#include <array>
#include <cmath>

#include "platform/core/math.h"
#include "platform/core/text.h"

namespace conditions {

namespace {

using platform::LeadingNumber;
using platform::draw::LineStyle;
using platform::draw::Surface;
namespace pv = preview;

// Draws the preview graph from the texts in PreviewInputs. DrawPreview parses them, derives the
// factors that turn loads and displacements into canvas positions, and paints the grid first, so
// that the curves and marks lie over it. Labels on both axes come from RowFor, which pairs a
// number picture with its placement: a load label is shifted left of its grid line, a displacement
// label starts at a fixed x. The factors live in the caller's PreviewScale and outlast the call,
// and the result tells the caller whether to show the TR and TS values.
struct LabelRow {
    std::string_view picture;
    double loadOffset;
    double displacementX;
};

constexpr LabelRow kTenths{"0.0", 112, 48};
constexpr LabelRow kUnits{"0", 32, 128};
constexpr LabelRow kTens{"#0", 80, 80};
constexpr LabelRow kHundreds{"##0", 112, 48};
constexpr LabelRow kThousands{"###0", 144, 0};

std::optional<LabelRow> RowFor(double interval, int index, double v) {
    static constexpr std::array<double, 9> kTenthIntervals = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    for (double tenth : kTenthIntervals) {
        // The comparison is exact: an interval read as 0.3 matches, while a computed 0.1 + 0.2
        // would not.
        if (interval == tenth) return kTenths;
    }
    // The first grid line stands at value 0, which the range tests below would leave without a
    // label.
    if (index == 0) return kUnits;
    // The picture follows the size of the value: interval 50 at index 5 gives 250 and so
    // kHundreds. Negative values and those from 10000 up get no row, and their grid line stays
    // unlabelled.
    if (v > 0 && v < 10) return kUnits;
    if (v >= 10 && v < 100) return kTens;
    if (v >= 100 && v < 1000) return kHundreds;
    if (v >= 1000 && v < 10000) return kThousands;
    return std::nullopt;
}

// Draws a text with its top left corner at (x, y) in the fore colour.
void TextAt(Surface& surface, double x, double y, const QString& text) {
    surface.moveTo(x, y);
    surface.print(text);
}

}  // namespace

std::optional<GridLabel> LoadLabel(double interval, int index, double v) {
    const auto row = RowFor(interval, index, v);
    if (!row) return std::nullopt;
    return GridLabel{platform::FormatPicture(v, row->picture), row->loadOffset};
}

std::optional<GridLabel> DisplacementLabel(double interval, int index, double v) {
    const auto row = RowFor(interval, index, v);
    if (!row) return std::nullopt;
    return GridLabel{platform::FormatPicture(v, row->picture), row->displacementX};
}

std::optional<bool> DrawPreview(Surface& surface, const PreviewInputs& in, PreviewScale& scale) {
    const double W = in.width;
    const double H = in.height;

    surface.setLayer(platform::draw::Layer::Persistent);
    surface.setBackColor(pv::kBackground);
    surface.setForeColor(pv::kText);
    surface.clear();
    surface.setFontName(QStringLiteral("ＭＳ Ｐ明朝"));
    surface.setFontSize(9);

    const double xMax = LeadingNumber(in.xMax);
    const double xInt = LeadingNumber(in.xInterval);
    const double yMax = LeadingNumber(in.yMax);
    const double yInt = LeadingNumber(in.yInterval);
    const double To = LeadingNumber(in.initialLoad);
    const double Tt = LeadingNumber(in.maxLoad);
    const double dEt = LeadingNumber(in.results[0]);
    const double dUpper = LeadingNumber(in.results[1]);
    const double dLower = LeadingNumber(in.results[2]);
    const double TR = LeadingNumber(in.results[3]);
    const double TS = LeadingNumber(in.results[4]);

    const double baseline = H - pv::kBottom;           // y of displacement 0
    // H cancels out, leaving kBottom - kTop, so the upper end of the vertical lines does not
    // depend on the canvas height.
    const double gridTop = H - (pv::kTop + baseline);  // 25 above the plotting area
    // A maximum of 0 would divide by zero, so the factor of an earlier drawing stays in use. For
    // example, a plotting width of 4000 and a maximum of 200 give 20 per unit of load, which puts
    // load 50 at 1000 right of kLeft.
    if (xMax != 0) scale.oneScaleX = (W - (pv::kRight + pv::kLeft)) / xMax;
    if (yMax != 0) scale.oneScaleY = (H - (pv::kTop + pv::kBottom)) / yMax;
    const double pitchX = xInt * scale.oneScaleX;
    const double pitchY = yInt * scale.oneScaleY;
    auto x = [&](double load) { return pv::kLeft + load * scale.oneScaleX; };
    // Canvas y grows downwards, so a displacement is subtracted from the baseline.
    auto y = [&](double d) { return baseline - d * scale.oneScaleY; };

    surface.setLineStyle(LineStyle::Solid);

    // The grid. A count beyond 16 bits (a tiny interval against a large
    // maximum) draws no grid on that axis.
    if (const auto n = platform::GridCount(xMax, xInt)) {
        // The end is included: a count of 5 draws six lines, the first on the axis itself.
        for (int i = 0; i <= *n; ++i) {
            const double lineX = pv::kLeft + i * pitchX;
            surface.line(lineX, baseline, lineX, gridTop, pv::kGrid);
            const double v = xInt * i;
            if (const auto label = LoadLabel(xInt, i, v))
                TextAt(surface, lineX - label->offset, baseline, label->text);
        }
    }
    if (const auto m = platform::GridCount(yMax, yInt)) {
        for (int j = 0; j <= *m; ++j) {
            const double lineY = baseline - j * pitchY;
            surface.line(pv::kLeft, lineY, W - pv::kRight, lineY, pv::kGrid);
            const double v = yInt * j;
            if (const auto label = DisplacementLabel(yInt, j, v))
                TextAt(surface, label->offset, lineY - 96, label->text);
        }
    }

    // The δet line; mid is the lower limit's displacement at the load TS.
    double mid = 0;
    // The test also guards the division. With To 20, Tt 120, TS 70 and dLower 10, mid is 10 * 50 /
    // 100 = 5. If Tt does not exceed To, mid stays 0 and the δet line is left out.
    if (Tt - To > 0) {
        mid = dLower * (TS - To) / (Tt - To);
        surface.line(x(To), y(0), x(Tt), y(dEt), pv::kLimitLines);
        TextAt(surface, x(Tt) + 48, y(dEt) - 96, QStringLiteral("{ δet }"));
    }
    if (in.noLimitCurves) return std::nullopt;

    surface.line(x(To), y(0), x(Tt), y(dUpper), pv::kLimitLines);
    TextAt(surface, x(Tt) + 48, y(dUpper) - 96, QStringLiteral("{δet″}"));

    // With the points switched off, the lower limit runs straight from To, and false tells the
    // caller to hide both results.
    if (in.noTrTsPoints) {
        surface.line(x(To), y(0), x(Tt), y(dLower), pv::kLimitLines);
        TextAt(surface, x(Tt) + 48, y(dLower) - 96, QStringLiteral("{δet′}"));
        return false;
    }

    // Without a TS point the lower limit has no bend: it starts at TR on the load axis and goes
    // straight to Tt.
    if (!HasTsPoint(Tt, in.loadTS)) {
        surface.line(x(TR), y(0), x(Tt), y(dLower), pv::kLimitLines);
        TextAt(surface, x(Tt) + 48, y(dLower) - 96, QStringLiteral("{δet′}"));
        return true;
    }

    surface.line(x(TR), y(0), x(TS), y(mid), pv::kLimitLines);
    // Continues from where the previous line ended, at TS and mid, which gives the lower limit its
    // bend there.
    surface.lineTo(x(Tt), y(dLower), pv::kLimitLines);
    TextAt(surface, x(Tt) + 48, y(dLower) - 96, QStringLiteral("{δet′}"));
    surface.setLineStyle(LineStyle::Dot);
    surface.line(x(TS), baseline, x(TS), gridTop, pv::kTs);
    surface.line(x(TR), baseline, x(TR), gridTop, pv::kTr);
    // The line style persists on the surface, so it is set back before the marks are drawn.
    surface.setLineStyle(LineStyle::Solid);

    // The TS mark at the lower line, the TR mark on the load axis.
    const double px = x(TS);
    const double py = y(mid);
    TextAt(surface, px + 400, py + 100, QStringLiteral("Ｔｓ"));
    surface.line(px, py, px + 200, py + 200, pv::kTs);
    // Starts at the end of the line just drawn, so no other drawing call belongs between the two.
    surface.lineTo(px + 400, py + 200, pv::kTs);
    surface.circle(px, py, 50, pv::kTs);

    const double qx = x(TR);
    const double qy = baseline;
    TextAt(surface, qx - 720, qy - 680, QStringLiteral("ＴR"));
    surface.line(qx, qy, qx - 300, qy - 600, pv::kTr);
    surface.lineTo(qx - 450, qy - 600, pv::kTr);
    surface.circle(qx, qy, 50, pv::kTr);
    return true;
}

}  // namespace conditions

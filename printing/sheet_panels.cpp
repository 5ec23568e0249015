// The load–displacement panel on the half page and in the quadrant.
#include "printing/sheet_panels.h"

#include "platform/core/math.h"
#include "platform/core/text.h"

namespace printing::sheets {

using platform::draw::LineStyle;
using platform::draw::Surface;

void DrawLoadDisplacementPanel(Surface& page, AnalysisSheetSources& sources, LoadDisplacementPlace place) {
    const bool half = place == LoadDisplacementPlace::HalfPage;
    const record::PrintSettings& settings = sources.settings;
    const auto& record = sources.state.record;
    page.setFontName(QStringLiteral("標準明朝"));

    const double xMax = Box(sources, 7);
    const double xInterval = Box(sources, 8);
    const double yMax = half ? StoredBox(sources, 9) : Box(sources, 9);
    const double yInterval = half ? StoredBox(sources, 10) : Box(sources, 10);
    const double W = sources.pageWidth;
    const double H = sources.pageHeight;
    const double offsetY = (H - H / 8) / 2 - 100;
    const double offsetX = half ? -310 : (W - W / 8) / 2 - 310;
    const double gridLeft = offsetX + 400;
    const double gridTop = offsetY + 200;
    const double gridWidth = half ? (W - W / 8) - 650 : (W - W / 8) / 2 - 650;
    const double gridHeight = (H - H / 8) / 2 - 400;
    const double loadScale = platform::ScaleFactor(gridWidth, xMax);
    const double displacementScale = platform::ScaleFactor(gridHeight, yMax);

    page.setFontSize(8);
    page.setLineStyle(LineStyle::Solid);
    static constexpr std::array<double, 4> kLoadOffsets{60, 100, 180, 240};
    if (const auto n = graphs::GridCount(xMax, xInterval)) {
        for (int i = 0; i <= *n; ++i) {
            const double d = i * xInterval * loadScale;
            GridLine(page, settings, gridLeft + d, gridTop, gridLeft + d, gridTop + gridHeight);
            TickNumber(page, gridLeft + d, kLoadOffsets, offsetY + 30, xInterval * i);
        }
    }
    // The displacement numbers stand at offsetX + t, written as offsets left
    // of offsetX.
    static constexpr std::array<double, 4> kHalfPageTicks{-190, -110, -30, 30};
    static constexpr std::array<double, 4> kQuadrantTicks{-240, -160, -80, -20};
    if (const auto m = graphs::GridCount(yMax, yInterval)) {
        for (int j = 0; j <= *m; ++j) {
            const double e = j * yInterval * displacementScale;
            GridLine(page, settings, gridLeft, gridTop + e, gridLeft + gridWidth, gridTop + e);
            if (half && j == 0) continue;
            TickNumber(page, offsetX, half ? kHalfPageTicks : kQuadrantTicks, gridTop + e - 50,
                       yInterval * j);
        }
    }
    page.setLineStyle(LineStyle::Solid);

    const auto& heads = sources.state.averages.HeadAverage[0];
    DrawCurve(page, settings,
              graphs::ReadingSeries(
                  record, [&](int r) { return record.stages.PointLoad[std::size_t(r - 1)].number(); },
                  [&](int r) { return heads[std::size_t(r)].number(); }),
              gridLeft, loadScale, gridTop, displacementScale, graphs::YDirection::Down);

    const double titleY = H - H / 8 - 600;
    Title(page, (W - W / 8) / 4 * 3 - (half ? 500 : 300), titleY, QStringLiteral("荷重 - 変位量曲線"));
    if (half) {
        page.setFontSize(12);
        Text(page, 2000, titleY, platform::Trimmed(record.conditions.AnchorHoleNo));
        page.setForeColor(platform::draw::kBlack);
    }
    page.setFontSize(8);
    const QString loadCaption = QStringLiteral("荷重(") + record::LoadUnit(record.plan) + QStringLiteral(")");
    if (half)
        Text(page, gridWidth - 700, H / 2 - 850, loadCaption);
    else
        Text(page, 2 * gridWidth, gridHeight + 600, loadCaption);
    const double captionX = half                                                  ? 200
                            : settings.PrintPaperSize == platform::draw::kPaperA4 ? W / 20 + gridWidth + 50
                                                                                  : W / 20 + gridWidth - 250;
    for (int k = 0; k < 4; ++k)
        Text(page, captionX, 1.5 * gridHeight + 200 * (k + 1), DisplacementCaption()[std::size_t(k)]);
}

}  // namespace printing::sheets

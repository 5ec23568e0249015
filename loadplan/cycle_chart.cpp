// The load-cycle chart print.
#include "loadplan/cycle_chart.h"

#include <cmath>
#include <optional>

#include "loadplan/plan_text.h"
#include "platform/core/text.h"

namespace loadplan {

namespace {

using platform::FormatPicture;
using platform::LeadingNumber;
using platform::Trimmed;
using platform::draw::Surface;

// The origin lies this far into the printable area, on both axes.
constexpr double kOffset = 1500;

std::optional<double> Finite(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// a / b * c, or nothing when it cannot be computed.
std::optional<double> Scaled(double a, double b, double c) {
    if (b == 0 || !std::isfinite(b)) return std::nullopt;
    return Finite(a / b * c);
}

// The chart's scales: the time axis spans 1.1 times the total test time, the
// load axis 1.1 times the maximum load.
struct Scales {
    double right = 0;   // R, the frame's right edge
    double bottom = 0;  // B, the frame's bottom edge and the time axis
    double totalTime = 0;
    double maxLoad = 0;

    std::optional<double> x(double minutes) const { return Scaled(right, totalTime * 1.1, minutes); }
    std::optional<double> y(double load) const {
        const double denominator = maxLoad * 1.1;
        if (denominator == 0 || !std::isfinite(denominator)) return std::nullopt;
        return Finite(bottom - bottom * load / denominator);
    }
};

void Assign(double& value, std::optional<double> computed) {
    if (computed) value = *computed;
}

void DrawPoints(Surface& page, const Scales& scales, const record::LoadStageTable& table,
                const QString& unit) {
    // A coordinate that cannot be computed keeps the value it had.
    double x = 0;
    double y = 0;
    for (std::size_t i = 0; i < record::kPoints; ++i) {
        if (Trimmed(table.PointElapsedTime[i]).isEmpty()) break;
        const double load = table.PointLoad[i].number();
        Assign(x, scales.x(table.PointElapsedTime[i].number()));
        Assign(y, scales.y(load));
        if (i == 0) {
            page.line(x, y, x, y);
        } else {
            page.lineTo(x, y);  // from the point before (the circle left the position at its centre)
        }
        page.circle(x, y, 30);
        if (Trimmed(table.PointKind[i]) == kind::kVirginStart) {
            page.printAt(x, y - 200, FormatPicture(load, "####0.0") + unit);
            page.moveTo(x, y);
        }
    }
}

void DrawTimeAxis(Surface& page, const Scales& scales) {
    const double step = LeadingNumber(FormatPicture(scales.totalTime / 10, "###0"));
    double x = 0;
    for (int j = 1; j <= 10; ++j) {
        Assign(x, scales.x(j * step));
        page.printAt(x, scales.bottom + 100, FormatPicture(j * step, "###0"));
        page.line(x, scales.bottom + 50, x, scales.bottom - 50);
    }
    page.printAt(x + 500, scales.bottom + 100, QStringLiteral("(分)"));
}

void DrawTextBlock(Surface& page, const CycleChartBoxes& boxes) {
    page.setFontSize(10);
    page.printAt(500, 500,
                 QStringLiteral("総計測時間 : ") +
                     FormatPicture(LeadingNumber(boxes.totalTimeCaption), "####0.0") + QStringLiteral(" 分"));
    page.printAt(500, 750,
                 QStringLiteral("総計測回数 : ") +
                     FormatPicture(LeadingNumber(boxes.pointCountCaption), "#####0") + QStringLiteral(" 回"));
    page.printAt(500, 1000,
                 QStringLiteral("新規荷重計測間隔 : ") + ReadingTimeList(boxes.virginReadingTimes));
    page.printAt(500, 1250,
                 QStringLiteral("増加時履歴荷重計測間隔 : ") + ReadingTimeList(boxes.reloadReadingTimes));
    page.printAt(500, 1500,
                 QStringLiteral("除荷時履歴荷重計測間隔 : ") + ReadingTimeList(boxes.unloadReadingTimes));
    page.printAt(
        500, 1750,
        QStringLiteral("荷重速度(増加時) : ") + Trimmed(boxes.loadingSpeed) + QStringLiteral(" (荷重/分)"));
    // The colon stands under the colon of the line above.
    page.printAt(
        1315, 1950,
        QStringLiteral("(除荷時) : ") + Trimmed(boxes.unloadingSpeed) + QStringLiteral(" (荷重/分)"));
}

}  // namespace

QString ReadingTimeList(std::span<const QString> boxes) {
    QString list;
    const std::size_t n = boxes.size();
    for (std::size_t c = 0; c < n; ++c) {
        if (c + 1 < n && boxes[c + 1].isEmpty()) {
            list += Trimmed(boxes[c]) + QStringLiteral(" (分後)");
            break;
        }
        list += Trimmed(boxes[c]) + (c + 1 < n ? QStringLiteral(" → ") : QStringLiteral(" (分後)"));
    }
    return list;
}

ChartPrint InsatuGraphs(platform::draw::Printer& printer, const record::LoadStageTable& table,
                        const record::LoadPlanInput& plan, const CycleChartBoxes& boxes,
                        const ChartTitle& title) {
    // Whatever happens below, the job does not stay open.
    platform::draw::PrintJobGuard job(printer);

    // Page set-up and frame: a failure here gives the chart up.
    if (!printer.isOpen() || !printer.setOrientation(platform::draw::Orientation::Landscape)) {
        return ChartPrint::SetUpFailed;
    }
    Surface& page = printer.page();
    page.setLayer(platform::draw::Layer::Persistent);
    page.setForeColor(platform::draw::kBlack);
    page.setLineStyle(platform::draw::LineStyle::Solid);
    page.setLineWidth(1);
    page.setFont(platform::draw::FontSpec{QStringLiteral("標準明朝"), 8});
    page.setOrigin(-kOffset, -kOffset);

    const double width = page.widthTwips();
    const double height = page.heightTwips();
    Scales scales;
    scales.right = width / 5 * 4;
    scales.bottom = height / 4 * 3;
    scales.totalTime = static_cast<double>(table.TotalTestTime);
    scales.maxLoad = static_cast<double>(table.MaxLoad);
    if (!std::isfinite(scales.right) || !std::isfinite(scales.bottom) || scales.right <= 0 ||
        scales.bottom <= 0) {
        return ChartPrint::SetUpFailed;
    }
    const double r = scales.right;
    const double b = scales.bottom;
    page.rectangle(0, 0, r, b);
    page.rectangle(-100, -100, r + 100, b + 400);
    page.line(0, b, 0, 0);
    page.line(0, b, r, b);

    // From here on a step that cannot be computed is passed over.
    DrawPoints(page, scales, table, Trimmed(boxes.unitBox));
    DrawTimeAxis(page, scales);
    DrawTextBlock(page, boxes);

    if (title.print) {
        page.setFontSize(14);
        const double n = static_cast<double>(title.text.size());
        page.printAt((r - 180 * n) / 2, -600, title.text);
        page.setFontSize(8);
    }

    page.setFontSize(8);
    const double middle = height / 2;
    page.printAt(100, middle - 200 - kOffset, QStringLiteral(" 荷"));
    page.printAt(100, middle - kOffset, QStringLiteral(" 重"));
    page.printAt(100, middle + 200 - kOffset,
                 QStringLiteral("(") + Trimmed(plan.LoadUnitText) + QStringLiteral(")"));

    return job.end() ? ChartPrint::Sent : ChartPrint::NotSent;
}

}  // namespace loadplan

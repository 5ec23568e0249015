// The plan diagram.
#include "loadplan/plan_diagram.h"

#include "loadplan/plan_text.h"

namespace loadplan {

using platform::FormatPicture;
using platform::draw::kBlack;

DiagramFrame FrameForPicture(double width, double height, double margin) {
    DiagramFrame frame;
    frame.margin = margin;
    frame.left = margin;
    frame.top = margin;
    frame.right = width - margin;
    frame.bottom = height - margin;
    frame.pictureHeight = height;
    return frame;
}

platform::draw::ColorValue MarkColor(const QString& k) {
    if (k == kind::kVirginStart) return diagram_color::kVirginStart;
    if (k == kind::kVirginEnd) return diagram_color::kVirginEnd;
    if (k == kind::kInitialEnd) return diagram_color::kInitialEnd;
    if (k == kind::kInitialStart) return diagram_color::kInitialStart;
    return diagram_color::kOther;
}

DiagramResult DrawScheduleDiagram(platform::draw::Surface& surface, const record::LoadStageTable& table,
                                  const DiagramFrame& frame) {
    const double total = static_cast<double>(table.TotalTestTime);
    const double maxLoad = static_cast<double>(table.MaxLoad);
    // A zero scale puts the coordinate at the picture's edge.
    const auto x = [&](double t) {
        return total != 0 ? frame.margin + t * (frame.right - frame.left) / (1.1 * total) : 0.0;
    };
    const auto y = [&](double load) {
        return maxLoad != 0 ? (frame.pictureHeight - frame.margin) -
                                  load * (frame.bottom - frame.top) / (1.1 * maxLoad)
                            : 0.0;
    };

    surface.setLayer(platform::draw::Layer::Persistent);
    surface.setBackColor(platform::draw::kWhite);
    surface.setForeColor(kBlack);
    surface.setLineStyle(platform::draw::LineStyle::Solid);
    surface.setLineWidth(1);
    surface.setFont(platform::draw::FontSpec{QStringLiteral("ＭＳ Ｐゴシック"), 8.25});
    surface.clear();

    // The points, joined in table order.
    double previousX = 0, previousY = 0;
    for (std::size_t i = 0; i < record::kPoints; ++i) {
        if (IsBlank(table.PointElapsedTime[i])) break;
        const double px = x(table.PointElapsedTime[i].number());
        const double py = y(table.PointLoad[i].number());
        if (i == 0)
            surface.line(px, py, px, py, kBlack);
        else
            surface.line(previousX, previousY, px, py, kBlack);
        const QString k = Trimmed(table.PointKind[i]);
        surface.circle(px, py, 30, MarkColor(k));
        if (k == kind::kVirginStart)
            surface.printAt(px + 80, py - 200, FormatPicture(table.PointLoad[i].number(), "####0.0"));
        previousX = px;
        previousY = py;
    }

    // The load axis, then the time axis.
    surface.line(frame.left, frame.bottom, frame.left, frame.top, kBlack);
    surface.line(frame.left, frame.bottom, frame.right, frame.bottom, kBlack);

    // Ten ticks of a whole number of minutes each; none at 0.
    const double interval = platform::LeadingNumber(FormatPicture(total / 10, "###0"));
    for (int k = 1; k <= 10; ++k) {
        const double minutes = k * interval;
        const double xk = x(minutes);
        surface.line(xk, frame.bottom + 50, xk, frame.bottom - 50, kBlack);
        surface.printAt(xk, frame.bottom + 100, FormatPicture(minutes, "###0"));
    }

    // The cross-hair of the current point; a row outside the table puts it
    // at the picture's top left corner.
    double cx = 0, cy = 0;
    const int current = table.CurrentPoint;
    if (current >= 0 && current < record::kPoints) {
        cx = x(table.PointElapsedTime[static_cast<std::size_t>(current)].number());
        cy = y(table.PointLoad[static_cast<std::size_t>(current)].number());
    }
    surface.line(frame.left, cy, frame.right, cy, diagram_color::kCursor);
    surface.line(cx, frame.bottom, cx, frame.top, diagram_color::kCursor);
    surface.circle(cx, cy, 80, diagram_color::kCursor);

    return DiagramTotals(table);
}

DiagramResult DiagramTotals(const record::LoadStageTable& table) {
    DiagramResult result;
    result.totalTestTime = table.TotalTestTime;
    const int last = table.PointCount - 1;
    if (last >= 0 && last < record::kPoints)
        result.totalTestTime = ToSingle(table.PointElapsedTime[static_cast<std::size_t>(last)].number());
    result.totalLabel =
        FormatPicture(static_cast<double>(result.totalTestTime), "###0.0") + QStringLiteral(" 分");
    return result;
}

}  // namespace loadplan

// The plan diagram.
#include "loadplan/plan_diagram.h"

#include "loadplan/plan_text.h"

#include <memory>
#include <vector>

#include "platform/draw/image_surface.h"

namespace loadplan {

using platform::FormatPicture;
using platform::draw::kBlack;

// Insets the picture by the margin on all four sides but keeps the full height, from which loads
// are measured upwards. A picture of 6000 by 4000 with margin 500 gives left 500, right 5500, top
// 500 and bottom 3500.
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
    // The comparison is exact, so the caller must trim the stored kind first; an empty or unknown
    // kind gets the kOther colour.
    if (k == kind::kVirginStart) return diagram_color::kVirginStart;
    if (k == kind::kVirginEnd) return diagram_color::kVirginEnd;
    if (k == kind::kInitialEnd) return diagram_color::kInitialEnd;
    if (k == kind::kInitialStart) return diagram_color::kInitialStart;
    return diagram_color::kOther;
}

namespace {

// The scale of the diagram: minutes to x and load to y, twips.
struct DiagramScale {
    DiagramScale(const record::LoadStageTable& table, const DiagramFrame& frame)
        : frame(frame),
          total(static_cast<double>(table.TotalTestTime)),
          maxLoad(static_cast<double>(table.MaxLoad)) {}
    // A zero scale puts the coordinate at the picture's edge.
    double x(double t) const {
        // The factor 1.1 leaves room behind the last point. With margin 500, right 5500 and a
        // total of 100, minute 100 falls at 500 + 100 * 5000 / 110, about 5045.
        return total != 0 ? frame.margin + t * (frame.right - frame.left) / (1.1 * total) : 0.0;
    }
    double y(double load) const {
        // Loads grow upwards while y grows downwards, hence the subtraction. With height 4000,
        // margin 500, a frame from 500 to 3500 and a maximum of 50, load 0 falls at 3500 and load
        // 50 at about 773.
        return maxLoad != 0 ? (frame.pictureHeight - frame.margin) -
                                  load * (frame.bottom - frame.top) / (1.1 * maxLoad)
                            : 0.0;
    }
    // Held by reference: the frame must outlive the scale, so do not build one from a temporary.
    const DiagramFrame& frame;
    double total;
    double maxLoad;
};

// Shared by the fresh drawing and the cached one, so that the cross-hair starts from the same pen
// and font settings in both cases.
void SetUpSurface(platform::draw::Surface& surface) {
    surface.setLayer(platform::draw::Layer::Persistent);
    surface.setBackColor(platform::draw::kWhite);
    surface.setForeColor(kBlack);
    surface.setLineStyle(platform::draw::LineStyle::Solid);
    surface.setLineWidth(1);
    surface.setFont(platform::draw::FontSpec{QStringLiteral("ＭＳ Ｐゴシック"), 8.25});
}

// Everything but the cross-hair, on a cleared surface.
void DrawScheduleBody(platform::draw::Surface& surface, const record::LoadStageTable& table,
                      const DiagramFrame& frame) {
    const DiagramScale scale(table, frame);
    const auto x = [&scale](double t) { return scale.x(t); };
    const auto y = [&scale](double load) { return scale.y(load); };
    SetUpSurface(surface);
    surface.clear();

    // The points, joined in table order.
    double previousX = 0, previousY = 0;
    for (std::size_t i = 0; i < record::kPoints; ++i) {
        // The first blank time ends the plan; rows behind it are ignored even when filled. The
        // cache key stops at the same place, and the two must be changed together.
        if (IsBlank(table.PointElapsedTime[i])) break;
        const double px = x(table.PointElapsedTime[i].number());
        const double py = y(table.PointLoad[i].number());
        // The first point has no predecessor, so its line runs to itself instead of coming from 0,
        // 0.
        if (i == 0)
            surface.line(px, py, px, py, kBlack);
        else
            surface.line(previousX, previousY, px, py, kBlack);
        // The stored kind is trimmed because it is compared with the kind constants as a whole,
        // here and in MarkColor.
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
    const double interval = platform::LeadingNumber(FormatPicture(scale.total / 10, "###0"));
    for (int k = 1; k <= 10; ++k) {
        const double minutes = k * interval;
        const double xk = x(minutes);
        surface.line(xk, frame.bottom + 50, xk, frame.bottom - 50, kBlack);
        surface.printAt(xk, frame.bottom + 100, FormatPicture(minutes, "###0"));
    }
}

// The cross-hair of the current point; a row outside the table puts it at
// the picture's top left corner.
void DrawScheduleCursor(platform::draw::Surface& surface, const record::LoadStageTable& table,
                        const DiagramFrame& frame) {
    const DiagramScale scale(table, frame);
    double cx = 0, cy = 0;
    const int current = table.CurrentPoint;
    // CurrentPoint is checked before it is used as an index, since it may lie outside the table.
    if (current >= 0 && current < record::kPoints) {
        cx = scale.x(table.PointElapsedTime[static_cast<std::size_t>(current)].number());
        cy = scale.y(table.PointLoad[static_cast<std::size_t>(current)].number());
    }
    surface.line(frame.left, cy, frame.right, cy, diagram_color::kCursor);
    surface.line(cx, frame.bottom, cx, frame.top, diagram_color::kCursor);
    // The radius of 80 leaves the point's own mark, of radius 30, visible inside the ring.
    surface.circle(cx, cy, 80, diagram_color::kCursor);
}

}  // namespace

DiagramResult DrawScheduleDiagram(platform::draw::Surface& surface, const record::LoadStageTable& table,
                                  const DiagramFrame& frame) {
    // The body clears the surface, so the cross-hair has to come second. The table is not changed;
    // the caller stores the returned total.
    DrawScheduleBody(surface, table, frame);
    DrawScheduleCursor(surface, table, frame);
    return DiagramTotals(table);
}

// What the body of the diagram is drawn from.
struct ScheduleDiagramCache::Key {
    // CurrentPoint is left out on purpose: it moves only the cross-hair, which is drawn anew each
    // time, so stepping through the points reuses the body. Whatever else DrawScheduleBody comes
    // to read must be added here, or an outdated picture would be shown.
    std::vector<record::Text8> elapsed;
    std::vector<record::Text8> loads;
    std::vector<record::Text4> kinds;
    float totalTestTime = 0;
    float maxLoad = 0;
    DiagramFrame frame;
    // Size and resolution belong to the key because the cached picture is made of pixels: a
    // resized surface needs a new body.
    QSize pixels;
    double pixelsPerTwip = 0;

    Key(const record::LoadStageTable& table, const DiagramFrame& frame,
        const platform::draw::ImageSurface& surface)
        : totalTestTime(table.TotalTestTime),
          maxLoad(table.MaxLoad),
          frame(frame),
          pixels(surface.widthPixels(), surface.heightPixels()),
          pixelsPerTwip(surface.pixelsPerTwip()) {
        for (std::size_t i = 0; i < record::kPoints && !IsBlank(table.PointElapsedTime[i]); ++i) {
            elapsed.push_back(table.PointElapsedTime[i]);
            loads.push_back(table.PointLoad[i]);
            kinds.push_back(table.PointKind[i]);
        }
    }
    bool operator==(const Key& other) const {
        // pictureHeight counts as well, since the load coordinates are measured from it.
        const auto sameFrame = [](const DiagramFrame& a, const DiagramFrame& b) {
            return a.margin == b.margin && a.left == b.left && a.top == b.top && a.right == b.right &&
                   a.bottom == b.bottom && a.pictureHeight == b.pictureHeight;
        };
        return elapsed == other.elapsed && loads == other.loads && kinds == other.kinds &&
               totalTestTime == other.totalTestTime && maxLoad == other.maxLoad &&
               sameFrame(frame, other.frame) && pixels == other.pixels &&
               pixelsPerTwip == other.pixelsPerTwip;
    }
};

// Constructor and destructor are defined here, where Key is a complete type, as the owning pointer
// needs that to delete it.
ScheduleDiagramCache::ScheduleDiagramCache() = default;
ScheduleDiagramCache::~ScheduleDiagramCache() = default;

DiagramResult ScheduleDiagramCache::draw(platform::draw::ImageSurface& surface,
                                         const record::LoadStageTable& table, const DiagramFrame& frame) {
    auto key = std::make_unique<Key>(table, frame, surface);
    // key_ is null before the first drawing. The line scale is not part of the key and is compared
    // on its own.
    if (key_ && *key_ == *key && surface.lineScale() == lineScale_) {
        // The same body as last time: its picture, and the surface as the
        // drawing of it leaves it.
        SetUpSurface(surface);
        surface.restorePersistentImage(body_);
        // Restoring the picture does not replay the drawing, so the current position is set to
        // where the body had left it.
        surface.moveTo(bodyEndX_, bodyEndY_);
    } else {
        DrawScheduleBody(surface, table, frame);
        // Taken before the cross-hair is drawn; otherwise old cross-hairs would be stored and come
        // back with every reuse.
        body_ = surface.persistentImage();
        bodyEndX_ = surface.currentX();
        bodyEndY_ = surface.currentY();
        lineScale_ = surface.lineScale();
        key_ = std::move(key);
    }
    DrawScheduleCursor(surface, table, frame);
    return DiagramTotals(table);
}

// Reads the total from the last counted row, so PointCount must be current. With a count of 3 and
// "12.5" in row 2 the total is 12.5 and the label "12.5 分". A count of 0, or one beyond the table,
// keeps the total the table already has.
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

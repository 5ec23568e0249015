// The plan diagram: load against elapsed time, a circle per measurement
// point coloured by its kind, the joining lines, the load labels of the
// virgin stage starts, the time axis with ten ticks and the cross-hair of
// the current point.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "platform/draw/surface.h"
#include "record/test_record.h"

namespace platform::draw {
class ImageSurface;
}

namespace loadplan {

// The frame of the diagram inside its picture, twips.
struct DiagramFrame {
    double margin = 300;
    double left = 300;
    double top = 300;
    double right = 7755;
    double bottom = 2895;
    // The picture's outer height (the load scale counts up from
    // pictureHeight - margin).
    double pictureHeight = 3195;
};

// The frame for a picture of the given outer size.
DiagramFrame FrameForPicture(double width, double height, double margin = 300);

// Colours of the marks, 0x00BBGGRR.
namespace diagram_color {
inline constexpr platform::draw::ColorValue kVirginStart = platform::draw::kBlue;
inline constexpr platform::draw::ColorValue kVirginEnd = platform::draw::kRed;
inline constexpr platform::draw::ColorValue kInitialEnd = platform::draw::kBrightPurple;
inline constexpr platform::draw::ColorValue kInitialStart = platform::draw::kDarkGrey;
inline constexpr platform::draw::ColorValue kOther = platform::draw::kGreen;
inline constexpr platform::draw::ColorValue kCursor = platform::draw::kLightRed;
}  // namespace diagram_color
// The colour of a point's mark by its kind code.
platform::draw::ColorValue MarkColor(const QString& trimmedKind);

struct DiagramResult {
    // The total test time from the last point (row PointCount - 1); the
    // table's value when the plan has no points.
    float totalTestTime = 0;
    // The text beside "総試験時間 :".
    QString totalLabel;
};

// The total test time and its label that a redraw leaves, without drawing.
DiagramResult DiagramTotals(const record::LoadStageTable& table);

// Draws the whole plan as the table holds it, scaled by the table's
// TotalTestTime and MaxLoad as they stand, with the cursor at CurrentPoint.
DiagramResult DrawScheduleDiagram(platform::draw::Surface& surface, const record::LoadStageTable& table,
                                  const DiagramFrame& frame);

// DrawScheduleDiagram for a window that redraws its diagram often, mostly
// with nothing changed but the current point: when the points, the scales,
// the frame and the picture are those of the last drawing, the picture of
// the points is put back as that drawing left it and only the cross-hair is
// drawn anew. The result on the surface is the same as DrawScheduleDiagram's.
class ScheduleDiagramCache {
public:
    ScheduleDiagramCache();
    ~ScheduleDiagramCache();
    ScheduleDiagramCache(const ScheduleDiagramCache&) = delete;
    ScheduleDiagramCache& operator=(const ScheduleDiagramCache&) = delete;

    DiagramResult draw(platform::draw::ImageSurface& surface, const record::LoadStageTable& table,
                       const DiagramFrame& frame);

private:
    struct Key;
    std::unique_ptr<Key> key_;
    QImage body_;
    double bodyEndX_ = 0;
    double bodyEndY_ = 0;
    double lineScale_ = 0;
};

}  // namespace loadplan

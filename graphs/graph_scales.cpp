// Scale slots, automatic scales and the restoring of the boxes.
#include "graphs/graph_scales.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/core/field_text.h"
#include "platform/core/text.h"

namespace graphs {

using platform::FormatPicture;
using platform::LeadingNumber;

namespace {

// Box number of every slot, in slot order.
constexpr std::array<int, kScaleBoxes> kBoxOfSlot = {
    7, 8, 9, 10, 5, 6, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1, 2, 3, 4, 25, 26, 27, 28, 21, 22, 23, 24,
};

// A number written with a picture and read back.
double ReadBack(double value, std::string_view picture) {
    return LeadingNumber(FormatPicture(value, picture));
}

// X × 1.2, / 10, × 10, each written with the picture and read back.
float Enlarge(float extent, std::string_view picture) {
    double x = ReadBack(double(extent) * 1.2, picture);
    x = ReadBack(x / 10, picture);
    x = ReadBack(x * 10, picture);
    return static_cast<float>(x);
}

// A number into a scale box as its 8-character slot keeps it; one the slot
// cannot hold leaves the box as it is.
void SetBox(ScaleBoxes& boxes, int box, double value, std::string_view picture) {
    if (const auto text = platform::FieldText(value, picture)) boxes.setText(box, *text);
}

// One set of four boxes: the two maxima, then each interval as a tenth of
// its maximum box, then the four texts into their slots.
void WriteSet(const std::array<int, 4>& set, double xMax, double yMax, std::string_view picture,
              ScaleBoxes& boxes, record::GraphScales& scales) {
    SetBox(boxes, set[0], xMax, picture);
    SetBox(boxes, set[2], yMax, picture);
    SetBox(boxes, set[1], LeadingNumber(boxes.text(set[0])) / 10, picture);
    SetBox(boxes, set[3], LeadingNumber(boxes.text(set[2])) / 10, picture);
    for (int box : set) StoreBoxInSlot(box, boxes.text(box), scales);
}

struct Decades {
    const char* max;
    const char* min;
};

// The pair of decades of a log axis for a tenth of its extent.
Decades LogDecadePair(double v, bool displacement) {
    if (v == 0) return {"100", "1"};
    if (v > 0 && v < 0.1) return {"1", "0.01"};
    if (v > 0.09 && v < 1) return {"10", "0.1"};
    if (v > 0.99 && v < 10) return {"100", "1"};
    if (v > 9.99 && v < 100) return {"1000", displacement ? "1" : "10"};
    if (v > 99.99 && v < 1000) return {"10000", displacement ? "10" : "100"};
    if (v > 999.99 && v < 10000) return {"100000", displacement ? "10" : "1000"};
    return {"100", "1"};
}

// The boxes of a kind in box order: X maximum, X interval, Y maximum, Y
// interval.
std::array<int, 4> SetOf(GraphKind kind) {
    const ScaleBoxSpec& spec = ScaleBoxesOf(kind);
    return {spec.xMax, spec.xInterval, spec.yMax, spec.yInterval};
}

}  // namespace

int SlotOfBox(int box) {
    const auto it = std::find(kBoxOfSlot.begin(), kBoxOfSlot.end(), box);
    return it == kBoxOfSlot.end() ? -1 : int(it - kBoxOfSlot.begin());
}

std::vector<int> BoxesOfKind(GraphKind kind) {
    if (kind == GraphKind::FourQuadrant) {
        std::vector<int> boxes;
        for (GraphKind part : {GraphKind::LoadDisplacement, GraphKind::TimeDisplacement,
                               GraphKind::ElasticPlastic, GraphKind::TimeLoad})
            for (int box : SetOf(part)) boxes.push_back(box);
        return boxes;
    }
    const int index = int(kind);
    if (index < 0 || index >= kGraphKinds) return {};
    const auto set = SetOf(kind);
    return {set.begin(), set.end()};
}

void StoreBoxInSlot(int box, const QString& text, record::GraphScales& scales) {
    const int slot = SlotOfBox(box);
    if (slot >= 0) scales.GraphScaleSlots[std::size_t(slot)].store(text);
}

void StoreAllBoxes(const ScaleBoxes& boxes, record::GraphScales& scales) {
    for (int box = 1; box <= kScaleBoxes; ++box) StoreBoxInSlot(box, boxes.text(box), scales);
}

QString PlainDecimal(const QString& text) {
    return platform::ShortestText(LeadingNumber(text));
}

void RestoreScaleBoxes(GraphKind kind, const record::GraphScales& scales, ScaleBoxes& boxes) {
    for (int box : BoxesOfKind(kind)) {
        const int slot = SlotOfBox(box);
        boxes.setText(box, PlainDecimal(scales.GraphScaleSlots[std::size_t(slot)].toQString()));
    }
}

Extents ComputeExtents(const record::TestRecord& record, const record::AverageDisplacements& averages) {
    Extents extents;
    extents.load = float(ReadBack(record.conditions.MaxTestLoad.number(), "#####0"));
    const int rows = DrawnRowCount(record);
    if (rows > 0)
        extents.time =
            float(ReadBack(record.stages.PointElapsedTime[std::size_t(rows - 1)].number(), "#####0"));
    // Writing with a picture and reading back keeps the order of the values
    // (it rounds on the decimal digits), so the largest of the averages read
    // back is the largest average, read back; a value that is not finite
    // reads back as 0, which never raises the extent.
    double head = -std::numeric_limits<double>::infinity();
    double reaction = head;
    for (int r = 1; r <= rows; ++r) {
        const double h = averages.HeadAverage[0][std::size_t(r)].number();
        if (std::isfinite(h) && h > head) head = h;
        const double q = averages.ReactionAverage[0][std::size_t(r)].number();
        if (std::isfinite(q) && q > reaction) reaction = q;
    }
    if (std::isfinite(head)) extents.head = std::max(extents.head, float(ReadBack(head, "#####0")));
    if (std::isfinite(reaction))
        extents.reaction = std::max(extents.reaction, float(ReadBack(reaction, "#####0.00")));
    extents.load = std::max(1.0f, Enlarge(extents.load, "####0"));
    extents.head = std::max(1.0f, Enlarge(extents.head, "####0"));
    extents.reaction = std::max(1.0f, Enlarge(extents.reaction, "####0.0"));
    extents.time = Enlarge(extents.time, "####0");
    return extents;
}

void AutoScaleGraph(GraphKind kind, const Extents& extents, ScaleBoxes& boxes, record::GraphScales& scales) {
    switch (kind) {
        case GraphKind::LoadDisplacement:
            WriteSet(SetOf(GraphKind::LoadDisplacement), extents.load, extents.head, "####0", boxes, scales);
            break;
        case GraphKind::TimeDisplacement:
            WriteSet(SetOf(GraphKind::TimeDisplacement), extents.time, extents.head, "####0", boxes, scales);
            break;
        case GraphKind::ElasticPlastic:
            WriteSet(SetOf(GraphKind::ElasticPlastic), extents.load, extents.head, "####0", boxes, scales);
            break;
        case GraphKind::Creep: {
            const char* fixed[4] = {"50", "1", "2", "0.2"};
            const auto set = SetOf(GraphKind::Creep);
            for (int i = 0; i < 4; ++i) boxes.setText(set[std::size_t(i)], QString::fromLatin1(fixed[i]));
            for (int box : SetOf(GraphKind::Creep)) StoreBoxInSlot(box, boxes.text(box), scales);
            break;
        }
        case GraphKind::LogLog: {
            const Decades load = LogDecadePair(ReadBack(extents.load / 10.0, "####0.00"), false);
            const Decades head = LogDecadePair(ReadBack(extents.head / 10.0, "####0.00"), true);
            boxes.setText(1, QString::fromLatin1(load.max));
            boxes.setText(2, QString::fromLatin1(load.min));
            boxes.setText(3, QString::fromLatin1(head.max));
            boxes.setText(4, QString::fromLatin1(head.min));
            for (int box : SetOf(GraphKind::LogLog)) StoreBoxInSlot(box, boxes.text(box), scales);
            break;
        }
        case GraphKind::FourQuadrant:
            for (GraphKind part : {GraphKind::LoadDisplacement, GraphKind::TimeDisplacement,
                                   GraphKind::ElasticPlastic, GraphKind::TimeLoad})
                AutoScaleGraph(part, extents, boxes, scales);
            break;
        case GraphKind::TimeLoad:
            WriteSet(SetOf(GraphKind::TimeLoad), extents.time, extents.load, "####0", boxes, scales);
            break;
        case GraphKind::ReactionLoadDisplacement: {
            // Written in box order: X maximum, X interval, Y maximum, Y interval.
            const auto set = SetOf(GraphKind::ReactionLoadDisplacement);
            SetBox(boxes, set[0], extents.load, "####0.0");
            SetBox(boxes, set[1], LeadingNumber(boxes.text(set[0])) / 10, "####0.0");
            SetBox(boxes, set[2], extents.reaction, "####0.0");
            SetBox(boxes, set[3], LeadingNumber(boxes.text(set[2])) / 10, "####0.0");
            for (int box : set) StoreBoxInSlot(box, boxes.text(box), scales);
            break;
        }
    }
}

bool PairsDiffer(const ScaleBoxes& boxes, int first, int second, int partnerFirst, int partnerSecond) {
    return LeadingNumber(boxes.text(first)) != LeadingNumber(boxes.text(partnerFirst)) ||
           LeadingNumber(boxes.text(second)) != LeadingNumber(boxes.text(partnerSecond));
}

}  // namespace graphs

// The scale record of the graphs: which box stands for which stored slot,
// the automatic scales computed from the test, the restoring of a graph's
// boxes from the stored scales, and the comparisons of linked axes.
#pragma once

#include <QString>
#include <vector>

#include "graphs/graph_frame.h"
#include "record/test_record.h"

namespace graphs {

// The slot of GraphScaleSlots that stores a box (box number 1 to 28).
int SlotOfBox(int box);
// The boxes a kind draws from, in the order its scales are restored (the
// four-quadrant graph: the boxes of kinds 0, 1, 2 and 6).
std::vector<int> BoxesOfKind(GraphKind kind);

// Stores a box's text in its slot (cut or padded to 8 characters).
void StoreBoxInSlot(int box, const QString& text, record::GraphScales& scales);
// Stores all 28 boxes in their slots.
void StoreAllBoxes(const ScaleBoxes& boxes, record::GraphScales& scales);

// The plain decimal text of a text's leading number: a slot holding "0.20"
// gives "0.2", an empty or non-numeric one "0".
QString PlainDecimal(const QString& text);

// Gives each box of the kind the plain decimal text of its slot.
void RestoreScaleBoxes(GraphKind kind, const record::GraphScales& scales, ScaleBoxes& boxes);

// The four extents of the automatic scales, single-precision as the program
// keeps them.
struct Extents {
    float load = 0;
    float head = 0;
    float reaction = 0;
    float time = 0;
};
// From the maximum test load, the elapsed time of the last point and the
// computed averages of reading rows 1 … min(PointCount, 1000), enlarged and
// rounded.
Extents ComputeExtents(const record::TestRecord& record, const record::AverageDisplacements& averages);

// AutoScaleGraph: writes the automatic scales of the kind into its boxes and
// stores the box texts in their slots.
void AutoScaleGraph(GraphKind kind, const Extents& extents, ScaleBoxes& boxes, record::GraphScales& scales);

// Two pairs of boxes differ when the leading number of a box differs from
// that of its partner.
bool PairsDiffer(const ScaleBoxes& boxes, int first, int second, int partnerFirst, int partnerSecond);

}  // namespace graphs

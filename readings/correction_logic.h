// The displacement correction of one reading, apart from its window: the step
// of the selected reading's average, the correction view drawn over the graph
// canvas, the move of the selected reading and the point labels.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/core/grid_cells.h"
#include "platform/draw/surface.h"
#include "record/test_record.h"

namespace readings {

// The graphs the correction works over, from the graph selector's index.
enum class CorrectionGraph { LoadDisplacement, TimeDisplacement, Reaction, Other };
CorrectionGraph CorrectionGraphOf(int graphSelector);

// The step of the selected reading (1-based) by `sign` × the step text
// (+1 the up click, −1 the down click): the new average "####0.00" of column
// 0's value, as an 8-character field keeps it (see platform::FieldText), goes
// into the averages grid's row of that reading, column 5 for the reaction
// graph, else 4, and, read back, into columns 0 and 1 of the average (column
// 1 so that the next conversion and the finish carry it into the readings).
// The label is the displacement label's text. No step is made (no label) for
// the reading outside the grid's rows or the reaction graph without a
// reaction column; a step beyond a double, or a value the field cannot hold
// (its whole part too wide, or not a finite number), is refused: nothing changes and `refused` is set.
struct AverageStep {
    std::optional<QString> label;
    bool refused = false;
};
// conversionFits, when given, tells whether the new average's conversion
// leaves every gauge of its row a place; one that does not is refused.
AverageStep StepSelectedAverage(platform::GridCells& averagesGrid, int n, int reactionGauges, bool reaction,
                                int selected, double sign, const QString& stepText,
                                record::AverageDisplacements& averages,
                                const std::function<bool(const QString&)>& conversionFits = {});

// What the correction view draws from. The maxima are the texts of the scale
// boxes of the graph shown: load–displacement Text7/Text9, time–displacement
// Text5/Text11, reaction Text25/Text27.
struct CorrectionView {
    CorrectionGraph graph = CorrectionGraph::LoadDisplacement;
    QString xMax;
    QString yMax;
    bool yReversed = false;
    int selected = 1;
};

// The correction view: clears the layer the canvas draws on, then the
// polyline through reading rows 1 … PointCount (at most 1,000) with a circle
// of radius 30 at each, in the load-cycle colours, and the blue cross-hair at
// the selected reading. A maximum that reads 0 or holds no number gives that
// axis the scale 0. `pumpEvents` runs once before the readings are drawn;
// when it answers false (the view is no longer wanted: its window closed or
// another graph chosen meanwhile) nothing more is drawn.
void DrawCorrectionView(platform::draw::Surface& canvas, const CorrectionView& view,
                        const record::LoadStageTable& stages, const record::AverageDisplacements& averages,
                        const std::function<bool()>& pumpEvents);

// The blue cross-hair alone at a reading (the point navigation's mark).
void DrawCorrectionCrossHair(platform::draw::Surface& canvas, const CorrectionView& view,
                             const record::LoadStageTable& stages,
                             const record::AverageDisplacements& averages);

// The previous and next reading of the selection, wrapping between 1 and
// PointCount; a selection outside 1 … PointCount goes to PointCount
// (previous) or 1 (next); without points the selection stays.
int PreviousReading(int selected, int pointCount);
int NextReading(int selected, int pointCount);

// The texts of the point labels (load, displacement, kind group) of a
// reading; a text that is not to change is left empty (a kind code outside
// the eight, a reading outside 1..1,000).
struct PointLabelTexts {
    std::optional<QString> load;
    std::optional<QString> displacement;
    std::optional<QString> kind;
};
PointLabelTexts SelectedPointLabelTexts(const record::LoadStageTable& stages,
                                        const record::AverageDisplacements& averages, int selected,
                                        bool reaction);

// A text field without its padding.
QString FieldText(const QString& text);

}  // namespace readings

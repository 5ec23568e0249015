// The point count of the load-stage table and the moves of the current
// point, with the texts that show the current point.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "record/test_record.h"

namespace loadplan {

// The number of rows before the first row whose load and elapsed time are
// both empty; 1000 when no row of 0..1000 is.
std::int16_t CountPoints(const record::LoadStageTable& table);

// Whether row `row` exists (0..1000) and holds an elapsed time.
bool HasElapsedTime(const record::LoadStageTable& table, int row);

// The last point of the plan: row PointCount - 1, or row 1000 of a full
// table; -1 when the plan has no points.
int LastPoint(const record::LoadStageTable& table);

// The moves of CurrentPoint (a 0-based row on the plan side). Backward moves
// wrap through PointCount, forward moves through the first row without an
// elapsed time.
void MoveToPreviousPoint(record::LoadStageTable& table);  // one back
void MoveToNextPoint(record::LoadStageTable& table);      // one forward
void MoveBackThree(record::LoadStageTable& table);        // "<<"
void MoveForwardThree(record::LoadStageTable& table);     // ">>"

// What the plan window's point boxes show for a row.
struct PointBoxTexts {
    QString elapsed;                  // "####0.0"
    QString load;                     // "####0.0"
    QString hold;                     // "####0.0"
    std::optional<QString> kindName;  // none: the box keeps its text
};
// The point editor's labels for a row.
struct PointLabelTexts {
    QString elapsed;
    QString load;
    QString hold;
    std::optional<QString> kindName;
};
enum class MoveKind {
    Spin,   // one point back or forward: formatted and trimmed texts
    Three,  // "<<" and ">>": the fields as stored
};

// None when the row lies outside 0..1000.
std::optional<PointBoxTexts> PointBoxesFor(const record::LoadStageTable& table, int row);
std::optional<PointLabelTexts> PointLabelsFor(const record::LoadStageTable& table, int row, MoveKind move);

}  // namespace loadplan

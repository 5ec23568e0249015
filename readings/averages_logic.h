// The arithmetic of the averages editor over the grids as cells: the head and
// reaction averages of the readings, the conversion of edited averages back
// into gauge readings by ratio (AverHenkan), the mirror of the averages grid
// into the edited averages, the load, kind and sort-key columns, the
// arithmetic over averages, the clipboard texts and the shared row order of
// the two grids. The averages window and the graph window's redraw call them.
//
// Every pass runs over the grid rows 1 … min(N, 1,000, the grid's data rows).
// A grid row stands for the reading row whose number its column 0 holds (the
// reading number, which travels with the row when the grids are sorted); a
// row whose column 0 holds no number from 1 to 1,000 stands for the reading
// row of its own index.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/core/grid_cells.h"
#include "readings/reading_records.h"
#include "record/test_record.h"

namespace readings {

constexpr int kMaxAverageRows = 1000;  // reading rows 1..1000 of the averages

// The averages columns of the averages grid (the readings grid's gauges
// start at kFirstGaugeColumn).
constexpr int kHeadAverageColumn = 4;
constexpr int kReactionAverageColumn = 5;

// The numbers of head and reaction gauges in use, each held to 0..4.
struct GaugeCounts {
    int head = 0;
    int reaction = 0;
};
GaugeCounts GaugesOf(const record::TestConditions& conditions);

// The number of grid rows a pass runs over: min(n, 1,000, grid rows − 1),
// never below 0.
int PassRows(int n, const platform::GridCells& grid);

// The reading row (1..1000) that grid row gridRow stands for.
int ReadingRowOf(const platform::GridCells& grid, int gridRow);

// The grid row that holds reading row readingRow, or 0 when none of rows
// 1 … min(n, 1,000, grid rows − 1) does.
int GridRowOfReading(const platform::GridCells& grid, int n, int readingRow);

// "####0.00" of the mean of the gauge cells of grid row gridRow in the columns
// first … first + count − 1 (an empty cell counts 0), as an 8-character field
// keeps it (see platform::FieldText); empty when count is 0; nothing when the
// field cannot hold the mean.
std::optional<QString> RowAverageText(const platform::GridCells& grid, int gridRow, int first, int count);

// The averages window's first activation: columns 4 and 5 of the averages grid
// and columns 0 and 1 of the averages := the means of the readings grid's rows;
// every row's base readings := its gauge cells. Rows the readings grid lacks
// are skipped; without head gauges column 4 stays empty; a mean the field
// cannot hold leaves its cell and averages as they are.
void LoadAveragesFromReadings(platform::GridCells& averagesGrid, const platform::GridCells& readingsGrid,
                              int n, GaugeCounts gauges, record::AverageDisplacements& averages,
                              record::ConversionBases& bases);

// The edited averages := columns 4 and (with reaction gauges) 5 of the
// averages grid, as shown (cut or padded to 8 characters).
void MirrorEditedAverages(const platform::GridCells& averagesGrid, int n, GaugeCounts gauges,
                          record::AverageDisplacements& averages);

// Every reading row's base readings := its gauge cells as they stand now
// (the first activation, the finish, the overwrite save).
void TakeBaseReadings(const platform::GridCells& readingsGrid, int n, GaugeCounts gauges,
                      record::ConversionBases& bases);

// AverHenkan (average conversion): per reading row, the edit ratio := the
// edited average (column 1) over the average of the row's base readings
// ("###0.00000", 8 characters), 1 when that average or the ratio reads 0 or
// the edited average equals the base average as shown; then every gauge cell
// := ratio × base reading ("####0.00"), or the base reading as it stands
// where the ratio is 1. A row whose gauge cells no longer hold
// what the last conversion wrote was changed outside a conversion: its cells
// become its base first. Converting again therefore writes the same cells,
// and a value typed character by character ends where the final value alone
// would. A row is converted whole or not at all: where its ratio or the
// product of any of its gauges has no place in the 8-character field (the
// whole part too wide, or not finite), the row keeps its ratio and every
// cell; a product that fits loses only the decimals the field cannot hold,
// so that a cell shows what is stored.
void AverHenkan(platform::GridCells& readingsGrid, int n, GaugeCounts gauges,
                record::AverageDisplacements& averages, record::ConversionBases& bases);

// Whether `edited`, typed as the edited average of reading row readingRow's
// head (or reaction) gauges, converts that row whole by AverHenkan's rule
// from its readings as they stand; a row the readings grid does not show
// has nothing to convert.
bool AverageConversionFits(const platform::GridCells& readingsGrid, int n, GaugeCounts gauges,
                           const record::ConversionBases& bases, int readingRow, bool reaction,
                           const QString& edited);

// The load, sort-key and kind columns (1, 2, 3) of the averages grid's rows
// 1..n from the load-stage table; rows past the plan's points read load 0.
struct AverageRowLabel {
    QString load;  // "####0.0"
    QString key;   // the sort key, empty for a kind outside the eight
    QString kind;  // 「新規」「履上」「下げ」「塑性」 or empty
};
std::vector<AverageRowLabel> AverageRowLabels(const record::LoadStageTable& stages, int n);

// A block of a grid as remembered: the anchor and the end of a selection.
struct GridBlock {
    int row = 0;
    int col = 0;
    int rowSel = 0;
    int colSel = 0;
};

// The arithmetic of the averages frames (+ − × ÷ as op 0..3, the operand the
// typed number of the value text, see platform::FieldNumber) by the readings
// editor's rule: the downward pass over columns block.col … block.colSel and
// rows block.row … lastRow, the block pass within block.row … block.rowSel;
// nothing in a direction where the end lies before the start, and a cell
// keeps its text where ÷ 0 or the result has no place. False, and nothing
// changes, when the operand is beyond a double.
bool ArithmeticDownward(platform::GridCells& grid, const GridBlock& block, int lastRow, int op,
                        const QString& valueText);
bool ArithmeticInBlock(platform::GridCells& grid, const GridBlock& block, int op, const QString& valueText);

// The order of grid rows first … last (at most the grid's last row) after a
// numeric ascending sort by the key column, rows of equal keys keeping their
// order: entry i is the old row that becomes row first + i.
std::vector<int> SortOrder(const platform::GridCells& grid, int keyColumn, int first, int last);

// Puts the rows of a grid into the order (as SortOrder gives it), moving
// whole rows.
void ApplyRowOrder(platform::GridCells& grid, int first, const std::vector<int>& order);

// Puts the data rows of a grid into the order of the reading numbers
// (column 0) of another grid's data rows, so that both grids show one order;
// rows whose reading number the other grid lacks follow in their order.
void MatchRowOrder(platform::GridCells& grid, const platform::GridCells& model);

}  // namespace readings

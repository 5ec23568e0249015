// The block tools of the readings grids: the clipboard text of a block, the
// paste of one column, and the arithmetic over a block of readings.
#pragma once

#include <QString>
#include <optional>

#include "platform/core/grid_cells.h"

namespace readings {

// The cells of rows r0..r1 and columns c0..c1 as clipboard text: Tab between
// the cells of a row, CR LF after each row (no rows when r1 < r0, empty rows
// when c1 < c0).
QString CopyBlockText(const platform::GridCells& grid, int r0, int c0, int r1, int c1);

// Only one column can be pasted: a text holding a Tab is refused.
bool PasteIsRefused(const QString& text);
extern const char16_t* const kPasteRefusedTitle;
QString PasteRefusedMessage();

// Writes the lines of the text, each ended by CR LF, into column col from
// row on, at most down to lastRow, each as "####0.00" of its typed number.
// A value the reading field refuses (too wide, or beyond a double) leaves
// its cell as it was. Returns whether any line was refused.
bool PasteColumn(platform::GridCells& grid, const QString& text, int row, int col, int lastRow);

enum class Operation { Add, Subtract, Multiply, Divide };

// v op x, or nothing when the cell must stay as it is: division by zero, a
// result that is not finite or that would not fit the reading field.
std::optional<QString> Arithmetic(Operation op, double v, double x);

// The arithmetic over the columns c0..c1 (none when c1 < c0) and, in each,
// the rows r0..r1 (none when r1 < r0), cell by cell.
void ArithmeticOverBlock(platform::GridCells& grid, int r0, int c0, int r1, int c1, Operation op, double x);

}  // namespace readings

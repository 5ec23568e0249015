// Pictures of the windows' tool buttons, drawn in code: the calculator and
// the spreadsheet export.
#pragma once

#include <QPixmap>

namespace platform {

// A pocket calculator: a grey case, a green display and a keypad. `size` is
// the side in logical pixels; the pixmap holds `ratio` device pixels for
// each of them.
QPixmap CalculatorIcon(int size, double ratio);
// A spreadsheet: a sheet of green-ruled cells with a green header row and an
// arrow going into it.
QPixmap SpreadsheetIcon(int size, double ratio);

}  // namespace platform

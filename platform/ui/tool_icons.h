// Pictures of the windows' tool buttons, drawn in code: the calculator, the
// spreadsheet export, the graph, the printer, the measuring instrument, the
// averages and the friction loss.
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
// A graph: two axes on white with a blue curve rising and bending over.
QPixmap GraphIcon(int size, double ratio);
// A printer: a grey body with a white sheet going in at the back and coming
// out at the front.
QPixmap PrinterIcon(int size, double ratio);
// A measuring instrument: a case with a dial and its needle, and a cable.
QPixmap InstrumentIcon(int size, double ratio);
// Averages: bars of different heights with a red line across at their mean.
QPixmap AveragesIcon(int size, double ratio);
// Friction loss: an anchor tendon going down into the ground, pulled at its
// head, with the ground's friction acting against it along the way.
QPixmap FrictionLossIcon(int size, double ratio);

}  // namespace platform

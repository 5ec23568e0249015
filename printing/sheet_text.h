// What every printed sheet shares: how a print job ends, a text at a place
// and a text that ends its line.
#pragma once

#include <QString>

#include "platform/draw/surface.h"

namespace printing {

enum class SheetPrint {
    Sent,         // the document was ended and the job sent
    SetUpFailed,  // the printer could not be set up for the sheet: the job was aborted, nothing printed
    NotSent,      // the sheet was drawn but the job could not be completed
};

// Prints a text with its top left corner at (x, y).
inline void PrintAt(platform::draw::Surface& page, double x, double y, const QString& text) {
    page.moveTo(x, y);
    page.print(text);
}

// Prints a text at the current position and ends its line: the position
// moves to x = 0 of the sheet and down by one line of the current font size
// (one em, 20 twips a point), whatever line height the installed face
// reports, so that a sheet's lines fall where it lays them out.
inline void PrintLine(platform::draw::Surface& page, const QString& text) {
    const double y = page.currentY();
    page.printContinue(text);
    page.moveTo(0, y + page.font().points * 20);
}

}  // namespace printing

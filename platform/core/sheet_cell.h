// One text cell of a spreadsheet export, as the export layouts list them in
// the order they are written.
#pragma once

#include <QString>

namespace platform {

struct SheetCell {
    int row = 0;     // from 1
    int column = 0;  // from 1
    QString text;
    friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

}  // namespace platform

// A spreadsheet for tests: records every sheet opened and every cell written
// to it, in order, and can be told to have no sheet to give or to stop taking
// cells part way through.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sheet/export_sheet.h"

namespace platform::sheet {

struct RecordedCell {
    int row = 0;
    int column = 0;
    QString text;
    friend bool operator==(const RecordedCell&, const RecordedCell&) = default;
};

struct RecordedSheet {
    // The cells written, in the order of the writes.
    std::vector<RecordedCell> cells;
    bool finished = false;
    // The text of a cell as last written, or empty when it was never written.
    std::optional<QString> cell(int row, int column) const;
    // The highest row written (0 when none).
    int lastRow() const;
};

class RecordingSheets : public SheetApplication {
public:
    std::unique_ptr<ExportSheet> openSheet() override;

    // False: openSheet gives no sheet, as when no spreadsheet can be had.
    bool available = true;
    // When set, every sheet takes this many cell writes and refuses the rest.
    std::optional<int> cellsTaken;
    // What finish() answers.
    bool finishResult = true;

    // Every sheet opened, in order.
    std::vector<std::shared_ptr<RecordedSheet>> sheets;
    int opened() const { return static_cast<int>(sheets.size()); }
};

}  // namespace platform::sheet

// The recording spreadsheet of the tests.
#include "platform/sheet/recording_sheet.h"

#include <algorithm>

namespace platform::sheet {

namespace {

// Keeps an export's cells in memory. Each openSheet makes a record shared by the list in
// RecordingSheets and the sheet handed out, so it can still be read after the export destroys its
// sheet.
class RecordingSheet : public ExportSheet {
public:
    RecordingSheet(std::shared_ptr<RecordedSheet> record, std::optional<int> cellsTaken, bool finishResult)
        : record_(std::move(record)), cellsLeft_(cellsTaken), finishResult_(finishResult) {}

    bool putCell(int row, int column, const QString& text) override {
        if (record_->finished || row < 1 || column < 1) return false;
        // No value means no limit. With 2, two valid writes are recorded and the third is refused.
        if (cellsLeft_) {
            if (*cellsLeft_ <= 0) return false;
            --*cellsLeft_;
        }
        record_->cells.push_back({row, column, text});
        return true;
    }

    bool finish() override {
        if (record_->finished) return false;
        // Set even when the answer is false, so later writes and a second finish fail either way.
        record_->finished = true;
        return finishResult_;
    }

private:
    std::shared_ptr<RecordedSheet> record_;
    std::optional<int> cellsLeft_;
    bool finishResult_;
};

}  // namespace

std::optional<QString> RecordedSheet::cell(int row, int column) const {
    std::optional<QString> text;
    for (const RecordedCell& c : cells) {
        // The search runs on to the end, so the last write to a cell wins.
        if (c.row == row && c.column == column) text = c.text;
    }
    return text;
}

int RecordedSheet::lastRow() const {
    int last = 0;
    for (const RecordedCell& c : cells) last = std::max(last, c.row);
    return last;
}

std::unique_ptr<ExportSheet> RecordingSheets::openSheet() {
    if (!available) return nullptr;
    auto record = std::make_shared<RecordedSheet>();
    sheets.push_back(record);
    return std::make_unique<RecordingSheet>(record, cellsTaken, finishResult);
}

}  // namespace platform::sheet

// The spreadsheet export shared by every window that sends a table to a
// spreadsheet: the question, a new sheet, one cell write per call, and the
// release at the end, which hands the sheet to the user.
//
// Each export is a workbook of its own: a new .xlsx file in the program's
// export folder, opened with the desktop's spreadsheet application once all
// its cells are written. A spreadsheet that is already open is not attached
// to: no sheet is added to a workbook the user has open.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/core/sheet_cell.h"

namespace platform {
class Beeper;
class MessageBoxes;
}  // namespace platform

namespace platform::sheet {

// The sheet of one export. Cells are addressed as the spreadsheet does, row
// and column counted from 1, and receive texts exactly as given.
class ExportSheet {
public:
    ExportSheet() = default;
    ExportSheet(const ExportSheet&) = delete;
    ExportSheet& operator=(const ExportSheet&) = delete;
    virtual ~ExportSheet() = default;

    // False when the cell could not be written; the export goes on.
    virtual bool putCell(int row, int column, const QString& text) = 0;
    // Completes the sheet and hands it to the user (a workbook is written and
    // opened). True only when the sheet was delivered; a sheet that could not
    // be completed is never handed over. Called once; later cell writes fail.
    virtual bool finish() = 0;
    // The file of a sheet delivered that could not be shown (no application
    // for it, or the application did not start); empty otherwise.
    virtual QString unshownFile() const { return {}; }
};

// Where the sheets of the exports come from.
class SheetApplication {
public:
    virtual ~SheetApplication() = default;
    // A new, empty sheet, or null when none can be made.
    virtual std::unique_ptr<ExportSheet> openSheet() = 0;
    // Where the sheets go (a folder), for the message of a sheet that could
    // not be written.
    virtual QString place() const { return {}; }
};

// The export under way: the sheet that receives the cells. Empty before and
// after every export.
struct ExcelLink {
    std::unique_ptr<ExportSheet> ExcelSheet;
    // Set by a failed step of the export; cleared by ReleaseExcelLink.
    bool failed = false;
    // Set on Yes, with the place the sheet goes to: the release then says
    // when no sheet was delivered.
    bool asked = false;
    QString place;
};

// The first line of the question of the plan and readings exports.
QString ExportQuestion();
// The first line of the question of the per-cycle and creep tables.
QString CreepTableExportQuestion();
// The whole question: the first line, a blank line and, with `caution`, the
// caution line.
QString ExportConfirmation(const QString& firstLine, bool caution);

// Beeps and asks the question (Yes and No, Yes the default, information icon,
// title "Excelへの送信確認"). On Yes opens a new sheet into `link` and returns
// true, also when no sheet could be opened (the cell writes then fail
// silently); any other answer returns false and opens nothing.
bool OpenExportSheet(const QString& firstLine, bool caution, MessageBoxes& messages, Beeper& beeper,
                     SheetApplication& sheets, ExcelLink& link);

// Writes one text cell of the sheet under way; a failure (no sheet, a cell
// that cannot be written) is remembered in `link.failed` and passed over.
void PutSheetCell(ExcelLink& link, int row, int column, const QString& text);

// The last step of every export, also after a No: completes and hands over
// the sheet under way, clears the failure and empties the link. Returns
// whether a sheet was delivered. With `messages`, a sheet asked for that
// could not be had or written is reported with the place it was to go to
// (and nothing is opened), and a sheet delivered that could not be shown
// with the place of its file.
bool ReleaseExcelLink(ExcelLink& link, MessageBoxes* messages = nullptr);

// The message of a workbook written to `path` that could not be opened.
QString UnshownWorkbookText(const QString& path);
// The message of a workbook that could not be written into `folder`.
QString UnwrittenWorkbookText(const QString& folder);

// A whole export: the question, on Yes the cells in their order, and the
// release; a workbook that cannot be written, and one written that cannot be
// opened, is reported.
void ExportCells(const QString& firstLine, bool caution, MessageBoxes& messages, Beeper& beeper,
                 SheetApplication& sheets, const std::vector<SheetCell>& cells);

}  // namespace platform::sheet

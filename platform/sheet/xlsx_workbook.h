// The spreadsheet exports as .xlsx workbooks: each export is a new workbook
// with one sheet, written into the export folder under a name of its own and
// then opened with the application the desktop has for .xlsx files. A
// workbook is there whole under its name or not at all; the temporary file of
// an export cut short is a save leftover of the folder (RemoveSaveLeftovers).
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/sheet/export_sheet.h"

namespace platform {
class Clock;
class DocumentOpener;
}  // namespace platform

namespace platform::sheet {

// The export folder inside the program folder, with a trailing slash.
QString ExportFolderIn(const QString& programFolder);

// A cell text that the workbook holds as a number: its value and the number
// format under which the spreadsheet shows the same digits ("0", "0.0",
// "0.00", ...).
struct SheetNumber {
    double value = 0;
    QString format;
};
// The number of a cell text written as a plain decimal: an optional minus,
// whole digits without leading zeros, optional decimals, at most 15 digits
// in all (so that the value shows them unchanged), blanks around it
// ignored. Any other text ("", "1e5", "007", "-0.00", "100.0kN") stays a text.
std::optional<SheetNumber> SheetNumberOf(const QString& text);

class XlsxWorkbooks : public SheetApplication {
public:
    // Workbooks go into `folder` (created when missing) and are opened
    // through `opener`; their names carry the date and time of `clock`.
    XlsxWorkbooks(QString folder, DocumentOpener& opener, const Clock& clock);

    // A new workbook, written into a temporary file of the folder; once
    // whole it takes a name that no file in the folder has, named for the
    // time of this call. Null when the folder or the temporary file cannot
    // be made.
    std::unique_ptr<ExportSheet> openSheet() override;
    QString place() const override { return folder_; }

    const QString& folder() const { return folder_; }
    // The file of the last workbook written (empty before the first).
    const QString& lastFile() const { return lastFile_; }

private:
    QString folder_;
    DocumentOpener& opener_;
    const Clock& clock_;
    QString lastFile_;
};

}  // namespace platform::sheet

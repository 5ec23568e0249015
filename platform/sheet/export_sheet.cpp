// The steps shared by every spreadsheet export.
#include "platform/sheet/export_sheet.h"

#include "platform/ui/services.h"

namespace platform::sheet {

// Carries an export through a question, a run of cell writes and a release, with one ExcelLink
// passed from step to step as the shared state. ExportCells runs the whole sequence; a caller that
// takes the steps itself must open first and release last. A cell that fails does not stop the
// run, and whether the sheet was delivered is decided by its finish() in the release.
QString ExportQuestion() {
    return QStringLiteral("データを Microsoft Excel へコピーします。よろしいですか？");
}

QString CreepTableExportQuestion() {
    return QStringLiteral("クリープ表データを Microsoft Excel へコピーします。よろしいですか？");
}

QString ExportConfirmation(const QString& firstLine, bool caution) {
    const QString crlf = QStringLiteral("\r\n");
    // Each export is a workbook of its own: nothing is added to a workbook
    // already open, and the question says nothing of it.
    QString text = firstLine + crlf + crlf;
    // The text already ends in two line ends, so this third one puts two empty lines before the
    // caution.
    if (caution) {
        text += crlf +
                QStringLiteral(
                    "（注意）Excel 以外のソフトウェアーが開いている場合、コピー出来ない時があります。") +
                crlf;
    }
    return text;
}

bool OpenExportSheet(const QString& firstLine, bool caution, MessageBoxes& messages, Beeper& beeper,
                     SheetApplication& sheets, ExcelLink& link) {
    beeper.beep();
    MessageSpec question;
    question.text = ExportConfirmation(firstLine, caution);
    question.title = QStringLiteral("Excelへの送信確認");
    question.buttons = MsgButtons::YesNo;
    question.icon = MsgIcon::Information;
    question.defaultButton = 0;
    // The link is untouched here, so `asked` stays false and the release after a No reports
    // nothing.
    if (messages.show(question) != MsgResult::Yes) return false;

    // Without a sheet every cell write fails and is passed over; the release
    // says that none was written.
    link.asked = true;
    // Kept in the link because the release names this folder even when openSheet gives null.
    link.place = sheets.place();
    link.ExcelSheet = sheets.openSheet();
    if (!link.ExcelSheet) link.failed = true;
    return true;
}

void PutSheetCell(ExcelLink& link, int row, int column, const QString& text) {
    // A later success does not clear the flag.
    if (!link.ExcelSheet || !link.ExcelSheet->putCell(row, column, text)) link.failed = true;
}

QString UnshownWorkbookText(const QString& path) {
    return QStringLiteral(
               "ワークブックを開けません（開くアプリケーションがないか、起動できません）。\r\n"
               "ワークブックは次の場所に書き込みました。\r\n") +
           path;
}

QString UnwrittenWorkbookText(const QString& folder) {
    return QStringLiteral("ワークブックを書き込めませんでした。\r\n書き込み先：") + folder +
           QStringLiteral("\r\n書き込み先のフォルダ、空き容量、書き込みの許可を確認して下さい。");
}

bool ReleaseExcelLink(ExcelLink& link, MessageBoxes* messages) {
    bool delivered = false;
    QString unshown;
    if (link.ExcelSheet) {
        delivered = link.ExcelSheet->finish();
        // Must be read before the reset below destroys the sheet.
        if (delivered) unshown = link.ExcelSheet->unshownFile();
    }
    // After a Yes with no sheet, `delivered` is still false, so that case is reported too.
    const bool unwritten = link.asked && !delivered;
    // Copied out because the link is emptied before a message is shown.
    const QString place = link.place;
    link.failed = false;
    link.asked = false;
    link.place.clear();
    link.ExcelSheet.reset();
    if (!messages) return delivered;
    if (unwritten)
        messages->show(
            {UnwrittenWorkbookText(place), QStringLiteral("Rilvanto"), MsgButtons::OK, MsgIcon::Exclamation});
    else if (!unshown.isEmpty())
        messages->show(
            {UnshownWorkbookText(unshown), QStringLiteral("Rilvanto"), MsgButtons::OK, MsgIcon::Exclamation});
    return delivered;
}

void ExportCells(const QString& firstLine, bool caution, MessageBoxes& messages, Beeper& beeper,
                 SheetApplication& sheets, const std::vector<SheetCell>& cells) {
    ExcelLink link;
    if (OpenExportSheet(firstLine, caution, messages, beeper, sheets, link))
        for (const SheetCell& cell : cells) PutSheetCell(link, cell.row, cell.column, cell.text);
    // Runs after a No as well.
    ReleaseExcelLink(link, &messages);
}

}  // namespace platform::sheet

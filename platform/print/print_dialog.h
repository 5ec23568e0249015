// ChoosePrinter, the print dialog before every print: the printers of the
// system and printing to a PDF file, the number of copies, no page range and
// no selection. The printer and copies chosen there receive the job that
// follows.
//
// One print at a time: from the opening of the dialog to the end (or abort)
// of the job it gave, a further ChoosePrinter gets no printer, so that a
// print cannot be started again from inside itself while events are pumped.
#pragma once

#include <QString>
#include <memory>

#include "platform/draw/printer.h"

class QWidget;

namespace platform::print {

class PrinterChooser {
public:
    PrinterChooser();
    PrinterChooser(const PrinterChooser&) = delete;
    PrinterChooser& operator=(const PrinterChooser&) = delete;
    virtual ~PrinterChooser();

    // Shows the dialog over `parent`. The job for the printer chosen, or null
    // when the user cancelled, the dialog failed, or a print is under way.
    // The job is aborted if it is dropped before its document is ended.
    std::unique_ptr<draw::Printer> ChoosePrinter(QWidget* parent = nullptr);

    // A dialog is open or a job it gave is still open.
    bool printing() const;

    // The chooser's dialog and open jobs (shared with the jobs it gave).
    struct Activity;

protected:
    // The dialog itself: the chosen printer, or null.
    virtual std::unique_ptr<draw::Printer> showDialog(QWidget* parent) = 0;

private:
    std::shared_ptr<Activity> activity_;
};

// The system's print dialog.
class SystemPrinterChooser : public PrinterChooser {
public:
    // The file that printing to a PDF file proposes (empty: the dialog's own
    // proposal).
    void setOutputFile(const QString& path) { outputFile_ = path; }

protected:
    std::unique_ptr<draw::Printer> showDialog(QWidget* parent) override;

private:
    QString outputFile_;
};

}  // namespace platform::print

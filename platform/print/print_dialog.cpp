// The print dialog and the one-print-at-a-time rule.
#include "platform/print/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/draw/forwarding_printer.h"
#include "platform/print/qt_printer.h"

namespace platform::print {

// Hands out print jobs one at a time: a request is refused while the dialog or an earlier job is
// open, otherwise the dialog runs and its printer comes back wrapped in a guard. The dialog flag
// and the job count live in one record owned jointly by the chooser and the jobs it gave, so a job
// can still settle its count after the chooser is gone. The count rises when a job is handed out
// and falls once, when the wrapped printer is no longer open.
struct PrinterChooser::Activity {
    bool dialogOpen = false;
    int openJobs = 0;
};

namespace {

// The job handed out by a chooser: counts as a print under way until its
// document is ended or it is aborted, and aborts it when dropped open.
class GuardedPrinter : public draw::ForwardingPrinter {
public:
    GuardedPrinter(std::unique_ptr<draw::Printer> inner, std::shared_ptr<PrinterChooser::Activity> activity);
    ~GuardedPrinter() override {
        // The abort has to come before settle, which lowers the count only when the inner printer
        // reports itself closed.
        if (inner().isOpen()) inner().abort();
        settle();
    }

    bool endDocument() override {
        // The count follows isOpen and not this result, so a document that failed to end but did
        // close still frees the chooser.
        const bool ended = inner().endDocument();
        settle();
        return ended;
    }
    void abort() override {
        inner().abort();
        settle();
    }

private:
    void settle() {
        // counted_ lets this run repeatedly: endDocument and then the destructor take the count
        // from 1 to 0, not to -1.
        if (counted_ && !inner().isOpen()) {
            counted_ = false;
            --activity_->openJobs;
        }
    }

    std::shared_ptr<PrinterChooser::Activity> activity_;
    bool counted_ = true;
};

}  // namespace

PrinterChooser::PrinterChooser() : activity_(std::make_shared<Activity>()) {}

PrinterChooser::~PrinterChooser() = default;

bool PrinterChooser::printing() const {
    return activity_->dialogOpen || activity_->openJobs > 0;
}

std::unique_ptr<draw::Printer> PrinterChooser::ChoosePrinter(QWidget* parent) {
    if (printing()) return nullptr;
    // Set before showDialog, because a dialog can pump events and a ChoosePrinter called from
    // there must find printing() true.
    activity_->dialogOpen = true;
    std::unique_ptr<draw::Printer> chosen = showDialog(parent);
    activity_->dialogOpen = false;
    if (!chosen) return nullptr;
    ++activity_->openJobs;
    return std::make_unique<GuardedPrinter>(std::move(chosen), activity_);
}

GuardedPrinter::GuardedPrinter(std::unique_ptr<draw::Printer> inner,
                               std::shared_ptr<PrinterChooser::Activity> activity)
    : draw::ForwardingPrinter(std::move(inner)), activity_(std::move(activity)) {}

std::unique_ptr<draw::Printer> SystemPrinterChooser::showDialog(QWidget* parent) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QStringLiteral("Rilvanto"));
    if (!outputFile_.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputFile_);
    }
    // The dialog stores the user's choices in this same QPrinter, which QtPrinter then takes over.
    QPrintDialog dialog(printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return std::make_unique<QtPrinter>(std::move(printer));
}

}  // namespace platform::print

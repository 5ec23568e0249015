// A print dialog for tests: answers with a recording printer (set up as the
// test wants, for instance to refuse a paper) or as if the user cancelled,
// and keeps every printer it gave so that the test can read the job after
// the print.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/draw/recording_printer.h"
#include "platform/print/print_dialog.h"

namespace platform::print {

class FakePrinterChooser : public PrinterChooser {
public:
    // The user cancels the dialog.
    bool cancel = false;
    // Runs on each printer before it is handed out.
    std::function<void(draw::RecordingPrinter&)> setUp;
    // Runs while the dialog is "open" (e.g. to try a second print).
    std::function<void()> whileOpen;

    // Dialogs shown, and the printers given, in order.
    int dialogs = 0;
    std::vector<std::shared_ptr<draw::RecordingPrinter>> printers;
    // The last printer given, or null.
    draw::RecordingPrinter* last() const { return printers.empty() ? nullptr : printers.back().get(); }

protected:
    std::unique_ptr<draw::Printer> showDialog(QWidget* parent) override;
};

}  // namespace platform::print

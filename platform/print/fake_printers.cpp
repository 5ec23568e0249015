// The print dialog of the tests.
#include "platform/print/fake_printers.h"

#include "platform/draw/forwarding_printer.h"

namespace platform::print {

std::unique_ptr<draw::Printer> FakePrinterChooser::showDialog(QWidget*) {
    ++dialogs;
    if (whileOpen) whileOpen();
    if (cancel) return nullptr;
    auto printer = std::make_shared<draw::RecordingPrinter>();
    if (setUp) setUp(*printer);
    printers.push_back(printer);
    // The print routine gets a job of its own over the recording printer;
    // the recording stays with the chooser.
    return std::make_unique<draw::ForwardingPrinter>(printer);
}

}  // namespace platform::print

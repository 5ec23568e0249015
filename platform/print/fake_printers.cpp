// The print dialog of the tests.
#include "platform/print/fake_printers.h"

namespace platform::print {

namespace {

// Hands the test's recording printer to the print routine; the recording
// stays with the chooser.
class SharedPrinter : public draw::Printer {
public:
    explicit SharedPrinter(std::shared_ptr<draw::RecordingPrinter> inner) : inner_(std::move(inner)) {}
    ~SharedPrinter() override {
        if (inner_->isOpen()) inner_->abort();
    }
    draw::Surface& page() override { return inner_->page(); }
    bool setPaperSize(int paperCode) override { return inner_->setPaperSize(paperCode); }
    int paperSize() const override { return inner_->paperSize(); }
    bool setOrientation(draw::Orientation orientation) override {
        return inner_->setOrientation(orientation);
    }
    draw::Orientation orientation() const override { return inner_->orientation(); }
    bool newPage() override { return inner_->newPage(); }
    bool endDocument() override { return inner_->endDocument(); }
    void abort() override { inner_->abort(); }
    bool isOpen() const override { return inner_->isOpen(); }

private:
    std::shared_ptr<draw::RecordingPrinter> inner_;
};

}  // namespace

std::unique_ptr<draw::Printer> FakePrinterChooser::showDialog(QWidget*) {
    ++dialogs;
    if (whileOpen) whileOpen();
    if (cancel) return nullptr;
    auto printer = std::make_shared<draw::RecordingPrinter>();
    if (setUp) setUp(*printer);
    printers.push_back(printer);
    return std::make_unique<SharedPrinter>(printer);
}

}  // namespace platform::print

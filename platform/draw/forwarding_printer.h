// A printer that hands every call on to another printer's job: the base of
// printers that add something around a job (a count of open jobs, a recording
// kept elsewhere) without changing how it prints.
#pragma once

#include <memory>
#include <utility>

#include "platform/draw/printer.h"

namespace platform::draw {

class ForwardingPrinter : public Printer {
public:
    explicit ForwardingPrinter(std::shared_ptr<Printer> inner) : inner_(std::move(inner)) {}
    // A job still open is aborted.
    ~ForwardingPrinter() override {
        if (inner_->isOpen()) inner_->abort();
    }

    Surface& page() override { return inner_->page(); }
    double paperWidthTwips() const override { return inner_->paperWidthTwips(); }
    double paperHeightTwips() const override { return inner_->paperHeightTwips(); }
    bool setPaperSize(int paperCode) override { return inner_->setPaperSize(paperCode); }
    int paperSize() const override { return inner_->paperSize(); }
    bool setOrientation(Orientation orientation) override { return inner_->setOrientation(orientation); }
    Orientation orientation() const override { return inner_->orientation(); }
    bool newPage() override { return inner_->newPage(); }
    bool endDocument() override { return inner_->endDocument(); }
    void abort() override { inner_->abort(); }
    bool isOpen() const override { return inner_->isOpen(); }

protected:
    Printer& inner() const { return *inner_; }

private:
    std::shared_ptr<Printer> inner_;
};

}  // namespace platform::draw

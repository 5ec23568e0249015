// The printer of the system (a printer of CUPS or a PDF file) as a page
// printer. The job's pages are held until the document is ended and only then
// painted on the device, so that an aborted job leaves nothing behind: no
// page goes to the printer and no PDF file is written.
#pragma once

#include <QPageLayout>
#include <QString>
#include <memory>
#include <vector>

#include "platform/draw/printer.h"
#include "platform/draw/recording_surface.h"

class QPrinter;

namespace platform::print {

// The resolution the pages are painted at; line widths are printed as
// draw::PrintedLineWidthMm says, dotted lines in fixed lengths.
constexpr int kPrinterDpi = 600;

class QtPrinter : public draw::Printer {
public:
    // Takes over a configured printer (as the print dialog left it).
    explicit QtPrinter(std::unique_ptr<QPrinter> printer);
    ~QtPrinter() override;

    draw::Surface& page() override { return page_; }
    double paperWidthTwips() const override;
    double paperHeightTwips() const override;
    bool setPaperSize(int paperCode) override;
    int paperSize() const override;
    bool setOrientation(draw::Orientation orientation) override;
    draw::Orientation orientation() const override;
    bool newPage() override;
    bool endDocument() override;
    void abort() override;
    bool isOpen() const override { return open_; }

    const QPrinter& device() const { return *printer_; }

private:
    // The page keeps every call with the origin in force, for the painting
    // at the end of the document; texts are measured with the installed
    // faces at the printer's resolution.
    class Page : public draw::RecordingSurface {
    public:
        explicit Page(QtPrinter& printer) : printer_(printer) {}
        double widthTwips() const override;
        double heightTwips() const override;
        double textWidth(const QString& text) const override;
        double textHeight(const QString& text = QString()) const override;

    protected:
        void doClear(draw::Layer layer, draw::ColorValue backColor) override;
        void doLine(draw::Layer layer, double x1, double y1, double x2, double y2,
                    const draw::Pen& pen) override;
        void doRectangle(draw::Layer layer, double x1, double y1, double x2, double y2, const draw::Pen& pen,
                         bool filled) override;
        void doPoint(draw::Layer layer, double x, double y, draw::ColorValue color) override;
        void doCircle(draw::Layer layer, double x, double y, double radius, const draw::Pen& pen) override;
        void doText(draw::Layer layer, double x, double y, const QString& text, const draw::FontSpec& font,
                    draw::ColorValue color) override;

    private:
        // Whether a drawing call may go on the page; notes that the page has
        // been drawn on.
        bool drawing();
        // Notes the page and origin of the call just recorded.
        void notePlace();
        QtPrinter& printer_;
    };

    // Where a recorded call belongs.
    struct Place {
        std::size_t page = 0;
        double originLeft = 0;
        double originTop = 0;
    };

    bool applyLayout(const QPageLayout& layout);
    bool paint();
    void discard();

    std::unique_ptr<QPrinter> printer_;
    Page page_;
    // The layout of every page begun; the last one is the current page's.
    std::vector<QPageLayout> layouts_;
    std::vector<Place> places_;
    bool pageDrawn_ = false;
    bool open_ = true;
};

// A printer that writes a PDF file (tests and scripted runs).
std::unique_ptr<QPrinter> MakePdfDevice(const QString& path);

}  // namespace platform::print

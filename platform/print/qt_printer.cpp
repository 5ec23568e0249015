// Print jobs on Qt's printers: recorded page by page, painted at the end.
#include "platform/print/qt_printer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

#include "platform/draw/fonts.h"
#include "platform/draw/painter_surface.h"

namespace platform::print {

namespace {

// Records a print job call by call and paints it on the QPrinter only when the document ends.
// While the job is open, each drawing call is stored by the recording surface and paired, at the
// same index, with its page number and origin, and one layout is kept for each page begun. Ending
// the document walks the calls in order, turns the page when the page number rises and replays
// each call scaled from twips to printer pixels. Paper and orientation can be changed only until
// the current page is first drawn on.
constexpr double kPixelsPerTwip = kPrinterDpi / 1440.0;

// The margins of a PDF page: what a desktop printer cannot print on.
constexpr double kPdfMarginMm = 6.35;

constexpr double kDotsPerMm = kPrinterDpi / 25.4;
// The unit of the dotted and dashed lines' patterns.
constexpr double kPatternUnitMm = 0.3;

// Codes other than A4 and A3 become Custom, which setPaperSize refuses.
QPageSize::PageSizeId PageSizeOf(int paperCode) {
    switch (paperCode) {
        case draw::kPaperA4:
            return QPageSize::A4;
        case draw::kPaperA3:
            return QPageSize::A3;
        default:
            return QPageSize::Custom;
    }
}

int PaperCodeOf(const QPageLayout& layout) {
    switch (layout.pageSize().id()) {
        case QPageSize::A4:
            return draw::kPaperA4;
        case QPageSize::A3:
            return draw::kPaperA3;
        default:
            return 0;
    }
}

// Whether the printer lists the paper among those it takes; a printer that
// lists none (a PDF file) takes every paper.
bool PrinterTakes(const QPrinter& printer, QPageSize::PageSizeId id) {
    if (printer.outputFormat() != QPrinter::NativeFormat) return true;
    const QPrinterInfo info(printer);
    // A printer without information or without a list is not refused here; setPaperSize still
    // checks that the size took hold.
    if (info.isNull()) return true;
    const QList<QPageSize> sizes = info.supportedPageSizes();
    if (sizes.isEmpty()) return true;
    return std::any_of(sizes.begin(), sizes.end(), [id](const QPageSize& size) { return size.id() == id; });
}

// Paints recorded calls on the printer's page through the shared painter
// code of the drawing surface.
class PageReplay : public draw::PainterSurface {
public:
    explicit PageReplay(QPainter& painter) : PainterSurface(kPixelsPerTwip), painter_(painter) {
        setPatternUnit(kPatternUnitMm * kDotsPerMm);
    }

    void setPage(const QPageLayout& layout) {
        // This is the area inside the margins, not the whole sheet. A width of 4800 pixels, for
        // instance, reads as 4800 / (600 / 1440) = 11520 twips, or 8 inches.
        const QRect pixels = layout.paintRectPixels(kPrinterDpi);
        widthPixels_ = pixels.width();
        heightPixels_ = pixels.height();
    }
    double widthTwips() const override { return widthPixels_ / kPixelsPerTwip; }
    double heightTwips() const override { return heightPixels_ / kPixelsPerTwip; }

    void replay(const draw::DrawCall& call) {
        using Kind = draw::DrawCall::Kind;
        setLineStyle(call.pen.style);
        // The printed width is rounded to whole dots: 0.25 mm is 5.9 dots and becomes 6.
        setLineWidth(static_cast<int>(std::lround(draw::PrintedLineWidthMm(call.pen.width) * kDotsPerMm)));
        switch (call.kind) {
            case Kind::Line:
                line(call.x1, call.y1, call.x2, call.y2, call.pen.color);
                break;
            case Kind::Rectangle:
            case Kind::FilledRectangle:
                rectangle(call.x1, call.y1, call.x2, call.y2, call.pen.color,
                          call.kind == Kind::FilledRectangle);
                break;
            case Kind::Point:
                point(call.x1, call.y1, call.pen.color);
                break;
            case Kind::Circle:
                circle(call.x1, call.y1, call.radius, call.pen.color);
                break;
            case Kind::Text:
                setFont(call.font);
                setForeColor(call.pen.color);
                printAt(call.x1, call.y1, call.text);
                break;
            // Calls of these two kinds put nothing on the paper.
            case Kind::Clear:
            case Kind::Mark:
                break;
        }
    }

protected:
    // Each layer draws through the one painter that paint() begins and ends, so a layer has
    // nothing of its own to open or close.
    QPainter* beginLayer(draw::Layer) override { return &painter_; }
    void endLayer(draw::Layer) override {}
    double deviceWidth() const override { return widthPixels_; }
    double deviceHeight() const override { return heightPixels_; }
    void doClear(draw::Layer, draw::ColorValue) override {}

private:
    QPainter& painter_;
    double widthPixels_ = 0;
    double heightPixels_ = 0;
};

}  // namespace

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)), page_(*this) {
    // The device must run at the resolution behind kPixelsPerTwip, or the replayed pages would
    // come out at the wrong scale.
    printer_->setResolution(kPrinterDpi);
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        printer_->setPageMargins(QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                                 QPageLayout::Millimeter);
    }
    // The layout of the first page. Entries are only added or replaced from here on, so
    // layouts_.back() stays valid even after the document has ended.
    layouts_.push_back(printer_->pageLayout());
}

QtPrinter::~QtPrinter() {
    if (open_) abort();
}

bool QtPrinter::applyLayout(const QPageLayout& layout) {
    if (!printer_->setPageLayout(layout)) {
        // Puts the device back on the current page's layout, so that it and layouts_ keep agreeing
        // after a refusal.
        printer_->setPageLayout(layouts_.back());
        return false;
    }
    // Read back from the device, whose layout can differ from the one asked for.
    layouts_.back() = printer_->pageLayout();
    return true;
}

bool QtPrinter::setPaperSize(int paperCode) {
    // Calls already recorded were placed for the present paper, so a page that has been drawn on
    // keeps its size.
    if (!open_ || pageDrawn_) return false;
    const QPageSize::PageSizeId id = PageSizeOf(paperCode);
    if (id == QPageSize::Custom || !PrinterTakes(*printer_, id)) return false;
    // Starts from the current page's layout, so that the new size is applied on top of this page's
    // orientation and margins.
    printer_->setPageLayout(layouts_.back());
    // A true result is not enough: the size must also read back as the one asked for, otherwise
    // the old layout returns.
    if (!printer_->setPageSize(QPageSize(id)) || printer_->pageLayout().pageSize().id() != id) {
        printer_->setPageLayout(layouts_.back());
        return false;
    }
    layouts_.back() = printer_->pageLayout();
    return true;
}

// The paper in millimetres: its size in points is rounded to whole points.
double QtPrinter::paperWidthTwips() const {
    // Upright A4 gives 210 / 25.4 * 1440, about 11905.5 twips, where 595 whole points would give
    // 11900.
    return layouts_.back().fullRect(QPageLayout::Millimeter).width() / 25.4 * 1440.0;
}

double QtPrinter::paperHeightTwips() const {
    return layouts_.back().fullRect(QPageLayout::Millimeter).height() / 25.4 * 1440.0;
}

int QtPrinter::paperSize() const {
    return PaperCodeOf(layouts_.back());
}

bool QtPrinter::setOrientation(draw::Orientation orientation) {
    if (!open_ || pageDrawn_) return false;
    QPageLayout layout = layouts_.back();
    layout.setOrientation(orientation == draw::Orientation::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
    return applyLayout(layout);
}

draw::Orientation QtPrinter::orientation() const {
    return layouts_.back().orientation() == QPageLayout::Landscape ? draw::Orientation::Landscape
                                                                   : draw::Orientation::Portrait;
}

bool QtPrinter::newPage() {
    if (!open_) return false;
    // The new page starts with the paper and orientation of the last one, and may change them
    // until it is drawn on.
    layouts_.push_back(layouts_.back());
    pageDrawn_ = false;
    return true;
}

bool QtPrinter::endDocument() {
    if (!open_) return false;
    // Closed before painting and whatever its result, so that a job whose painting fails is not
    // left open and its chooser can settle its count.
    open_ = false;
    const bool painted = paint();
    discard();
    return painted;
}

void QtPrinter::abort() {
    if (!open_) return;
    open_ = false;
    discard();
}

void QtPrinter::discard() {
    // The recorded calls and their places go together, since paint pairs them by index. layouts_
    // stays, so the paper can still be asked about after the job.
    page_.forget();
    places_.clear();
}

bool QtPrinter::paint() {
    const std::vector<draw::DrawCall>& calls = page_.calls();
    if (calls.empty()) return true;  // nothing was printed: no job goes out

    // The device stands at the layout of the last page begun, so the first page's layout has to be
    // set again before the painter starts.
    if (!printer_->setPageLayout(layouts_.front())) return false;
    QPainter painter;
    if (!painter.begin(printer_.get())) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    PageReplay replay(painter);
    replay.setPage(layouts_.front());
    std::size_t current = 0;
    bool ok = true;
    for (std::size_t i = 0; i < calls.size() && ok; ++i) {
        const Place& place = places_[i];
        // Goes one page at a time, so a blank page between drawn ones still comes out: calls on
        // pages 0 and 2 alone lead to two newPage calls. Pages begun after the last call are not
        // reached.
        while (current < place.page && ok) {
            ++current;
            // The layout has to be in place before newPage, which starts the next page with it.
            printer_->setPageLayout(layouts_[current]);
            ok = printer_->newPage();
            replay.setPage(layouts_[current]);
        }
        // The origin in force when the call was recorded; the page's origin may have moved since.
        replay.setOrigin(place.originLeft, place.originTop);
        replay.replay(calls[i]);
    }
    // end() stands first so that the painter is finished even when a page failed; the other way
    // round, && would skip it.
    return painter.end() && ok;
}

// --- The page ---------------------------------------------------------------

double QtPrinter::Page::widthTwips() const {
    // The width inside the margins, at 20 twips to a point: 559 points give 11180 twips.
    return printer_.layouts_.back().paintRect(QPageLayout::Point).width() * 20.0;
}

double QtPrinter::Page::heightTwips() const {
    return printer_.layouts_.back().paintRect(QPageLayout::Point).height() * 20.0;
}

double QtPrinter::Page::textWidth(const QString& text) const {
    // The text is measured in printer pixels and scaled back: an advance of 250 pixels is 250 /
    // (600 / 1440) = 600 twips.
    const QFontMetricsF metrics(draw::DeviceFont(font(), kPixelsPerTwip));
    return metrics.horizontalAdvance(text) / kPixelsPerTwip;
}

double QtPrinter::Page::textHeight(const QString&) const {
    const QFontMetricsF metrics(draw::DeviceFont(font(), kPixelsPerTwip));
    return metrics.height() / kPixelsPerTwip;
}

bool QtPrinter::Page::drawing() {
    if (!printer_.open_) return false;
    // Makes setPaperSize and setOrientation refuse until newPage clears the flag.
    printer_.pageDrawn_ = true;
    return true;
}

// A clear records nothing and does not count as drawing, so the paper can still be changed after
// it.
void QtPrinter::Page::doClear(draw::Layer, draw::ColorValue) {}

void QtPrinter::Page::notePlace() {
    // paint reads places_[i] for calls[i], so one entry must follow each recorded call. Pages
    // count from 0: on the third page the number is 2.
    printer_.places_.push_back(Place{printer_.layouts_.size() - 1, originLeft(), originTop()});
}

void QtPrinter::Page::doLine(draw::Layer layer, double x1, double y1, double x2, double y2,
                             const draw::Pen& pen) {
    // A call on a closed job is dropped before it reaches either list, which keeps the two in
    // step; the other shapes do the same.
    if (!drawing()) return;
    RecordingSurface::doLine(layer, x1, y1, x2, y2, pen);
    notePlace();
}

void QtPrinter::Page::doRectangle(draw::Layer layer, double x1, double y1, double x2, double y2,
                                  const draw::Pen& pen, bool filled) {
    if (!drawing()) return;
    RecordingSurface::doRectangle(layer, x1, y1, x2, y2, pen, filled);
    notePlace();
}

void QtPrinter::Page::doPoint(draw::Layer layer, double x, double y, draw::ColorValue color) {
    if (!drawing()) return;
    RecordingSurface::doPoint(layer, x, y, color);
    notePlace();
}

void QtPrinter::Page::doCircle(draw::Layer layer, double x, double y, double radius, const draw::Pen& pen) {
    if (!drawing()) return;
    RecordingSurface::doCircle(layer, x, y, radius, pen);
    notePlace();
}

void QtPrinter::Page::doText(draw::Layer layer, double x, double y, const QString& text,
                             const draw::FontSpec& font, draw::ColorValue color) {
    if (!drawing()) return;
    RecordingSurface::doText(layer, x, y, text, font, color);
    notePlace();
}

std::unique_ptr<QPrinter> MakePdfDevice(const QString& path) {
    // Margins and the final resolution are left out here, since the QtPrinter constructor sets
    // both on a PDF device.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(QStringLiteral("Rilvanto"));
    return printer;
}

}  // namespace platform::print

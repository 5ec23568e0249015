// The recording printer of the tests.
#include "platform/draw/recording_printer.h"

#include <QStringList>

namespace platform::draw {

namespace {

// Paper sizes in twips, portrait.
constexpr double kA4Width = 11906;
// Portrait height, the longer side; the four constants must stay portrait because resizePage swaps
// them for landscape.
constexpr double kA4Height = 16838;
constexpr double kA3Width = 16838;
constexpr double kA3Height = 23811;

}  // namespace

// page_ is built before the job's other fields, which its constructor leaves alone by just storing
// the reference. The body then replaces the surface's default size with A4 portrait, 11906 x
// 16838.
RecordingPrinter::RecordingPrinter() : page_(*this) {
    resizePage();
}

RecordingPrinter::~RecordingPrinter() {
    // The members are still alive in this body, so the abort mark and its context can be recorded.
    if (open_) abort();
}

// Works from paper_ and orientation_, so a setter must assign its field before calling this. A3 in
// landscape gives 23811 x 16838.
void RecordingPrinter::resizePage() {
    const bool a3 = paper_ == kPaperA3;
    const double w = a3 ? kA3Width : kA4Width;
    const double h = a3 ? kA3Height : kA4Height;
    if (orientation_ == Orientation::Landscape) {
        page_.resize(h, w);
    } else {
        page_.resize(w, h);
    }
}

bool RecordingPrinter::setPaperSize(int paperCode) {
    // Both tests come before the first assignment, so a refusal leaves paper, context, page size
    // and marks as they were.
    if (!open_ || pageDrawn_ || refusedPapers.count(paperCode) != 0) return false;
    if (paperCode != kPaperA4 && paperCode != kPaperA3) return false;
    paper_ = paperCode;
    // Set before the mark below, so that the "Paper" mark already carries the new paper in its
    // context.
    context_.paper = paperCode;
    resizePage();
    page_.mark(QStringLiteral("Paper %1").arg(paperCode));
    return true;
}

bool RecordingPrinter::setOrientation(Orientation orientation) {
    if (!open_ || pageDrawn_ || refuseOrientation) return false;
    orientation_ = orientation;
    context_.orientation = orientation;
    resizePage();
    page_.mark(orientation == Orientation::Landscape ? QStringLiteral("Orientation Landscape")
                                                     : QStringLiteral("Orientation Portrait"));
    return true;
}

bool RecordingPrinter::newPage() {
    if (!open_) return false;
    // Marked before the count goes up: the first "NewPage" has page 1 as its context and the
    // drawing after it page 2.
    page_.mark(QStringLiteral("NewPage"));
    ++context_.page;
    // Allows paper and orientation to change again. The surface's position, font and pen settings
    // carry over to the new page.
    pageDrawn_ = false;
    return true;
}

bool RecordingPrinter::endDocument() {
    if (!open_) return false;
    page_.mark(QStringLiteral("EndDoc"));
    // The job closes even when endResult is false, so a second call returns false and a later
    // abort does nothing.
    open_ = false;
    ended_ = true;
    return endResult;
}

void RecordingPrinter::abort() {
    if (!open_) return;
    page_.mark(QStringLiteral("Abort"));
    open_ = false;
    aborted_ = true;
}

QStringList RecordingPrinter::marks() const {
    QStringList result;
    for (const DrawCall& call : page_.calls()) {
        if (call.kind == DrawCall::Kind::Mark) result << call.text;
    }
    return result;
}

// --- The page ---------------------------------------------------------------

void RecordingPrinter::Page::mark(const QString& text) {
    // Recorded without passing through drawing(), so a mark does not count as drawing: paper and
    // orientation can be set one after the other on a fresh page.
    DrawCall call;
    call.kind = DrawCall::Kind::Mark;
    call.text = text;
    record(call);
    noteCall();
}

// Must run before a call is recorded, since a closed job takes no more drawing.
bool RecordingPrinter::Page::drawing() {
    if (!printer_.open_) return false;
    printer_.pageDrawn_ = true;
    return true;
}

// Stores a copy of the context, one for each recorded call, so that contextOf(i) belongs to
// calls()[i].
void RecordingPrinter::Page::noteCall() {
    printer_.contexts_.push_back(printer_.context_);
}

// A page cannot be wiped: a clear only moves the position back to (0, 0).
void RecordingPrinter::Page::doClear(Layer, ColorValue) {}

void RecordingPrinter::Page::doLine(Layer layer, double x1, double y1, double x2, double y2, const Pen& pen) {
    // After the job has closed nothing is recorded, though Surface::line still moves the current
    // position.
    if (!drawing()) return;
    RecordingSurface::doLine(layer, x1, y1, x2, y2, pen);
    noteCall();
}

void RecordingPrinter::Page::doRectangle(Layer layer, double x1, double y1, double x2, double y2,
                                         const Pen& pen, bool filled) {
    if (!drawing()) return;
    RecordingSurface::doRectangle(layer, x1, y1, x2, y2, pen, filled);
    noteCall();
}

void RecordingPrinter::Page::doPoint(Layer layer, double x, double y, ColorValue color) {
    if (!drawing()) return;
    RecordingSurface::doPoint(layer, x, y, color);
    noteCall();
}

void RecordingPrinter::Page::doCircle(Layer layer, double x, double y, double radius, const Pen& pen) {
    if (!drawing()) return;
    RecordingSurface::doCircle(layer, x, y, radius, pen);
    noteCall();
}

void RecordingPrinter::Page::doText(Layer layer, double x, double y, const QString& text,
                                    const FontSpec& font, ColorValue color) {
    // An empty text counts as drawing too and locks paper and orientation until the next page.
    if (!drawing()) return;
    RecordingSurface::doText(layer, x, y, text, font, color);
    noteCall();
}

}  // namespace platform::draw

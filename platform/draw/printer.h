// A page printer: the drawing surface of its page (the same surface, with the
// same current-position rules, that the screen canvas offers, so that one
// drawing routine serves screen and paper) plus what only paper has: paper
// size, orientation, pages and the job itself.
//
// A printer stands for one print job, open from its creation until the
// document is ended (the job is sent) or aborted. A printer destroyed while
// its job is still open aborts it, so that no path leaves a job open.
//
// On the page, sizes are in twips: page().widthTwips() and heightTwips() read
// back the printable area of the paper in the orientation in force, and
// page().setOrigin() with negative offsets moves the point (0, 0) into the
// page to act as margins. Paper size and orientation can be changed only
// before anything is drawn on the current page (at the start of the job or
// right after newPage()); at any other time they are refused.
#pragma once

#include <memory>

#include "platform/draw/surface.h"

namespace platform::draw {

// Paper codes of the print settings.
constexpr int kPaperA3 = 8;
constexpr int kPaperA4 = 9;

// The printed width of a line of width 1 to 4 (Surface::setLineWidth on a
// printer's page), in millimetres: widths that a reader tells apart on paper.
// Wider lines grow by a quarter of a millimetre a step.
constexpr double PrintedLineWidthMm(int width) {
    constexpr double kWidths[4] = {0.15, 0.3, 0.5, 0.75};
    if (width <= 1) return kWidths[0];
    if (width <= 4) return kWidths[width - 1];
    return kWidths[3] + 0.25 * (width - 4);
}

enum class Orientation {
    Portrait,
    Landscape,
};

class Printer {
public:
    Printer() = default;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;
    virtual ~Printer() = default;

    // The surface of the current page. Line widths 1 to 4 (setLineWidth)
    // print as PrintedLineWidthMm says; fonts by name, size and boldness.
    // Every job starts with the surface's own defaults: black, solid, width
    // 1, no origin, the default font.
    virtual Surface& page() = 0;

    // The whole sheet of paper in the orientation in force, in twips (A4
    // landscape is 16838 x 11906), as against the printable area that
    // page() measures and draws on from its corner.
    virtual double paperWidthTwips() const = 0;
    virtual double paperHeightTwips() const = 0;

    // Paper by its code (kPaperA4, kPaperA3). False, with nothing changed,
    // when the printer cannot take that paper, when the current page has
    // been drawn on, or when the job is no longer open.
    virtual bool setPaperSize(int paperCode) = 0;
    // The code of the paper in use, 0 when it is neither A4 nor A3.
    virtual int paperSize() const = 0;
    // False, with nothing changed, as for the paper.
    virtual bool setOrientation(Orientation orientation) = 0;
    virtual Orientation orientation() const = 0;

    // Ends the current page; drawing goes on on a new one.
    virtual bool newPage() = 0;
    // Ends the document: the job goes to the printer. False when the job
    // could not be completed (or was not open).
    virtual bool endDocument() = 0;
    // Drops the job; nothing more of it is printed.
    virtual void abort() = 0;
    // Neither ended nor aborted.
    virtual bool isOpen() const = 0;
};

// Keeps a print routine from leaving its job open: a job that is still open
// when the guard goes is aborted.
class PrintJobGuard {
public:
    explicit PrintJobGuard(Printer& printer) : printer_(printer) {}
    PrintJobGuard(const PrintJobGuard&) = delete;
    PrintJobGuard& operator=(const PrintJobGuard&) = delete;
    ~PrintJobGuard() {
        if (printer_.isOpen()) printer_.abort();
    }
    // Ends the document.
    bool end() { return printer_.endDocument(); }

private:
    Printer& printer_;
};

}  // namespace platform::draw

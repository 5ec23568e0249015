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

    // The surface of the current page. Line widths 1 to 4 (setLineWidth) are
    // in the printer's pixels; fonts by name, size and boldness.
    virtual Surface& page() = 0;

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

// The device-independent part of the drawing surface: state, current
// position and the refusal of non-finite coordinates.
#include "platform/draw/surface.h"

#include <cmath>
#include <initializer_list>

namespace platform::draw {

namespace {

// A single NaN or infinity rejects the whole set, so callers never apply half of a coordinate
// pair.
bool AllFinite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

}  // namespace

// The current position is not moved: after setOrigin(-1000, -500) it keeps its x until a print
// sends it to the new left edge.
void Surface::setOrigin(double left, double top) {
    if (!AllFinite({left, top})) return;
    originLeft_ = left;
    originTop_ = top;
}

void Surface::setCurrentY(double y) {
    if (std::isfinite(y)) currentY_ = y;
}

void Surface::moveTo(double x, double y) {
    if (!AllFinite({x, y})) return;
    currentX_ = x;
    currentY_ = y;
}

Pen Surface::penFor(std::optional<ColorValue> color) const {
    // The optional tells "no colour given" from black, whose value is 0; an explicit black is kept
    // whatever the fore colour.
    return Pen{color.value_or(foreColor_), lineStyle_, lineWidth_};
}

void Surface::clear() {
    doClear(layer_, backColor_);
    // Back to (0, 0), not to the origin's corner; colours, font and line settings stay.
    currentX_ = 0;
    currentY_ = 0;
}

void Surface::line(double x1, double y1, double x2, double y2, std::optional<ColorValue> color) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    doLine(layer_, x1, y1, x2, y2, penFor(color));
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::lineTo(double x2, double y2, std::optional<ColorValue> color) {
    // A non-finite point is skipped by line(), so the next lineTo joins on from the last good
    // point.
    line(currentX_, currentY_, x2, y2, color);
}

void Surface::rectangle(double x1, double y1, double x2, double y2, std::optional<ColorValue> color,
                        bool filled) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    doRectangle(layer_, x1, y1, x2, y2, penFor(color), filled);
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::point(double x, double y, std::optional<ColorValue> color) {
    if (!AllFinite({x, y})) return;
    doPoint(layer_, x, y, color.value_or(foreColor_));
    currentX_ = x;
    currentY_ = y;
}

void Surface::circle(double x, double y, double radius, std::optional<ColorValue> color) {
    if (!AllFinite({x, y, radius})) return;
    // A negative radius draws the same circle as its positive value.
    doCircle(layer_, x, y, std::fabs(radius), penFor(color));
    currentX_ = x;
    currentY_ = y;
}

void Surface::drawText(const QString& text, bool continueLine) {
    doText(layer_, currentX_, currentY_, text, font_, foreColor_);
    if (continueLine) {
        // Measured in the same font the text was just drawn with, so a following piece joins on
        // directly.
        currentX_ += textWidth(text);
    } else {
        // The left edge is the origin's, not the x where the text began: with a left origin of
        // -1000, text printed at x 500 is followed by a line at -1000.
        currentX_ = originLeft_;
        currentY_ += textHeight(text);
    }
}

void Surface::print(const QString& text) {
    drawText(text, false);
}

void Surface::printContinue(const QString& text) {
    drawText(text, true);
}

void Surface::printAt(double x, double y, const QString& text) {
    // Needed although moveTo checks too: moveTo would merely ignore the bad point, and the text
    // would then be drawn at the old position.
    if (!AllFinite({x, y})) return;
    moveTo(x, y);
    printContinue(text);
}

}  // namespace platform::draw

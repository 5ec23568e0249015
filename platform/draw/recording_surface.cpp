// The recording surface of the tests.
#include "platform/draw/recording_surface.h"

#include <QList>

namespace platform::draw {

namespace {

// U+00E9 is half-width and so is U+FF71, while the full-width letter U+FF21 falls below the second
// range and counts as a whole em.
bool IsHalfWidth(char32_t c) {
    return c < 0x0100 || (c >= 0xFF61 && c <= 0xFF9F);
}

}  // namespace

RecordingSurface::RecordingSurface(double widthTwips, double heightTwips)
    : width_(widthTwips), height_(heightTwips) {}

// Changes the reported size alone; recorded calls, origin and current position stay.
void RecordingSurface::resize(double widthTwips, double heightTwips) {
    width_ = widthTwips;
    height_ = heightTwips;
}

double RecordingSurface::textWidth(const QString& text) const {
    const double em = font().points * 20.0;
    double width = 0;
    // Counting in UCS-4 makes a surrogate pair one character. At 9 points the em is 180 twips, so
    // one ASCII letter and one kanji measure 90 + 180 = 270.
    for (char32_t c : text.toUcs4()) width += IsHalfWidth(c) ? em / 2 : em;
    return width;
}

// The text is ignored, so an empty one still has a full line's height: 180 twips at 9 points.
double RecordingSurface::textHeight(const QString&) const {
    return font().points * 20.0;
}

// Returns copies, which later drawing does not change. Kind::Rectangle finds outlines alone, as
// filled boxes have their own kind.
std::vector<DrawCall> RecordingSurface::callsOf(DrawCall::Kind kind) const {
    std::vector<DrawCall> result;
    for (const DrawCall& call : calls_) {
        if (call.kind == kind) result.push_back(call);
    }
    return result;
}

std::vector<DrawCall> RecordingSurface::linesIn(ColorValue color) const {
    std::vector<DrawCall> result;
    for (const DrawCall& call : calls_) {
        // The kind is tested as well because texts, points and clears also keep their colour in
        // the pen. Lines drawn without a colour are found under the fore colour they took.
        if (call.kind == DrawCall::Kind::Line && call.pen.color == color) result.push_back(call);
    }
    return result;
}

const DrawCall* RecordingSurface::findText(const QString& text) const {
    for (const DrawCall& call : calls_) {
        // The pointer leads into calls_, so recording another call or forget() can invalidate it.
        // A mark with the same text is passed over.
        if (call.kind == DrawCall::Kind::Text && call.text == text) return &call;
    }
    return nullptr;
}

std::vector<DrawCall> RecordingSurface::persistentImage() const {
    std::vector<DrawCall> result;
    for (const DrawCall& call : calls_) {
        // Tested before the kind, so that clearing the overlay does not wipe the result. Marks
        // keep the default persistent layer and are therefore included.
        if (call.layer != Layer::Persistent) continue;
        if (call.kind == DrawCall::Kind::Clear) {
            // Drops what came before, and the clear itself is left out: line, clear, text yields
            // just the text.
            result.clear();
            continue;
        }
        result.push_back(call);
    }
    return result;
}

void RecordingSurface::doClear(Layer layer, ColorValue backColor) {
    DrawCall call;
    call.kind = DrawCall::Kind::Clear;
    call.layer = layer;
    // The back colour travels in the pen's colour; the coordinates stay 0.
    call.pen.color = backColor;
    calls_.push_back(call);
}

void RecordingSurface::doLine(Layer layer, double x1, double y1, double x2, double y2, const Pen& pen) {
    DrawCall call;
    call.kind = DrawCall::Kind::Line;
    call.layer = layer;
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.pen = pen;
    calls_.push_back(call);
}

void RecordingSurface::doRectangle(Layer layer, double x1, double y1, double x2, double y2, const Pen& pen,
                                   bool filled) {
    DrawCall call;
    // The corners below are stored in the order given, not sorted into top left and bottom right.
    call.kind = filled ? DrawCall::Kind::FilledRectangle : DrawCall::Kind::Rectangle;
    call.layer = layer;
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.pen = pen;
    calls_.push_back(call);
}

void RecordingSurface::doPoint(Layer layer, double x, double y, ColorValue color) {
    DrawCall call;
    call.kind = DrawCall::Kind::Point;
    call.layer = layer;
    call.x1 = x;
    call.y1 = y;
    call.pen.color = color;
    calls_.push_back(call);
}

void RecordingSurface::doCircle(Layer layer, double x, double y, double radius, const Pen& pen) {
    DrawCall call;
    call.kind = DrawCall::Kind::Circle;
    call.layer = layer;
    call.x1 = x;
    call.y1 = y;
    // Calls that come through Surface::circle have had the radius made non-negative already.
    call.radius = radius;
    call.pen = pen;
    calls_.push_back(call);
}

void RecordingSurface::doText(Layer layer, double x, double y, const QString& text, const FontSpec& font,
                              ColorValue color) {
    DrawCall call;
    call.kind = DrawCall::Kind::Text;
    call.layer = layer;
    call.x1 = x;
    call.y1 = y;
    call.text = text;
    // A copy of the font in force, so a later setFontSize does not alter this record.
    call.font = font;
    call.pen.color = color;
    calls_.push_back(call);
}

}  // namespace platform::draw

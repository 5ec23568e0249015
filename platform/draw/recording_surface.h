// A surface that records its calls, for tests: each call with its
// coordinates (as given, before the origin), pen, font, colour and text, in
// order. Texts are measured by a fixed rule so that positions derived from
// text widths do not depend on the installed fonts: a half-width character
// (ASCII, Latin-1 and half-width katakana) is half an em wide, every other
// character one em, and a line is one em high, the em being the font size
// (one point = 20 twips).
#pragma once

#include <QString>
#include <vector>

#include "platform/draw/surface.h"

namespace platform::draw {

struct DrawCall {
    enum class Kind {
        Clear,
        Line,
        Rectangle,
        FilledRectangle,
        Point,
        Circle,
        Text,
        // A mark that a device built on this one records (a new page, the end
        // of a document, ...); `text` says which.
        Mark,
    };
    Kind kind = Kind::Line;
    Layer layer = Layer::Persistent;
    // Line and rectangle: the two points; point and text: (x1, y1); circle:
    // the centre in (x1, y1) and the radius in `radius`.
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double radius = 0;
    // The pen of lines, rectangles and circles; its colour is also the colour
    // of points, texts (the fore colour) and clears (the back colour).
    Pen pen;
    FontSpec font;
    QString text;
};

class RecordingSurface : public Surface {
public:
    RecordingSurface(double widthTwips = 15000, double heightTwips = 10000);

    double widthTwips() const override { return width_; }
    double heightTwips() const override { return height_; }
    void resize(double widthTwips, double heightTwips);

    double textWidth(const QString& text) const override;
    double textHeight(const QString& text = QString()) const override;

    const std::vector<DrawCall>& calls() const { return calls_; }
    // The calls of one kind, in order.
    std::vector<DrawCall> callsOf(DrawCall::Kind kind) const;
    std::vector<DrawCall> lines() const { return callsOf(DrawCall::Kind::Line); }
    std::vector<DrawCall> texts() const { return callsOf(DrawCall::Kind::Text); }
    std::vector<DrawCall> circles() const { return callsOf(DrawCall::Kind::Circle); }
    // The lines drawn in one colour, in order.
    std::vector<DrawCall> linesIn(ColorValue color) const;
    // The first text call with exactly this text, or null.
    const DrawCall* findText(const QString& text) const;
    // The calls since the last clear of the persistent layer (what the
    // persistent image shows, overlay calls left out).
    std::vector<DrawCall> persistentImage() const;

    // Forgets the recorded calls (the state and position stay).
    void forget() { calls_.clear(); }
    // Appends a call of its own (devices built on this one).
    void record(const DrawCall& call) { calls_.push_back(call); }

protected:
    void doClear(Layer layer, ColorValue backColor) override;
    void doLine(Layer layer, double x1, double y1, double x2, double y2, const Pen& pen) override;
    void doRectangle(Layer layer, double x1, double y1, double x2, double y2, const Pen& pen,
                     bool filled) override;
    void doPoint(Layer layer, double x, double y, ColorValue color) override;
    void doCircle(Layer layer, double x, double y, double radius, const Pen& pen) override;
    void doText(Layer layer, double x, double y, const QString& text, const FontSpec& font,
                ColorValue color) override;

private:
    double width_;
    double height_;
    std::vector<DrawCall> calls_;
};

}  // namespace platform::draw

// The drawing surface that every graph, diagram and printed sheet draws on:
// the screen canvas, the printer page, an image for export and the recording
// surface of the tests are its devices.
//
// Coordinates are in twips (1/1440 inch), origin at the top left, y downwards.
// The surface keeps a current position that the drawing calls move as a
// picture box or the printer does:
//   line(x1, y1, x2, y2)   draws and leaves the position at (x2, y2);
//   lineTo(x2, y2)         draws from the current position to (x2, y2);
//   rectangle(...)         leaves it at the second corner;
//   point(x, y)            leaves it at the point;
//   circle(x, y, r)        leaves it at the centre;
//   print(text)            draws the text with its top left corner at the
//                          position, then the x goes back to the left edge and
//                          the y down by one text line;
//   printContinue(text)    draws likewise, then the x moves right by the
//                          text's width and the y stays (the line goes on);
//   clear()                puts the position back to (0, 0).
// A call with a coordinate that is not a finite number draws nothing and
// leaves the current position as it was.
//
// Colours are numbers with blue in the high byte, green in the middle and red
// in the low byte (0x00BBGGRR), named in palette.h. A line, point, circle or
// rectangle is drawn in the colour given with the call, or in the fore colour
// when none is given; texts are drawn in the fore colour with a transparent
// background.
//
// Two layers: drawing goes to the persistent image, or, after
// setLayer(Layer::Overlay), to a transient overlay over it. clear() while on
// the persistent layer clears both layers to the back colour; clear() while
// on the overlay erases the overlay alone and shows the persistent image
// again (the moving cursors of the graphs use this). Devices without an
// overlay (the printer) draw both layers on the one page.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/draw/palette.h"

namespace platform::draw {

enum class LineStyle {
    Solid,
    Dash,
    Dot,
    DashDot,
    DashDotDot,
};

enum class Layer {
    Persistent,
    Overlay,
};

struct FontSpec {
    // A font name as the windows and sheets use it ("ＭＳ Ｐ明朝",
    // "ＭＳ ゴシック", ...); fonts.h maps it to an installed face.
    QString name = QStringLiteral("ＭＳ Ｐゴシック");
    double points = 9.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct Pen {
    ColorValue color = kBlack;
    LineStyle style = LineStyle::Solid;
    // In the device's own pixels: 1 is the thinnest line the device draws.
    int width = 1;

    friend bool operator==(const Pen&, const Pen&) = default;
};

class Surface {
public:
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    virtual ~Surface() = default;

    // --- Size and origin -------------------------------------------------
    // The drawing area in twips (for the printer: the page).
    virtual double widthTwips() const = 0;
    virtual double heightTwips() const = 0;
    // The coordinates of the device's top left corner; (0, 0) unless moved.
    // A printer sheet sets negative offsets here to act as margins: with
    // setOrigin(-1000, -500) the point (0, 0) lies 1000 twips right of and
    // 500 twips below the corner of the page.
    void setOrigin(double left, double top);
    double originLeft() const { return originLeft_; }
    double originTop() const { return originTop_; }

    // --- State -----------------------------------------------------------
    void setLayer(Layer layer) { layer_ = layer; }
    Layer layer() const { return layer_; }

    void setForeColor(ColorValue color) { foreColor_ = color; }
    ColorValue foreColor() const { return foreColor_; }
    // The colour that clear() fills with.
    void setBackColor(ColorValue color) { backColor_ = color; }
    ColorValue backColor() const { return backColor_; }

    void setLineStyle(LineStyle style) { lineStyle_ = style; }
    LineStyle lineStyle() const { return lineStyle_; }
    void setLineWidth(int width) { lineWidth_ = width < 1 ? 1 : width; }
    int lineWidth() const { return lineWidth_; }

    void setFont(const FontSpec& font) { font_ = font; }
    void setFontName(const QString& name) { font_.name = name; }
    void setFontSize(double points) { font_.points = points; }
    void setFontBold(bool bold) { font_.bold = bold; }
    const FontSpec& font() const { return font_; }

    // --- Current position ------------------------------------------------
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    // A non-finite value is ignored.
    void setCurrentY(double y);
    void moveTo(double x, double y);

    // --- Drawing ---------------------------------------------------------
    // Clears the current layer (the persistent layer: both) to the back
    // colour and puts the current position at (0, 0).
    void clear();
    void line(double x1, double y1, double x2, double y2, std::optional<ColorValue> color = {});
    void lineTo(double x2, double y2, std::optional<ColorValue> color = {});
    // A box with the corners (x1, y1) and (x2, y2); filled with the colour
    // when `filled`, else its outline in the current line style and width.
    void rectangle(double x1, double y1, double x2, double y2, std::optional<ColorValue> color = {},
                   bool filled = false);
    // One device pixel.
    void point(double x, double y, std::optional<ColorValue> color = {});
    // An unfilled circle; the radius in twips.
    void circle(double x, double y, double radius, std::optional<ColorValue> color = {});
    void print(const QString& text);
    void printContinue(const QString& text);
    // Draws the text with its top left corner at (x, y): moveTo, then
    // printContinue.
    void printAt(double x, double y, const QString& text);

    // --- Measuring -------------------------------------------------------
    // The width and the line height of a text in the current font, twips.
    virtual double textWidth(const QString& text) const = 0;
    virtual double textHeight(const QString& text = QString()) const = 0;

protected:
    // The primitives a device implements, in the coordinates of the calls
    // (all finite); the pens and fonts are those in force at the call.
    // doClear(Layer::Persistent) clears both layers.
    virtual void doClear(Layer layer, ColorValue backColor) = 0;
    virtual void doLine(Layer layer, double x1, double y1, double x2, double y2, const Pen& pen) = 0;
    virtual void doRectangle(Layer layer, double x1, double y1, double x2, double y2, const Pen& pen,
                             bool filled) = 0;
    virtual void doPoint(Layer layer, double x, double y, ColorValue color) = 0;
    virtual void doCircle(Layer layer, double x, double y, double radius, const Pen& pen) = 0;
    virtual void doText(Layer layer, double x, double y, const QString& text, const FontSpec& font,
                        ColorValue color) = 0;

    Pen penFor(std::optional<ColorValue> color) const;

private:
    void drawText(const QString& text, bool continueLine);

    Layer layer_ = Layer::Persistent;
    ColorValue foreColor_ = kBlack;
    ColorValue backColor_ = kWhite;
    LineStyle lineStyle_ = LineStyle::Solid;
    int lineWidth_ = 1;
    FontSpec font_;
    double originLeft_ = 0;
    double originTop_ = 0;
    double currentX_ = 0;
    double currentY_ = 0;
};

}  // namespace platform::draw

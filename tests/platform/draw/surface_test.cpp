// The drawing surface: the current position, the refusal of non-finite
// coordinates, pens and fonts as recorded, the two layers of the image
// surface and the screen canvas.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/draw/fonts.h"
#include "platform/draw/image_surface.h"
#include "platform/draw/recording_surface.h"
#include "platform/ui/canvas.h"

namespace platform::draw {
namespace {

using Kind = DrawCall::Kind;

// The expected numbers rest on the state left by the call before, so the order of the steps
// matters. A line leaves the position at its second end, a rectangle at its second corner and a
// circle at its centre.
TEST(SurfacePosition, MovesAsPictureBoxAndPrinterDo) {
    RecordingSurface s;
    s.setFontSize(9);  // one em = 180 twips
    s.line(100, 200, 300, 400);
    EXPECT_EQ(s.currentX(), 300);
    EXPECT_EQ(s.currentY(), 400);
    // lineTo takes no start of its own: the recorded line must begin at (300, 400), where the line
    // before it ended.
    s.lineTo(500, 450);
    ASSERT_EQ(s.lines().size(), 2u);
    EXPECT_EQ(s.lines()[1].x1, 300);
    EXPECT_EQ(s.lines()[1].y1, 400);
    s.rectangle(10, 20, 30, 40);
    EXPECT_EQ(s.currentX(), 30);
    EXPECT_EQ(s.currentY(), 40);
    s.circle(1000, 2000, 50);
    EXPECT_EQ(s.currentX(), 1000);
    EXPECT_EQ(s.currentY(), 2000);

    // Print: the text at the position, then the next line at the left edge.
    s.print(QStringLiteral("ab"));
    EXPECT_EQ(s.texts().back().x1, 1000);
    EXPECT_EQ(s.texts().back().y1, 2000);
    EXPECT_EQ(s.currentX(), 0);
    // The circle left y at 2000, and one line of 9-point text is 9 * 20 = 180 twips high.
    EXPECT_EQ(s.currentY(), 2180);
    // The line goes on: x by the width ("a" half an em, "Ｔ" one em).
    s.moveTo(100, 100);
    s.printContinue(QStringLiteral("aＴ"));
    EXPECT_EQ(s.currentX(), 100 + 90 + 180);
    EXPECT_EQ(s.currentY(), 100);
    // printAt moves to its own position first and then goes on like printContinue: x ends behind
    // the text at 95, not back at the left edge.
    s.printAt(5, 6, QStringLiteral("x"));
    EXPECT_EQ(s.texts().back().x1, 5);
    EXPECT_EQ(s.currentX(), 5 + 90);

    s.clear();
    EXPECT_EQ(s.currentX(), 0);
    EXPECT_EQ(s.currentY(), 0);
}

// The left edge is the x of the origin, not 0: print must come back to -1000, while y goes down
// one text height from 300 as usual.
TEST(SurfacePosition, PrintReturnsToTheMovedOrigin) {
    RecordingSurface s;
    s.setOrigin(-1000, -500);
    s.moveTo(200, 300);
    s.print(QStringLiteral("x"));
    EXPECT_EQ(s.currentX(), -1000);
    EXPECT_EQ(s.currentY(), 300 + s.textHeight());
}

TEST(SurfacePosition, NonFiniteCoordinatesDrawNothingAndKeepThePosition) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each call has exactly one value that is not finite, in varying places, so a single bad
    // argument must be enough to refuse the whole call.
    const std::vector<std::function<void(Surface&)>> calls = {
        [&](Surface& s) { s.line(nan, 0, 10, 10); },
        [&](Surface& s) { s.line(0, 0, 10, inf); },
        [&](Surface& s) { s.lineTo(-inf, 5); },
        [&](Surface& s) { s.rectangle(0, 0, nan, 5, {}, true); },
        [&](Surface& s) { s.point(inf, 1); },
        [&](Surface& s) { s.circle(1, 1, nan); },
        [&](Surface& s) { s.circle(nan, 1, 5); },
        [&](Surface& s) { s.printAt(nan, 0, QStringLiteral("x")); },
        [&](Surface& s) { s.moveTo(1, inf); },
        [&](Surface& s) { s.setCurrentY(nan); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        RecordingSurface s;
        // A start away from 0 tells a kept position from a reset one, and shows a half-done move
        // too: moveTo(1, inf) must leave x at 7, not at 1. The surface is new for each call, so no
        // call can hide the effect of another.
        s.moveTo(7, 8);
        calls[i](s);
        EXPECT_TRUE(s.calls().empty()) << "call " << i;
        EXPECT_EQ(s.currentX(), 7) << "call " << i;
        EXPECT_EQ(s.currentY(), 8) << "call " << i;
    }
}

TEST(RecordingSurfaceTest, RecordsPensFontsColoursAndLayers) {
    RecordingSurface s;
    s.setForeColor(kLime);
    s.setLineStyle(LineStyle::Dot);
    s.setLineWidth(3);
    s.line(0, 0, 1, 1);        // the fore colour
    s.line(0, 0, 1, 1, kRed);  // its own colour
    s.setFont({QStringLiteral("ＭＳ ゴシック"), 12, true});
    s.setLayer(Layer::Overlay);
    s.printAt(10, 20, QStringLiteral("Ｔｓ"));
    s.rectangle(0, 0, 5, 5, 0x123456, true);

    const auto& calls = s.calls();
    // Only the four drawing calls are recorded. Pen, font and layer settings make no entries of
    // their own but are stored with each call as they stood when it was made.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].pen, (Pen{0x00FF00, LineStyle::Dot, 3}));
    EXPECT_EQ(calls[1].pen.color, 0x0000FFu);
    EXPECT_EQ(calls[2].kind, Kind::Text);
    EXPECT_EQ(calls[2].text, QStringLiteral("Ｔｓ"));
    EXPECT_EQ(calls[2].font.name, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_TRUE(calls[2].font.bold);
    EXPECT_EQ(calls[2].pen.color, 0x00FF00u);
    EXPECT_EQ(calls[2].layer, Layer::Overlay);
    EXPECT_EQ(calls[3].kind, Kind::FilledRectangle);
    // At 12 points one em is 240 twips and both characters are full width, hence 2 * 240.
    EXPECT_EQ(s.textWidth(QStringLiteral("Ｔｓ")), 480);
    // The two lines drawn before the switch to the overlay; the text and the filled rectangle
    // belong to the other layer.
    EXPECT_EQ(s.persistentImage().size(), 2u);
}

TEST(ColorValues, BlueIsTheHighByte) {
    EXPECT_EQ(Rgb(255, 0, 0), 0x0000FFu);
    // 255 goes to the top byte as blue and the two 128s below it. Qt's QRgb has red on top
    // instead, so these values must pass through ToQColor and FromQColor and not be cast.
    EXPECT_EQ(Rgb(128, 128, 255), 0xFF8080u);
    EXPECT_EQ(ToQColor(0xFF8080), QColor(128, 128, 255));
    EXPECT_EQ(FromQColor(QColor(0, 255, 255)), 0xFFFF00u);
}

TEST(Fonts, NamesOfTheWindowsMapToTheIpaFaces) {
    struct Case {
        const char16_t* name;
        const char16_t* family;
    };
    // Full-width and half-width letters, an ideographic space and lower case must all find the
    // same face. A name without a mapping, such as Arial, comes back as it is.
    const Case cases[] = {
        {u"ＭＳ Ｐ明朝", u"IPAPMincho"},  {u"MS P明朝", u"IPAPMincho"},
        {u"ＭＳ　Ｐ明朝", u"IPAPMincho"}, {u"ＭＳ Ｐゴシック", u"IPAPGothic"},
        {u"ＭＳ ゴシック", u"IPAGothic"}, {u"標準明朝", u"IPAMincho"},
        {u"ms gothic", u"IPAGothic"},     {u"Arial", u"Arial"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FontFamilyFor(QString::fromUtf16(c.name)), QString::fromUtf16(c.family))
            << QString::fromUtf16(c.name).toStdString();
    }
    EXPECT_EQ(MakeFont(QStringLiteral("ＭＳ Ｐ明朝"), 9, true).family(), QStringLiteral("IPAPMincho"));
}

// ---------------------------------------------------------------------------
// The image surface: 1 pixel per 15 twips.

QRgb At(const QImage& image, int x, int y) {
    // The mask drops the alpha byte, so results compare with six hex digits. They are in Qt's
    // order with red on top: a line drawn in kRed reads as 0xFF0000 here although its colour value
    // is 0x0000FF.
    return image.pixel(x, y) & 0xFFFFFF;
}

TEST(ImageSurfaceTest, DrawsAtTheTwipsPositions) {
    ImageSurface s(100, 80, 1.0 / 15, kBlack);
    s.line(150, 300, 1350, 300, kRed);  // pixels (10, 20) to (90, 20)
    const QImage& image = s.persistentImage();
    EXPECT_EQ(At(image, 50, 20), 0xFF0000u);
    EXPECT_EQ(At(image, 50, 25), 0x000000u);
    EXPECT_DOUBLE_EQ(s.widthTwips(), 1500);
    EXPECT_DOUBLE_EQ(s.heightTwips(), 1200);

    s.setOrigin(-300, -150);  // (0, 0) lies at pixel (20, 10)
    // The square covers pixels (20, 10) to (30, 20), since (0 + 300) / 15 = 20 and (0 + 150) / 15
    // = 10. Without the origin, pixel (15, 15) would not stay black.
    s.rectangle(0, 0, 150, 150, kBlue, true);
    EXPECT_EQ(At(image, 25, 15), 0x0000FFu);
    EXPECT_EQ(At(image, 15, 15), 0x000000u);
}

TEST(ImageSurfaceTest, TextsAreDrawnBelowAndRightOfThePosition) {
    ImageSurface s(200, 100, 1.0 / 15, kBlack);
    s.setForeColor(kLime);
    s.setFont({QStringLiteral("ＭＳ Ｐ明朝"), 9});
    s.printAt(300, 300, QStringLiteral("ＴＴ"));  // from pixel (20, 20)
    const QImage& image = s.persistentImage();
    int lit = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Faint edge pixels below a green of 64 count as dark, so smoothing cannot decide the
            // result.
            if (qGreen(image.pixel(x, y)) < 64) continue;
            // The box is the measured size in pixels plus 2 for rounding: a width of 360 twips
            // would allow columns 20 to 45.
            const bool inside = x >= 20 && y >= 20 && x < 20 + s.textWidth(QStringLiteral("ＴＴ")) / 15 + 2 &&
                                y < 20 + s.textHeight() / 15 + 2;
            (inside ? lit : outside) += 1;
        }
    }
    // Without this check a surface that draws no text at all would pass, as nothing would lie
    // outside either.
    EXPECT_GT(lit, 10);
    EXPECT_EQ(outside, 0);
    EXPECT_NEAR(s.textHeight(), 180, 60);
}

TEST(ImageSurfaceTest, ClearOnTheOverlayErasesTheOverlayAlone) {
    ImageSurface s(50, 50, 1.0 / 15, kWhite);
    s.line(0, 150, 750, 150, kRed);  // persistent, row 10
    s.setLayer(Layer::Overlay);
    s.line(0, 450, 750, 450, kBlue);  // overlay, row 30
    EXPECT_EQ(At(s.composedImage(), 20, 10), 0xFF0000u);
    EXPECT_EQ(At(s.composedImage(), 20, 30), 0x0000FFu);
    EXPECT_EQ(At(s.persistentImage(), 20, 30), 0xFFFFFFu);

    s.clear();
    EXPECT_EQ(At(s.composedImage(), 20, 10), 0xFF0000u);
    EXPECT_EQ(At(s.composedImage(), 20, 30), 0xFFFFFFu);

    // The overlay is drawn on again so that the next clear has something to erase there. A clear
    // on the persistent layer must take the overlay with it: row 30 ends black, not blue.
    s.line(0, 450, 750, 450, kBlue);
    s.setLayer(Layer::Persistent);
    s.setBackColor(kBlack);
    s.clear();
    EXPECT_EQ(At(s.composedImage(), 20, 10), 0x000000u);
    EXPECT_EQ(At(s.composedImage(), 20, 30), 0x000000u);
}

TEST(ImageSurfaceTest, MeasuresInTheFontInForce) {
    ImageSurface s(100, 100, 1.0 / 15, kBlack);
    const QString text = QStringLiteral("ＴＴＴＴ");
    s.setFont({QStringLiteral("ＭＳ Ｐ明朝"), 9});
    const double width9 = s.textWidth(text);
    const double height9 = s.textHeight();
    s.setFontSize(18);
    // The tolerance of 30 twips is two pixels.
    EXPECT_NEAR(s.textWidth(text), 2 * width9, 30);
    EXPECT_NEAR(s.textHeight(), 2 * height9, 30);
    // The line of a print moves by the height of the font it was drawn in.
    s.moveTo(0, 0);
    s.print(text);
    EXPECT_DOUBLE_EQ(s.currentY(), s.textHeight());
    s.setFontSize(9);
    // Back at 9 points the width must be exactly the first one: a width measured at 18 points must
    // not be given out for the same text in another size.
    EXPECT_DOUBLE_EQ(s.textWidth(text), width9);
}

TEST(ImageSurfaceTest, HugeCoordinatesAreCutNotRefused) {
    ImageSurface s(100, 100, 1.0 / 15, kBlack);
    // These values are finite, so they must not be refused as NaN and infinity are, though they
    // lie far beyond any pixel number. Row 50 comes from 750 / 15.
    s.line(-1e300, 750, 1e300, 750, kWhite);  // a horizontal line through row 50
    // The whole image lies deep inside this circle, so its outline must not touch any pixel looked
    // at below.
    s.circle(1e200, 1e200, 1e250, kWhite);
    s.printAt(-1e200, 0, QStringLiteral("far"));
    EXPECT_EQ(At(s.persistentImage(), 50, 50), 0xFFFFFFu);
    EXPECT_EQ(At(s.persistentImage(), 50, 10), 0x000000u);
}

TEST(ImageSurfaceTest, ResizeKeepsWhatWasDrawn) {
    ImageSurface s(40, 40, 1.0 / 15, kBlack);
    s.line(0, 150, 600, 150, kWhite);
    s.setLayer(Layer::Overlay);
    s.line(0, 300, 600, 300, kRed);
    s.resizePixels(80, 60);
    EXPECT_EQ(At(s.composedImage(), 20, 10), 0xFFFFFFu);
    EXPECT_EQ(At(s.composedImage(), 20, 20), 0xFF0000u);
    // Pixel (70, 50) lies outside the old 40 by 40 image: the added area takes the back colour and
    // the overlay covers none of it.
    EXPECT_EQ(At(s.composedImage(), 70, 50), 0x000000u);
}

TEST(CanvasTest, ShowsBothLayersAcrossRepaintsAndResizes) {
    QWidget parent;
    parent.resize(200, 200);
    platform::Canvas canvas(&parent);
    canvas.setGeometry(0, 0, 60, 40);
    canvas.setBackColor(kBlack);
    canvas.surface().line(0, 150, 900, 150, kLime);
    canvas.surface().setLayer(Layer::Overlay);
    canvas.surface().line(0, 300, 900, 300, kRed);
    EXPECT_EQ(canvas.widthTwips(), 900);

    // The lines are drawn before the canvas grows, so the grabbed picture shows whether the resize
    // kept both layers. The lines lie in rows 150 / 15 = 10 and 300 / 15 = 20.
    canvas.resize(120, 80);
    const QImage shown = canvas.grab().toImage();
    EXPECT_EQ(At(shown, 30, 10), 0x00FF00u);
    EXPECT_EQ(At(shown, 30, 20), 0xFF0000u);
    EXPECT_EQ(At(shown, 100, 70), 0x000000u);

    // The surface is still set to the overlay from above, and the resize must not have changed
    // that; otherwise this clear would erase the green line too.
    canvas.surface().clear();  // the overlay alone
    const QImage after = canvas.grab().toImage();
    EXPECT_EQ(At(after, 30, 10), 0x00FF00u);
    EXPECT_EQ(At(after, 30, 20), 0x000000u);
}

}  // namespace
}  // namespace platform::draw

// The image surface keeps its painter across primitives, draws each text
// from glyphs shaped once and measures each text once: every picture comes
// out pixel for pixel as drawing each primitive and text the plain way.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "platform/draw/image_surface.h"
#include "tests/support/plain_image_surface.h"

namespace platform::draw {
namespace {

// A picture; `look` reads the images between two steps of it.
using Scene = std::function<void(Surface&, const std::function<void()>& look)>;

void Shapes(Surface& s, const std::function<void()>& look) {
    const LineStyle styles[] = {LineStyle::Solid, LineStyle::Dash, LineStyle::Dot, LineStyle::DashDot,
                                LineStyle::DashDotDot};
    for (int i = 0; i < 5; ++i) {
        s.setLineStyle(styles[i]);
        s.setLineWidth(1 + i % 3);
        s.line(100 + i * 7.3, 200 + i * 301.7, 4000.5, 300 + i * 250.25, Rgb(40 * i, 0, 255 - 40 * i));
        s.lineTo(2000, 2900.7);
        s.rectangle(500 + i * 11.1, 400, 1500, 1300 + i * 90.4);
        look();
    }
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(1);
    for (int k = 0; k < 200; ++k) {
        s.circle(300 + k * 23.37, 1500 + (k % 17) * 71.9, 30 + k % 3 * 25, Rgb(k, 128, 255 - k));
        s.point(311.3 + k * 19.1, 2500 + k % 7 * 13.3, Rgb(0, k, 0));
        s.line(300 + k * 23.37, 1500, 320 + k * 23.37, 1600 + k % 5 * 33.3);
    }
    s.rectangle(-1e9, 100, 1e9, 160, kYellow, true);
    s.line(-1e300, 750, 1e300, 760, kMagenta);
}

void Texts(Surface& s, const std::function<void()>& look) {
    const FontSpec fonts[] = {{QStringLiteral("ＭＳ Ｐゴシック"), 8.25},
                              {QStringLiteral("ＭＳ ゴシック"), 9, true},
                              {QStringLiteral("ＭＳ Ｐ明朝"), 12, false, true},
                              {QStringLiteral("ＭＳ 明朝"), 10.5, false, false, true}};
    const QString texts[] = {QStringLiteral("123.5"),       QStringLiteral("-0.25"),
                             QStringLiteral("荷重 P (kN)"), QStringLiteral("ｸﾘｰﾌﾟ係数 δe"),
                             QStringLiteral("a✓b→Ω∥Ж"),     QStringLiteral("two\nlines"),
                             QStringLiteral("tab\there"),   QString(),
                             QStringLiteral("LogP-LogS")};
    int k = 0;
    for (int round = 0; round < 3; ++round) {  // again and again: the kept layouts
        for (const FontSpec& font : fonts) {
            s.setFont(font);
            s.setForeColor(Rgb(30 * k % 256, 0, 128));
            for (const QString& text : texts) {
                s.printAt(150 + (k % 7) * 517.3 + round * 3.7, 100 + (k % 23) * 160.6, text);
                s.printContinue(text);
                ++k;
            }
            s.moveTo(4000.4, 200 + round * 1000);
            s.print(QStringLiteral("ＴＴ"));
            s.print(QStringLiteral("ＴＴ"));
            look();
        }
    }
}

void Layers(Surface& s, const std::function<void()>& look) {
    s.setFont({QStringLiteral("ＭＳ Ｐゴシック"), 9});
    s.line(0, 150, 7000, 150, kRed);
    s.printAt(100, 300, QStringLiteral("persistent 1"));
    s.setLayer(Layer::Overlay);
    s.line(0, 450, 7000, 450, kBlue);
    s.printAt(100, 600, QStringLiteral("overlay 1"));
    look();
    s.setLayer(Layer::Persistent);
    s.circle(2000.5, 2000.5, 300, kGreen);
    s.setLayer(Layer::Overlay);
    s.clear();
    s.printAt(100, 900, QStringLiteral("overlay 2"));
    s.circle(2500.2, 2100.7, 200, kMaroon);
    look();
    s.setLayer(Layer::Persistent);
    s.printAt(100, 1200, QStringLiteral("persistent 2"));
    s.setBackColor(Rgb(200, 200, 255));
    s.clear();
    s.printAt(100, 1500, QStringLiteral("persistent 3"));
    s.setLayer(Layer::Overlay);
    s.line(0, 1800, 7000, 1800, kBlack);
}

TEST(ImageSurfacePixels, SameAsDrawingEachPrimitiveThePlainWay) {
    const struct {
        const char* name;
        Scene scene;
    } cases[] = {{"shapes", Shapes}, {"texts", Texts}, {"layers", Layers}};
    for (const auto& c : cases) {
        for (const bool looking : {false, true}) {
            ImageSurface kept(480, 240);
            testing::PlainImageSurface plain(480, 240);
            c.scene(kept, [&] {
                if (looking) kept.persistentImage();
            });
            c.scene(plain, [] {});
            EXPECT_EQ(kept.persistentImage(), plain.persistentImage())
                << c.name << (looking ? " looked" : "");
            EXPECT_EQ(kept.composedImage(), plain.composedImage()) << c.name << (looking ? " looked" : "");
            EXPECT_EQ(kept.currentX(), plain.currentX()) << c.name;
            EXPECT_EQ(kept.currentY(), plain.currentY()) << c.name;
        }
    }
}

TEST(ImageSurfacePixels, PutBackPictureClearsTheOverlayAndKeepsTheSize) {
    ImageSurface s(60, 40, 1.0 / 15, kWhite);
    s.line(0, 150, 900, 150, kRed);
    const QImage picture = s.persistentImage();
    s.line(0, 300, 900, 300, kLime);
    s.setLayer(Layer::Overlay);
    s.line(0, 450, 900, 450, kBlue);
    s.restorePersistentImage(picture);
    EXPECT_EQ(s.composedImage(), picture);
    s.restorePersistentImage(QImage(10, 10, QImage::Format_RGB32));  // another size: ignored
    EXPECT_EQ(s.persistentImage(), picture);
}

}  // namespace
}  // namespace platform::draw

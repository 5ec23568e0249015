// The image surface keeps its painter across primitives, draws each text
// from glyphs shaped once and measures each text once: every picture comes
// out pixel for pixel as drawing each primitive and text the plain way, also
// after more fonts and texts than it keeps.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QImage>
#include <functional>
#include <vector>

#include "platform/draw/image_surface.h"
#include "tests/support/plain_image_surface.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace platform::draw {
namespace {

// The bytes the program holds on the heap.
std::size_t AllocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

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

// A screen graph drawn over and over meets more fonts than the surface
// keeps (8), more texts in one font than it keeps shaped (1,024) and more
// than it keeps measured (4,096): those it let go are shaped and measured
// again, every picture and width stays the plain way's, and what it keeps
// does not grow with the texts it has seen.
TEST(ImageSurfacePixels, MoreFontsAndTextsThanAreKeptDrawAndMeasureTheSame) {
    ImageSurface kept(480, 240);
    testing::PlainImageSurface plain(480, 240);
    std::vector<FontSpec> fonts;
    for (const char* name : {"ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ ゴシック"})
        for (const double size : {8.25, 9.0, 10.5, 12.0}) fonts.push_back({QString::fromUtf8(name), size});
    // A page of 48 texts, each with a tick where its measured width ends.
    auto page = [&](int first, auto fontOf) {
        for (Surface* s : {static_cast<Surface*>(&kept), static_cast<Surface*>(&plain)}) {
            s->clear();
            for (int i = 0; i < 48; ++i) {
                const int n = first + i;
                s->setFont(fontOf(n));
                const QString text = QString::number(n * 0.25, 'f', 2);
                const double x = 60 + (i % 4) * 1750.5, y = 40 + (i / 4) * 295.3;
                s->printAt(x, y, text);
                const double end = x + s->textWidth(text);
                s->line(end, y, end, y + 150, Rgb(255, 0, 0));
            }
        }
        return kept.persistentImage() == plain.persistentImage();
    };
    // Twelve fonts in turn, then back to the first ones long let go.
    for (int round = 0; round < 3; ++round)
        EXPECT_TRUE(page(round * 48, [&](int n) { return fonts[std::size_t(n) % fonts.size()]; })) << round;
    // One font: 2,400 texts, then the first ones again.
    auto one = [&](int) { return fonts[1]; };
    for (int first = 0; first < 2400; first += 48) EXPECT_TRUE(page(first, one)) << first;
    for (int first = 0; first < 480; first += 48) EXPECT_TRUE(page(first, one)) << "again " << first;
    // Widths past those kept, and the first ones again.
    kept.setFont(fonts[2]);
    plain.setFont(fonts[2]);
    for (int n = 0; n < 5000; ++n) {
        const QString text = QString::number(n);
        ASSERT_EQ(kept.textWidth(text), plain.textWidth(text)) << n;
    }
    for (int n = 0; n < 100; ++n)
        ASSERT_EQ(kept.textWidth(QString::number(n)), plain.textWidth(QString::number(n))) << n;

    // 6,000 texts more hold no more than the texts kept.
    const std::size_t before = AllocatedBytes();
    for (int first = 2400; first < 8400; first += 48) page(first, one);
    for (int n = 5000; n < 20000; ++n) kept.textWidth(QString::number(n));
    const std::size_t after = AllocatedBytes();
    EXPECT_LT(after, before + 1024 * 1024) << before << " bytes before, " << after << " after";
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

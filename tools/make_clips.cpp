// Draws the program's animation clips (the splash, the main menu's clips and
// the status strips) and writes them as AVI files into the given folder.
//   make_clips <folder>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "platform/core/avi.h"
#include "platform/draw/clip_palette.h"
#include "platform/draw/painter_surface.h"

namespace {

namespace draw = platform::draw;
using platform::draw::ToQColor;

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------
// A small stroke font for the few letters the clips show: cap height 1, the
// top at y = 0, the baseline at y = 1.

struct Glyph {
    QPainterPath path;
    // Distance from this letter's origin to the next one's, in cap heights. It includes the gap
    // after the letter: 'o' is 0.52 wide but advances 0.72.
    double advance;
};

// Builds the centre line of a letter. The paths are meant to be stroked, not filled, as many are
// open and some consist of separate pieces. A letter needs its own case here before a clip can
// show it.
Glyph MakeGlyph(QChar c) {
    QPainterPath p;
    // The line is almost without length; it is the round cap of the pen that makes it a dot, as
    // wide as the pen. With a flat cap it would all but vanish.
    auto dot = [&p](double x, double y) {
        p.moveTo(x, y);
        p.lineTo(x, y + 0.01);
    };
    switch (c.unicode()) {
        case 'R':
            p.moveTo(0, 1);
            p.lineTo(0, 0);
            p.lineTo(0.33, 0);
            p.cubicTo(0.64, 0, 0.64, 0.5, 0.33, 0.5);
            p.lineTo(0, 0.5);
            p.moveTo(0.28, 0.5);
            p.lineTo(0.6, 1);
            return {p, 0.78};
        case 'i':
            p.moveTo(0, 0.42);
            p.lineTo(0, 1);
            dot(0, 0.17);
            return {p, 0.3};
        case 'l':
            p.moveTo(0, 0);
            p.lineTo(0, 1);
            return {p, 0.3};
        case 'v':
            p.moveTo(0, 0.42);
            p.lineTo(0.25, 1);
            p.lineTo(0.5, 0.42);
            return {p, 0.68};
        case 'a':
            p.addEllipse(QPointF(0.24, 0.71), 0.24, 0.29);
            p.moveTo(0.48, 0.42);
            p.lineTo(0.48, 1);
            return {p, 0.7};
        case 'n':
            p.moveTo(0, 0.42);
            p.lineTo(0, 1);
            p.moveTo(0, 0.62);
            p.cubicTo(0, 0.36, 0.48, 0.36, 0.48, 0.62);
            p.lineTo(0.48, 1);
            return {p, 0.7};
        case 't':
            p.moveTo(0.12, 0.12);
            p.lineTo(0.12, 0.88);
            p.quadTo(0.12, 1, 0.32, 1);
            p.moveTo(0, 0.42);
            p.lineTo(0.3, 0.42);
            return {p, 0.48};
        case 'o':
            p.addEllipse(QPointF(0.26, 0.71), 0.26, 0.29);
            return {p, 0.72};
        case 'D':
            p.moveTo(0, 0);
            p.lineTo(0, 1);
            p.lineTo(0.28, 1);
            p.cubicTo(0.74, 1, 0.74, 0, 0.28, 0);
            p.closeSubpath();
            return {p, 0.8};
        case 'A':
            p.moveTo(0, 1);
            p.lineTo(0.3, 0);
            p.lineTo(0.6, 1);
            p.moveTo(0.1, 0.66);
            p.lineTo(0.5, 0.66);
            return {p, 0.78};
        case 'T':
            p.moveTo(0, 0);
            p.lineTo(0.6, 0);
            p.moveTo(0.3, 0);
            p.lineTo(0.3, 1);
            return {p, 0.76};
        case '?':
            p.moveTo(0, 0.25);
            p.cubicTo(0, -0.08, 0.56, -0.08, 0.56, 0.25);
            p.cubicTo(0.56, 0.45, 0.28, 0.45, 0.28, 0.7);
            dot(0.28, 0.95);
            return {p, 0.7};
        default:
            // Characters without a case, a space included, get an empty path and leave a gap of
            // half a cap height.
            return {p, 0.5};
    }
}

// Adds up the same advances that DrawWord steps by, so the two agree on where a word ends. The gap
// after the last letter is counted too.
double WordWidth(const QString& text, double cap) {
    double w = 0;
    for (QChar c : text) w += MakeGlyph(c).advance * cap;
    return w;
}

// Draws text with its baseline's left end at (x, baseline).
void DrawWord(QPainter& g, const QString& text, double x, double baseline, double cap, const QPen& pen) {
    for (QChar c : text) {
        const Glyph glyph = MakeGlyph(c);
        // The scaling applies to the points first and the shift second, which puts y = 0 at
        // baseline - cap and y = 1 on the baseline. Mapping the path instead of scaling the
        // painter keeps the pen width in pixels, whatever the cap height.
        const QTransform t = QTransform().translate(x, baseline - cap).scale(cap, cap);
        g.strokePath(t.map(glyph.path), pen);
        x += glyph.advance * cap;
    }
}

// Round caps and joins are relied on by the glyph dots and give the letters their soft stroke
// ends.
QPen Pen(QColor colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Replaces the alpha of the colour rather than multiplying it. Values outside 0–1 are clamped, as
// QColor accepts no others.
QColor Fade(QColor c, double alpha) {
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

// A colour and the given share (0–1) of a span added to it, channel by channel.
QColor Glow(draw::ColorValue base, draw::ColorValue span, double share) {
    // Fractions are cut off: a base of 40 and a span of 100 at a share of 0.5 give 90. Base plus
    // span must stay within 255 in each channel, or the QColor becomes invalid.
    return QColor(int(draw::RedOf(base) + draw::RedOf(span) * share),
                  int(draw::GreenOf(base) + draw::GreenOf(span) * share),
                  int(draw::BlueOf(base) + draw::BlueOf(span) * share));
}

// Half a cosine wave from 0 to 1, with no speed at either end: 0.25 gives about 0.15, 0.5 gives
// 0.5. Past the ends it holds 0 or 1, so callers may run t beyond 1 to finish early.
double Ease(double t) {
    return 0.5 - 0.5 * std::cos(kPi * std::clamp(t, 0.0, 1.0));
}

// ---------------------------------------------------------------------------
// Clips: each frame drawn by a function of the frame number, then reduced to
// at most 256 colours so that it can be written with a palette.

using DrawFrame = std::function<void(QPainter&, int frame)>;

// The recipe for one clip. Render calls draw once per frame with numbers from 0 to frames - 1,
// each time with a new painter on a black image, so nothing drawn or set in one frame carries over
// to the next.
struct ClipSpec {
    const char* name;
    // The order matters, since main fills these by position. The size is in pixels and must match
    // the coordinates written into the drawing function, which is not told the size.
    int width, height, frames, microsecondsPerFrame;
    DrawFrame draw;
};

// Median cut over the colours of all frames together, weighted by use.
std::map<std::uint32_t, std::uint32_t> ReduceColours(const std::map<std::uint32_t, std::int64_t>& histogram) {
    using Entry = std::pair<std::uint32_t, std::int64_t>;
    // Starts with one box holding every colour. The histogram's keys are distinct, so each box
    // always holds distinct colours.
    std::vector<std::vector<Entry>> boxes(1, std::vector<Entry>(histogram.begin(), histogram.end()));
    // Channel 0 is the lowest byte, blue, then green and red. The alpha byte is left out, as it is
    // 0xff in every pixel Render counts.
    auto channel = [](std::uint32_t c, int ch) { return int((c >> (8 * ch)) & 0xff); };
    // Finds the channel in which the box spreads furthest and reports that spread through range.
    // On a tie the lower channel wins.
    auto widest = [&](const std::vector<Entry>& box, int& range) {
        int best = 0;
        range = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (const Entry& e : box) {
                lo = std::min(lo, channel(e.first, ch));
                hi = std::max(hi, channel(e.first, ch));
            }
            if (hi - lo > range) {
                range = hi - lo;
                best = ch;
            }
        }
        return best;
    };
    // Each round splits one box in two, so the count grows by one until it reaches 256 or no box
    // can be split. With 256 colours or fewer, every colour ends up in a box of its own and is
    // kept unchanged.
    while (boxes.size() < 256) {
        int pick = -1, pickRange = 0, pickChannel = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            // A single colour cannot be split, and the cut below needs at least two entries to
            // leave something on both sides.
            if (boxes[std::size_t(i)].size() < 2) continue;
            int range = 0;
            const int ch = widest(boxes[std::size_t(i)], range);
            // The box with the widest spread goes first, however few pixels it covers, so rare but
            // distinct colours get their own palette entries. On a tie the earliest box wins.
            if (range > pickRange) {
                pick = i;
                pickRange = range;
                pickChannel = ch;
            }
        }
        if (pick < 0) break;
        std::vector<Entry>& box = boxes[std::size_t(pick)];
        // Sorting along the widest channel makes the cut separate low values from high ones. The
        // stable sort keeps the order of equal values, so the same frames give the same palette on
        // every run.
        std::stable_sort(box.begin(), box.end(), [&](const Entry& a, const Entry& b) {
            return channel(a.first, pickChannel) < channel(b.first, pickChannel);
        });
        std::int64_t total = 0;
        for (const Entry& e : box) total += e.second;
        std::int64_t run = 0;
        std::size_t cut = 1;
        // Looks for the cut where the lower part first holds half of the pixels. Weights 5, 1, 1,
        // 1 cut after the first entry, since 2 * 5 >= 8. Weights 1, 1, 1, 5 never get there early,
        // and the loop's bound stops at three, leaving one entry for the upper part. Neither part
        // is ever empty.
        for (; cut < box.size() - 1; ++cut) {
            run += box[cut - 1].second;
            if (2 * run >= total) break;
        }
        // The upper part must be copied out before the box is shortened, and the box must not be
        // used after push_back, which may move all boxes and leave the reference dangling.
        std::vector<Entry> upper(box.begin() + std::ptrdiff_t(cut), box.end());
        box.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::map<std::uint32_t, std::uint32_t> mapping;
    for (const auto& box : boxes) {
        // Each box is replaced by the mean of its colours, weighted by pixel count, so a common
        // shade shifts less than a rare one merged with it.
        double sum[3] = {0, 0, 0};
        std::int64_t total = 0;
        for (const Entry& e : box) {
            for (int ch = 0; ch < 3; ++ch) sum[ch] += double(channel(e.first, ch)) * double(e.second);
            total += e.second;
        }
        std::uint32_t mean = 0xff000000u;
        for (int ch = 0; ch < 3; ++ch)
            mean |= std::uint32_t(std::lround(sum[ch] / double(total))) << (8 * ch);
        // Every colour of the histogram gets an entry, which Render relies on when it looks up its
        // pixels.
        for (const Entry& e : box) mapping[e.first] = mean;
    }
    return mapping;
}

// Works in two passes: first all frames are drawn and their colours counted, then every pixel is
// replaced by its reduced colour. The passes can't be merged, because the palette is shared by the
// whole clip and depends on its last frame too.
platform::AviClip Render(const ClipSpec& spec) {
    platform::AviClip clip;
    clip.width = spec.width;
    clip.height = spec.height;
    clip.microsecondsPerFrame = spec.microsecondsPerFrame;
    std::map<std::uint32_t, std::int64_t> histogram;
    for (int f = 0; f < spec.frames; ++f) {
        QImage image(spec.width, spec.height, QImage::Format_RGB32);
        image.fill(ToQColor(draw::kBlack));
        {
            // The inner block ends the painter before the pixels are read, so that all drawing has
            // reached the image.
            QPainter g(&image);
            g.setRenderHint(QPainter::Antialiasing);
            spec.draw(g, f);
        }
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < spec.height; ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < spec.width; ++x) {
                // Pixels are stored row by row from the top. The top byte is forced to 0xff so
                // that equal colours have equal keys in the histogram.
                pixels.push_back(0xff000000u | line[x]);
                ++histogram[pixels.back()];
            }
        }
        clip.frames.push_back(std::move(pixels));
    }
    const auto mapping = ReduceColours(histogram);
    // at() would throw on an unknown colour, but each pixel was counted above under this same
    // value.
    for (auto& frame : clip.frames)
        for (auto& p : frame) p = mapping.at(p);
    return clip;
}

// ---------------------------------------------------------------------------
// The splash: a ground anchor whose tendon is pulled by a jack, the load
// curve growing beside it, and the program's name fading in.

void DrawSplash(QPainter& g, int frame) {
    // Runs from 0 to 1 over frames 0 to 30, so the clip needs 31 frames to reach the fully pulled
    // state.
    const double t = frame / 30.0;
    g.fillRect(QRectF(0, 0, 256, 96), ToQColor(draw::kClipNightSky));

    // Ground and the anchor in it.
    g.fillRect(QRectF(0, 44, 108, 52), ToQColor(draw::kClipGround));
    g.setPen(Pen(ToQColor(draw::kClipGroundHatching), 1));
    // The hatching lines start left of the ground and run past its right side, so that its whole
    // width is covered; the clip trims them. It must be switched off again, or the jack and the
    // name would be cut away.
    g.setClipRect(QRectF(0, 44, 108, 52));
    for (int x = -40; x < 110; x += 10) g.drawLine(QPointF(x, 96), QPointF(x + 36, 50));
    g.setClipping(false);
    g.setPen(Pen(ToQColor(draw::kClipGroundSurface), 2));
    g.drawLine(QPointF(0, 44), QPointF(108, 44));
    const QPointF head(44, 44);
    // Very nearly of length 1, so the factors below are distances in pixels. Positive ones lead
    // down into the ground, negative ones up and out to the jack.
    const QPointF d(0.55, 0.835);  // along the anchor, into the ground
    // At right angles to d, for widths across the anchor.
    const QPointF n(-d.y(), d.x());
    g.setPen(Pen(ToQColor(draw::kClipAnchorBody), 8));
    g.drawLine(head + 30 * d, head + 56 * d);  // the grouted anchor body
    const double pull = Ease(t);
    // The free end moves from 16 to 28 pixels outside the head. The arrow and the curve take the
    // same pull, which keeps all three in step.
    const QPointF freeEnd = head - (16 + 12 * pull) * d;
    g.setPen(Pen(ToQColor(draw::kClipTendon), 2));
    // Drawn over the anchor body, which it runs through, and before the jack, which hides the part
    // of it next to the head.
    g.drawLine(freeEnd, head + 56 * d);  // the tendon
    QPolygonF jack;
    for (const QPointF& corner : {-1 * d + 7 * n, -13 * d + 7 * n, -13 * d - 7 * n, -1 * d - 7 * n})
        jack << head + corner;
    g.setPen(Pen(ToQColor(draw::kClipJackOutline), 1));
    g.setBrush(ToQColor(draw::kClipJack));
    g.drawPolygon(jack);
    g.setBrush(ToQColor(draw::kClipBearingPlate));
    g.drawRect(QRectF(head.x() - 8, head.y() - 2, 16, 3));  // the bearing plate
    g.setBrush(Qt::NoBrush);
    // The load arrow, growing with the pull.
    const QPointF tail = freeEnd - 3 * d;
    // The arrow is carried along by the tendon and also lengthens, from 4 to 14 pixels. At full
    // pull its tip is 28 + 3 + 14 = 45 pixels from the head, about (19, 6), still inside the
    // picture.
    const QPointF tip = tail - (4 + 10 * pull) * d;
    g.setPen(Pen(ToQColor(draw::kClipLoadArrow), 2.2));
    g.drawLine(tail, tip);
    g.drawLine(tip, tip + 5 * d + 3.5 * n);
    g.drawLine(tip, tip + 5 * d - 3.5 * n);

    // The load-displacement curve, drawn as the tendon is pulled.
    const QRectF plot(118, 60, 128, 30);
    g.setPen(Pen(ToQColor(draw::kClipCurveAxes), 1));
    g.drawLine(plot.bottomLeft(), plot.bottomRight());
    g.drawLine(plot.bottomLeft(), plot.topLeft());
    QPainterPath curve;
    const int steps = 40;
    // Only the steps reached by the pull are drawn: at frame 15 the pull is 0.5, so the curve
    // stops at step 20 of 40.
    const int shown = int(std::lround(steps * pull));
    for (int i = 0; i <= shown; ++i) {
        const double u = double(i) / steps;
        // Rises steeply and flattens out. At u = 1 it reaches 1 - exp(-3), about 95 % of the
        // plot's height, so it stays just below the top.
        const QPointF p(plot.left() + u * plot.width(),
                        plot.bottom() - plot.height() * (1 - std::exp(-3 * u)));
        if (i == 0)
            curve.moveTo(p);
        else
            curve.lineTo(p);
    }
    g.strokePath(curve, Pen(ToQColor(draw::kClipLoadCurve), 1.6));

    // The name, fading in.
    const QString name = QStringLiteral("Rilvanto");
    const double cap = 30;
    // Centres the word over the plot. The advances add up to 4.66, or 139.8 pixels at this cap
    // height, which is more than the plot's 128, so the word starts at 112.1 and overhangs on both
    // sides.
    const double x = 118 + (128 - WordWidth(name, cap)) / 2;
    // Fades in faster than the pull and is complete at frame 20, where t * 1.5 reaches 1.
    const double alpha = Ease(t * 1.5);
    // The shadow is offset by 1.5 pixels and goes first, so that the white letters lie on top of
    // it.
    DrawWord(g, name, x + 1.5, 49.5, cap, Pen(Fade(ToQColor(draw::kClipNameShadow), alpha), 3.2));
    DrawWord(g, name, x, 48, cap, Pen(Fade(ToQColor(draw::kWhite), alpha), 3.2));
}

// ---------------------------------------------------------------------------
// The main menu's clips: small tiles of 64 x 48 pixels.

constexpr int kTileW = 64;
constexpr int kTileH = 48;
// Phase and the tile drawings spread their movement over this count. The fixed steps, such as four
// frames per tick or lamp blink, also fit 16 frames, so a change here means checking those as
// well.
constexpr int kTileFrames = 16;

// Has to come first in a tile's drawing, as it paints over everything. It also expects no brush to
// be set, since drawRect would fill the tile with it.
void Tile(QPainter& g) {
    g.fillRect(QRectF(0, 0, kTileW, kTileH), ToQColor(draw::kClipTileBackground));
    g.setPen(QPen(ToQColor(draw::kClipTileBorder), 1));
    // The half-pixel offset centres the line of width 1 on the outermost pixels, which keeps it
    // sharp despite antialiasing.
    g.drawRect(QRectF(0.5, 0.5, kTileW - 1, kTileH - 1));
}

// One full turn over the clip. Frame 16 would equal frame 0, so movements built on its sine
// continue smoothly when the clip repeats.
double Phase(int frame) {
    return 2 * kPi * frame / kTileFrames;
}

void DrawHelp(QPainter& g, int frame) {
    Tile(g);
    // An open book.
    QPainterPath left, right;
    left.moveTo(32, 40);
    left.cubicTo(24, 35, 14, 35, 8, 38);
    left.lineTo(8, 26);
    left.cubicTo(14, 23, 24, 23, 32, 28);
    left.closeSubpath();
    // Mirrors the page about the spine: x becomes 64 - x, so 8 turns into 56 while 32 stays in
    // place.
    right = QTransform(-1, 0, 0, 1, 64, 0).map(left);
    g.setPen(Pen(ToQColor(draw::kClipBookInk), 1.2));
    g.setBrush(ToQColor(draw::kWhite));
    g.drawPath(left);
    g.drawPath(right);
    g.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        g.drawLine(QPointF(12, 30.5 + 2.5 * i), QPointF(27, 32 + 2.5 * i));
        g.drawLine(QPointF(52, 30.5 + 2.5 * i), QPointF(37, 32 + 2.5 * i));
    }
    // A question mark bobbing above it.
    const double lift = 3 * std::sin(Phase(frame));
    DrawWord(g, QStringLiteral("?"), 27, 21 + lift, 16, Pen(ToQColor(draw::kClipQuestionMark), 2.6));
}

void DrawInstrument(QPainter& g, int frame) {
    Tile(g);
    // The logger with its display.
    g.setPen(Pen(ToQColor(draw::kClipInstrumentOutline), 1));
    g.setBrush(ToQColor(draw::kClipLoggerCase));
    g.drawRoundedRect(QRectF(5, 12, 32, 28), 3, 3);
    g.setBrush(ToQColor(draw::kClipLoggerDisplay));
    g.drawRect(QRectF(9, 16, 24, 10));
    for (int i = 0; i < 4; ++i) {
        // Heights lie between 2 and 8 pixels above a fixed foot at y = 25, which keeps the bars
        // inside the display. The 1.3 radians per bar make them rise one after another.
        const double h = 2 + 6 * (0.5 + 0.5 * std::sin(Phase(frame) + i * 1.3));
        g.fillRect(QRectF(11 + 5.5 * i, 25 - h, 3.5, h), ToQColor(draw::kClipDisplayBars));
    }
    // Two frames on, two off. The pattern of four divides the 16 frames evenly, so it repeats
    // without a break.
    g.setBrush(frame % 4 < 2 ? ToQColor(draw::kClipLampOn) : ToQColor(draw::kClipLampOff));
    g.drawEllipse(QPointF(11, 33), 2, 2);
    g.setBrush(Qt::NoBrush);
    // The cable to a dial gauge, and its swinging needle.
    QPainterPath cable;
    cable.moveTo(37, 34);
    cable.cubicTo(44, 34, 42, 26, 47, 26);
    g.strokePath(cable, Pen(ToQColor(draw::kClipCableInsulation), 1.5));
    g.setPen(Pen(ToQColor(draw::kClipInstrumentOutline), 1.2));
    g.setBrush(ToQColor(draw::kWhite));
    g.drawEllipse(QPointF(51, 20), 9, 9);
    g.setBrush(Qt::NoBrush);
    // With y growing downwards, -kPi / 2 points straight up; the needle swings 1.1 radians, about
    // 63 degrees, to either side.
    const double angle = -kPi / 2 + 1.1 * std::sin(Phase(frame));
    g.setPen(Pen(ToQColor(draw::kClipGaugeNeedle), 1.4));
    g.drawLine(QPointF(51, 20), QPointF(51 + 7 * std::cos(angle), 20 + 7 * std::sin(angle)));
}

void DrawReadFiles(QPainter& g, int frame) {
    Tile(g);
    // A folder on the left, a stack of sheets on the right, and a sheet
    // travelling from one to the other.
    QPainterPath folder;
    folder.moveTo(4, 18);
    folder.lineTo(12, 18);
    folder.lineTo(15, 21);
    folder.lineTo(26, 21);
    folder.lineTo(26, 40);
    folder.lineTo(4, 40);
    folder.closeSubpath();
    g.setPen(Pen(ToQColor(draw::kClipFolderOutline), 1));
    g.setBrush(ToQColor(draw::kClipFolder));
    g.drawPath(folder);
    // Takes the upper left corner. It leaves its own pen and brush set, so the brush is cleared
    // after the last call.
    auto sheet = [&](QPointF at, double alpha) {
        g.setPen(Pen(Fade(ToQColor(draw::kClipSheetInk), alpha), 1));
        g.setBrush(Fade(ToQColor(draw::kWhite), alpha));
        g.drawRect(QRectF(at, QSizeF(12, 15)));
        for (int i = 0; i < 3; ++i) g.drawLine(at + QPointF(2.5, 4 + 3 * i), at + QPointF(9.5, 4 + 3 * i));
    };
    sheet(QPointF(46, 24), 1);
    sheet(QPointF(48, 22), 1);
    // Dividing by kTileFrames - 1 makes the last frame reach exactly 1. There the moving sheet
    // coincides with the top sheet of the stack, so its jump back to the folder leaves the stack
    // looking the same.
    const double u = Ease(double(frame) / (kTileFrames - 1));
    const QPointF from(10, 22), to(48, 22);
    // The sine is 0 at both ends and 1 in the middle, so the sheet flies in an arc. At u = 0.5 it
    // is at (29, 8), lifted by 14 pixels and faded to 0.7. It is drawn last to pass in front of
    // the folder and the stack.
    sheet(from + u * (to - from) - QPointF(0, 14 * std::sin(kPi * u)), 1 - 0.3 * std::sin(kPi * u));
    g.setBrush(Qt::NoBrush);
}

void DrawLoadCycle(QPainter& g, int frame) {
    Tile(g);
    // The load plan of three cycles, traced to the frame's point.
    const QRectF plot(8, 6, 50, 36);
    g.setPen(Pen(ToQColor(draw::kClipPlanAxes), 1));
    g.drawLine(plot.bottomLeft(), plot.bottomRight());
    g.drawLine(plot.bottomLeft(), plot.topLeft());
    std::vector<QPointF> points;
    double x = plot.left();
    // Four levels fill the plot's height, 9 pixels each: level 1 lies at y = 33 and level 4 at the
    // top, y = 6.
    auto at = [&](double level) { return plot.bottom() - level * plot.height() / 4; };
    points.emplace_back(x, at(0));
    for (int cycle = 1; cycle <= 3; ++cycle) {
        // Cycle 1 climbs to level 2, cycle 2 to level 3 and cycle 3 to level 4. Each level adds a
        // vertical rise and a level hold; after the last one the load slopes back to zero and
        // rests there.
        for (int level = 1; level <= cycle + 1; ++level) {
            points.emplace_back(x, at(level));
            x += 1.6;
            points.emplace_back(x, at(level));
        }
        x += 1.6;
        points.emplace_back(x, at(0));
        x += 1.6;
        points.emplace_back(x, at(0));
    }
    // The step of 1.6 only sets proportions. The 15 steps come to 24 units, which are stretched to
    // the plot's 50 pixels, so the plan fills the width even if cycles are changed.
    const double scale = plot.width() / (x - plot.left());
    for (QPointF& p : points) p.setX(plot.left() + (p.x() - plot.left()) * scale);
    // Counted in segments, not in pixels. The 25 points give 24 segments, or 1.5 per frame: frame
    // 0 shows the first one and half of the second, frame 15 shows all.
    const double upto = double(points.size() - 1) * (frame + 1) / kTileFrames;
    QPainterPath path(points[0]);
    QPointF tip = points[0];
    for (std::size_t i = 1; i < points.size() && double(i - 1) < upto; ++i) {
        // 1 for segments already passed and a fraction for the one being traced, so tip ends at
        // the exact point reached.
        const double part = std::min(1.0, upto - double(i - 1));
        tip = points[i - 1] + part * (points[i] - points[i - 1]);
        path.lineTo(tip);
    }
    g.strokePath(path, Pen(ToQColor(draw::kClipPlanTrace), 1.6));
    g.setPen(Qt::NoPen);
    g.setBrush(ToQColor(draw::kClipPlanTip));
    g.drawEllipse(tip, 2.2, 2.2);
    g.setBrush(Qt::NoBrush);
}

void DrawConditions(QPainter& g, int frame) {
    Tile(g);
    // A clipboard whose items are ticked one after another.
    g.setPen(Pen(ToQColor(draw::kClipBoardOutline), 1));
    g.setBrush(ToQColor(draw::kClipBoard));
    g.drawRoundedRect(QRectF(14, 5, 36, 40), 3, 3);
    g.setBrush(ToQColor(draw::kWhite));
    g.drawRect(QRectF(17, 9, 30, 33));
    g.setBrush(ToQColor(draw::kClipBoardClamp));
    g.drawRoundedRect(QRectF(25, 3, 14, 6), 2, 2);
    g.setBrush(Qt::NoBrush);
    // Whole division: no ticks in frames 0–3, then one more every four frames. All three show in
    // frames 12–15, which holds the finished list before the clip repeats.
    const int ticked = frame / 4;
    for (int i = 0; i < 3; ++i) {
        const double y = 16 + 9 * i;
        // Set anew for each item, since a tick leaves its own pen behind.
        g.setPen(Pen(ToQColor(draw::kClipChecklistInk), 1));
        g.drawRect(QRectF(20, y - 3, 6, 6));
        g.drawLine(QPointF(30, y), QPointF(44, y));
        if (i < ticked) {
            g.setPen(Pen(ToQColor(draw::kClipTick), 1.8));
            g.drawLine(QPointF(20.5, y), QPointF(23, y + 2.5));
            g.drawLine(QPointF(23, y + 2.5), QPointF(28, y - 4));
        }
    }
}

void DrawDataInput(QPainter& g, int frame) {
    Tile(g);
    // A table whose cells are filled in turn, and the pencil that writes.
    const int cols = 3, rows = 4;
    const QRectF table(6, 6, 42, 36);
    const double cw = table.width() / cols, ch = table.height() / rows;
    g.fillRect(table, ToQColor(draw::kWhite));
    g.fillRect(QRectF(table.left(), table.top(), table.width(), ch), ToQColor(draw::kClipTableHeader));
    g.setPen(Pen(ToQColor(draw::kClipTableRules), 1));
    for (int c = 0; c <= cols; ++c)
        g.drawLine(QPointF(table.left() + c * cw, table.top()),
                   QPointF(table.left() + c * cw, table.bottom()));
    for (int r = 0; r <= rows; ++r)
        g.drawLine(QPointF(table.left(), table.top() + r * ch), QPointF(table.right(), table.top() + r * ch));
    const int cells = cols * (rows - 1);
    // The extra 1 lets the last frame show a full table: 15 * 10 / 16 gives 9, while 15 * 9 / 16
    // would stop at 8.
    const int filled = frame * (cells + 1) / kTileFrames;
    QPointF pencil;
    // Goes one cell past the filled ones to place the pencil there, but never beyond the last
    // cell. When all nine are filled, the pencil stays at the end of the last entry.
    for (int i = 0; i <= std::min(filled, cells - 1); ++i) {
        // The 1 skips the header row. Cell 4 is in the middle column of the second row below it,
        // with its corner at (20, 24).
        const QPointF cell(table.left() + (i % cols) * cw, table.top() + (1 + i / cols) * ch);
        // Lengths vary from 4 to 9 pixels to look like different entries. With the margin of 3 the
        // longest ends at 12, inside the 14 pixel column.
        const QPointF end = cell + QPointF(3 + (4 + (i * 5) % 6), ch / 2);
        pencil = end;
        if (i < filled) {
            g.setPen(Pen(ToQColor(draw::kClipTableWriting), 1.2));
            g.drawLine(cell + QPointF(3, ch / 2), end);
        } else {
            pencil = cell + QPointF(3, ch / 2);  // about to write
        }
    }
    // The pencil, leaning on the cell it writes.
    const QPointF d(0.6, -0.8);
    g.setPen(Pen(ToQColor(draw::kClipPencilOutline), 1));
    g.setBrush(ToQColor(draw::kClipPencil));
    QPolygonF body;
    const QPointF n(-d.y(), d.x());
    body << pencil << pencil + 4 * d + 1.8 * n << pencil + 16 * d + 1.8 * n << pencil + 16 * d - 1.8 * n
         << pencil + 4 * d - 1.8 * n;
    g.drawPolygon(body);
    g.setBrush(Qt::NoBrush);
}

// ---------------------------------------------------------------------------
// The status strips of the main menu: 128 x 16 pixels.

constexpr int kStripW = 128;
constexpr int kStripH = 16;

void DrawDataStrip(QPainter& g, int frame) {
    g.fillRect(QRectF(0, 0, kStripW, kStripH), ToQColor(draw::kClipDataStrip));
    // "DATA" and a lamp, repeated every 64 pixels and moving 4 pixels a frame.
    const double shift = 4.0 * frame;
    // The copy at k = 2 enters from the right: it starts at x = 136, outside the strip, and has
    // reached 76 by frame 15.
    for (int k = -1; k <= 2; ++k) {
        const double x = 64 * k - shift + 8;
        DrawWord(g, QStringLiteral("DATA"), x, 12.5, 9, Pen(ToQColor(draw::kClipDataStripText), 1.5));
        g.setPen(Qt::NoPen);
        g.setBrush(ToQColor(draw::kClipDataStripLamp));
        g.drawEllipse(QPointF(x + 44, 8), 2.5, 2.5);
        g.setBrush(Qt::NoBrush);
    }
    g.fillRect(QRectF(0, 0, kStripW, 1), ToQColor(draw::kClipDataStripEdge));
    g.fillRect(QRectF(0, kStripH - 1, kStripW, 1), ToQColor(draw::kClipDataStripEdge));
}

void DrawIdleStrip(QPainter& g, int frame) {
    g.fillRect(QRectF(0, 0, kStripW, kStripH), ToQColor(draw::kClipIdleStrip));
    // A row of dim dots with a soft light sweeping slowly across.
    const double centre = -16 + (kStripW + 32) * frame / 16.0;
    for (int x = 6; x < kStripW; x += 10) {
        // 1 at the centre of the light, about 0.37 at a distance of 14 pixels, and close to 0
        // beyond 30. It never exceeds 1, as Glow requires.
        const double glow = std::exp(-std::pow((x - centre) / 14.0, 2));
        g.setPen(Qt::NoPen);
        g.setBrush(Glow(draw::kClipIdleDot, draw::kClipIdleDotGlow, glow));
        g.drawEllipse(QPointF(x, 8), 1.6, 1.6);
    }
    g.setBrush(Qt::NoBrush);
}

}  // namespace

// Renders and writes the clips one by one. It returns 2 for a wrong call and 1 at the first
// failure; clips written before that stay in the folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_clips <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Creates missing parent folders too, and also succeeds if the folder is already there.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_clips: cannot create %s\n", argv[1]);
        return 1;
    }
    const ClipSpec clips[] = {
        {"StartUp.avi", 256, 96, 31, 66667, DrawSplash},
        {"HelpFil.avi", kTileW, kTileH, kTileFrames, 100000, DrawHelp},
        {"VEDerode.avi", kTileW, kTileH, kTileFrames, 100000, DrawInstrument},
        {"ReadDatas.avi", kTileW, kTileH, kTileFrames, 100000, DrawReadFiles},
        {"LoadCycle.avi", kTileW, kTileH, kTileFrames, 100000, DrawLoadCycle},
        {"Jyoukenn.avi", kTileW, kTileH, kTileFrames, 100000, DrawConditions},
        {"DataInpt.avi", kTileW, kTileH, kTileFrames, 100000, DrawDataInput},
        {"scrollval.avi", kStripW, kStripH, 16, 80000, DrawDataStrip},
        {"scrollnon.avi", kStripW, kStripH, 16, 120000, DrawIdleStrip},
    };
    for (const ClipSpec& spec : clips) {
        const std::string bytes = platform::WriteAviIndexed(Render(spec));
        QFile file(QDir(folder).filePath(QString::fromLatin1(spec.name)));
        // An empty result counts as a failure and is tested before the file is opened, so that an
        // existing clip isn't cut to nothing. QFile buffers its writes, so a full disk may show
        // only at flush().
        if (bytes.empty() || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.flush()) {
            std::fprintf(stderr, "make_clips: cannot write %s\n", spec.name);
            return 1;
        }
    }
    return 0;
}

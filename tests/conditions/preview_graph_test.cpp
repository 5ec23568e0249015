// The preview graph drawn on the recording surface: grid, label rule, the
// δet lines, the TR and TS marks and the switches.
#include <gtest/gtest.h>

#include <algorithm>

#include "conditions/preview_graph.h"
#include "platform/core/math.h"
#include "platform/draw/recording_surface.h"

namespace conditions {
namespace {

using platform::draw::DrawCall;
using platform::draw::LineStyle;
using platform::draw::RecordingSurface;

// Fills only the four axis texts. Loads, results and switches keep the defaults of PreviewInputs,
// so a test that depends on one of them has to set it after this call.
PreviewInputs Scale(const char16_t* xMax, const char16_t* xInt, const char16_t* yMax, const char16_t* yInt) {
    PreviewInputs in;
    in.xMax = QString::fromUtf16(xMax);
    in.xInterval = QString::fromUtf16(xInt);
    in.yMax = QString::fromUtf16(yMax);
    in.yInterval = QString::fromUtf16(yInt);
    return in;
}

// The four-tendon anchor loaded from 50 to 500 kN (δet 44.61, TR 125.0,
// TS 425.0) as the window shows it after leaving the boxes.
PreviewInputs FourTendonAnchor() {
    PreviewInputs in = Scale(u"630.0", u"63.0", u"60", u"6.0");
    in.initialLoad = QStringLiteral("50.0");
    in.maxLoad = QStringLiteral("500.0");
    // The order matters: δet, its upper limit, its lower limit, TR, TS. The tests below overwrite
    // single entries by index.
    in.results = {QStringLiteral("44.61"), QStringLiteral("49.07"), QStringLiteral("40.15"),
                  QStringLiteral("125.0"), QStringLiteral("425.0")};
    // The TS load is passed twice, as text in results[4] and as this number. A test that changes
    // one must change the other too, as the case without a TS point in Switches does.
    in.loadTS = 425.0f;
    return in;
}

// Picks the lines of constant x out of everything drawn in the grid colour, in drawing order, so
// index i is the i-th line counted from the origin.
std::vector<DrawCall> VerticalGrid(const RecordingSurface& s) {
    std::vector<DrawCall> lines;
    for (const auto& line : s.linesIn(preview::kGrid))
        if (line.x1 == line.x2) lines.push_back(line);
    return lines;
}

std::vector<DrawCall> HorizontalGrid(const RecordingSurface& s) {
    std::vector<DrawCall> lines;
    for (const auto& line : s.linesIn(preview::kGrid))
        if (line.y1 == line.y2) lines.push_back(line);
    return lines;
}

// The grid labels (the texts of the lines left out).
QStringList Texts(const RecordingSurface& s) {
    // Only texts that open with a brace are dropped. The TR and TS marks have no brace and would
    // be kept, so this suits drawings without those marks.
    QStringList texts;
    for (const auto& t : s.texts())
        if (!t.text.startsWith(u'{')) texts << t.text;
    return texts;
}

// showTrTs has three states: empty when the limit curves are off, otherwise true or false for the
// TR and TS points being on or off.
struct Drawn {
    RecordingSurface surface;
    std::optional<bool> showTrTs;
};

// The surface lives as long as the returned object. Assigning a new drawing to the same variable
// destroys the old surface along with any reference or text pointer taken from it.
std::unique_ptr<Drawn> Draw(const PreviewInputs& in, PreviewScale* kept = nullptr) {
    auto drawn = std::make_unique<Drawn>();
    // Without a kept scale each drawing starts from fresh factors. Passing one lets a later
    // drawing reuse the factors an earlier one stored in it.
    PreviewScale scale;
    drawn->showTrTs = DrawPreview(drawn->surface, in, kept ? *kept : scale);
    return drawn;
}

TEST(PreviewGrid, HundredByTenOnBothAxes) {
    const auto d = Draw(Scale(u"100", u"10", u"100", u"10"));
    const auto& s = d->surface;
    // Clearing has to come first, since it would wipe anything drawn before it. The recorded call
    // carries the background colour in its pen.
    ASSERT_EQ(s.calls().front().kind, DrawCall::Kind::Clear);
    EXPECT_EQ(s.calls().front().pen.color, preview::kBackground);

    const auto vertical = VerticalGrid(s);
    // 100 / 10 gives ten intervals, and the line on the origin makes eleven.
    ASSERT_EQ(vertical.size(), 11u);
    EXPECT_DOUBLE_EQ(vertical[1].x1, 400 + 451.5);  // 4515 twips for 100 load units
    EXPECT_DOUBLE_EQ(vertical[10].x1, 4915);
    EXPECT_DOUBLE_EQ(vertical[0].y1, 3540);
    EXPECT_DOUBLE_EQ(vertical[0].y2, 115);  // 25 above the plotting area
    const auto horizontal = HorizontalGrid(s);
    ASSERT_EQ(horizontal.size(), 11u);
    EXPECT_DOUBLE_EQ(horizontal[10].y1, 140);
    EXPECT_DOUBLE_EQ(horizontal[3].x1, 400);
    EXPECT_DOUBLE_EQ(horizontal[3].x2, 4915);

    QStringList expected;
    for (int i = 0; i <= 100; i += 10) expected << QString::number(i);
    // All load labels come before the displacement labels, so texts 0 to 10 belong to the load
    // axis and 11 to 21 to the displacement axis. The position checks below index by this order.
    EXPECT_EQ(Texts(s), expected + expected);

    // Load labels hang below the axis, displacement labels sit left of it.
    const auto& texts = s.texts();
    // The shift left of the grid line grows with the label's length: 32 for "0", 80 for "10", 112
    // for "100".
    EXPECT_DOUBLE_EQ(texts[0].x1, 400 - 32);
    EXPECT_DOUBLE_EQ(texts[0].y1, 3540);
    EXPECT_DOUBLE_EQ(texts[1].x1, 851.5 - 80);
    EXPECT_DOUBLE_EQ(texts[10].x1, 4915 - 112);
    // Displacement labels are placed by their left edge, which moves left as they get longer: 128,
    // 80, then 48 for "100". Each starts 96 above its grid line.
    EXPECT_DOUBLE_EQ(texts[11].x1, 128);
    EXPECT_DOUBLE_EQ(texts[11].y1, 3540 - 96);
    EXPECT_DOUBLE_EQ(texts[12].x1, 80);
    EXPECT_DOUBLE_EQ(texts[21].x1, 48);
    EXPECT_DOUBLE_EQ(texts[21].y1, 140 - 96);
    for (const auto& t : texts) {
        EXPECT_EQ(t.pen.color, preview::kText);
        EXPECT_EQ(t.font.points, 9);
        EXPECT_EQ(t.font.name, QStringLiteral("ＭＳ Ｐ明朝"));
    }
    // No load lines without loads, but the limit lines from the origin.
    EXPECT_TRUE(s.linesIn(preview::kLimitLines).size() == 2u);
}

// The interval count is maximum / interval rounded to the nearest whole number, a half going to
// the even one. 100 / 30 = 3.33 gives 3 intervals and four lines; 100 / 60 = 1.67 gives 2, which
// puts the last line at 120, past the maximum. A zero or negative interval gives no lines.
TEST(PreviewGrid, CountsRoundHalfToEven) {
    struct Case {
        const char16_t* interval;
        std::vector<double> values;
    };
    const Case cases[] = {
        {u"30", {0, 30, 60, 90}},
        {u"40", {0, 40, 80}},   // 2.5 lines → 2
        {u"60", {0, 60, 120}},  // beyond the plotting area
        {u"0", {}},
        {u"-10", {}},
    };
    for (const Case& c : cases) {
        const auto d = Draw(Scale(u"100", c.interval, u"0", u"0"));
        const auto vertical = VerticalGrid(d->surface);
        // Stops here on a wrong count, because the loop below indexes the expected values by the
        // number of lines drawn.
        ASSERT_EQ(vertical.size(), c.values.size()) << QString::fromUtf16(c.interval).toStdString();
        for (std::size_t i = 0; i < vertical.size(); ++i)
            EXPECT_DOUBLE_EQ(vertical[i].x1, 400 + c.values[i] * 45.15);
        EXPECT_TRUE(HorizontalGrid(d->surface).empty());
    }
}

// Label rounding differs from count rounding: with interval 0.25 the value 0.5 is shown as "1", so
// a half goes up here and not to the even number.
TEST(PreviewGrid, LabelRule) {
    struct Case {
        const char16_t* max;
        const char16_t* interval;
        QStringList labels;
    };
    const Case cases[] = {
        {u"2",
         u"0.5",
         {QStringLiteral("0.0"), QStringLiteral("0.5"), QStringLiteral("1.0"), QStringLiteral("1.5"),
          QStringLiteral("2.0")}},
        {u"1",
         u"0.25",
         {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
          QStringLiteral("1")}},
        {u"20000", u"5000", {QStringLiteral("0"), QStringLiteral("5000")}},  // no labels from 10000 up
    };
    for (const Case& c : cases) {
        const auto d = Draw(Scale(c.max, c.interval, u"0", u"0"));
        EXPECT_EQ(Texts(d->surface), c.labels);
        // Each case has four intervals. A label left out does not remove its grid line: 20000 by
        // 5000 still draws five lines with two labels.
        EXPECT_EQ(VerticalGrid(d->surface).size(), 5u);
    }
    // The arguments are the interval, the line's index and its value, here 3 * 0.5 = 1.5. The
    // offset follows the printed length, so "1.5" gets the same 112 as "100". A negative value
    // yields no label at all.
    const auto tenths = LoadLabel(0.5, 3, 1.5);
    EXPECT_EQ(tenths->offset, 112);
    EXPECT_EQ(DisplacementLabel(0.5, 3, 1.5)->offset, 48);
    EXPECT_EQ(DisplacementLabel(1000, 2, 2000)->offset, 0);
    EXPECT_EQ(LoadLabel(1000, 2, 2000)->offset, 144);
    EXPECT_FALSE(LoadLabel(-5, 1, -5));
}

// The quotients are 1000000 and 100000000. The largest count accepted is 32767; above it GridCount
// returns no value and that axis gets no grid, so the drawing loop stays bounded.
TEST(PreviewGrid, CountsBeyondSixteenBitsDrawNoGridAndEnd) {
    const auto d = Draw(Scale(u"1000000", u"1", u"100", u"0.000001"));
    EXPECT_TRUE(d->surface.linesIn(preview::kGrid).empty());
    EXPECT_EQ(platform::GridCount(32767, 1), 32767);
    EXPECT_FALSE(platform::GridCount(32768, 1));
}

// Three drawings share one scale, and their order is the point: no factor yet, then factors from a
// maximum of 100, then an empty maximum that must leave those factors alone.
TEST(PreviewGrid, ZeroMaximumKeepsTheLastFactor) {
    PreviewScale scale;
    PreviewInputs in = Scale(u"0", u"10", u"0", u"10");
    in.maxLoad = QStringLiteral("50");
    in.results[0] = QStringLiteral("10.00");
    // Before any factor every point of an axis lies on its origin.
    auto d = Draw(in, &scale);
    for (const auto& line : VerticalGrid(d->surface)) EXPECT_DOUBLE_EQ(line.x1, 400);
    EXPECT_DOUBLE_EQ(d->surface.linesIn(preview::kLimitLines)[0].x2, 400);

    in.xMax = in.yMax = QStringLiteral("100");
    d = Draw(in, &scale);
    in.xMax = in.yMax = QString();  // empty: the factors of the last drawing
    d = Draw(in, &scale);
    const auto line = d->surface.linesIn(preview::kLimitLines)[0];
    // The kept factors are 4515 / 100 = 45.15 and 3400 / 100 = 34, so the δet line ends at 2657.5,
    // 3200.
    EXPECT_DOUBLE_EQ(line.x2, 400 + 50 * 45.15);
    EXPECT_DOUBLE_EQ(line.y2, 3540 - 10 * 34.0);
    // The factor is kept but the count is not: an empty maximum counts as 0, and 0 / 10 leaves
    // only the line on the origin.
    EXPECT_EQ(VerticalGrid(d->surface).size(), 1u);
}

TEST(PreviewLines, FourTendonAnchorWithTheTrAndTsPoints) {
    PreviewInputs in = FourTendonAnchor();
    in.noTrTsPoints = false;
    const auto d = Draw(in);
    const auto& s = d->surface;
    EXPECT_EQ(d->showTrTs, true);

    const double kx = 4515.0 / 630;
    const double ky = 3400.0 / 60;
    auto x = [&](double load) { return 400 + load * kx; };
    auto y = [&](double mm) { return 3540 - mm * ky; };
    // Height of the lower limit at the TS load, read off the straight line from (50, 0) to (500,
    // 40.15): 40.15 * 375 / 450 = 33.46. The lower curve runs flat up to TR, then climbs to this
    // point and follows that straight line from there.
    const double mid = 40.15 * (425 - 50) / (500 - 50);

    const auto red = s.linesIn(preview::kLimitLines);
    // Drawing order: δet, upper limit, then the lower limit in two pieces, TR to TS and TS to the
    // maximum load.
    ASSERT_EQ(red.size(), 4u);
    EXPECT_DOUBLE_EQ(red[0].x1, x(50));
    EXPECT_DOUBLE_EQ(red[0].y1, 3540);
    EXPECT_DOUBLE_EQ(red[0].x2, x(500));
    EXPECT_DOUBLE_EQ(red[0].y2, y(44.61));
    EXPECT_DOUBLE_EQ(red[1].y2, y(49.07));
    EXPECT_DOUBLE_EQ(red[2].x1, x(125));  // the lower line starts at TR
    EXPECT_DOUBLE_EQ(red[2].x2, x(425));
    EXPECT_DOUBLE_EQ(red[2].y2, y(mid));
    EXPECT_DOUBLE_EQ(red[3].x1, x(425));
    EXPECT_DOUBLE_EQ(red[3].y2, y(40.15));

    const auto* upper = s.findText(QStringLiteral("{δet″}"));
    ASSERT_TRUE(upper);
    EXPECT_DOUBLE_EQ(upper->x1, x(500) + 48);
    EXPECT_DOUBLE_EQ(upper->y1, y(49.07) - 96);
    ASSERT_TRUE(s.findText(QStringLiteral("{ δet }")));
    ASSERT_TRUE(s.findText(QStringLiteral("{δet′}")));

    // The dotted TS and TR lines across the graph.
    const auto ts = s.linesIn(preview::kTs);
    const auto tr = s.linesIn(preview::kTr);
    // Three lines per colour: the dotted line across the graph first, then the two pieces of the
    // mark's leader.
    ASSERT_EQ(ts.size(), 3u);
    ASSERT_EQ(tr.size(), 3u);
    EXPECT_EQ(ts[0].pen.style, LineStyle::Dot);
    EXPECT_DOUBLE_EQ(ts[0].x1, x(425));
    EXPECT_DOUBLE_EQ(ts[0].y1, 3540);
    EXPECT_DOUBLE_EQ(ts[0].y2, 115);
    EXPECT_EQ(tr[0].pen.style, LineStyle::Dot);
    EXPECT_DOUBLE_EQ(tr[0].x1, x(125));

    // The marks: leaders, circles and texts, solid.
    const double px = x(425);
    const double py = y(mid);
    EXPECT_EQ(ts[1].pen.style, LineStyle::Solid);
    // y grows downwards, so the TS leader runs right and down by 200, then level for another 200
    // to where its text begins.
    EXPECT_DOUBLE_EQ(ts[1].x2, px + 200);
    EXPECT_DOUBLE_EQ(ts[1].y2, py + 200);
    EXPECT_DOUBLE_EQ(ts[2].x2, px + 400);
    EXPECT_DOUBLE_EQ(ts[2].y2, py + 200);
    const auto circles = s.circles();
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_DOUBLE_EQ(circles[0].x1, px);
    EXPECT_DOUBLE_EQ(circles[0].y1, py);
    EXPECT_EQ(circles[0].radius, 50);
    EXPECT_EQ(circles[0].pen.color, preview::kTs);
    EXPECT_DOUBLE_EQ(circles[1].x1, x(125));
    // The TR circle sits on the load axis because the lower limit is still zero at TR.
    EXPECT_DOUBLE_EQ(circles[1].y1, 3540);
    EXPECT_EQ(circles[1].pen.color, preview::kTr);
    const auto* tsText = s.findText(QStringLiteral("Ｔｓ"));
    ASSERT_TRUE(tsText);
    EXPECT_DOUBLE_EQ(tsText->x1, px + 400);
    EXPECT_DOUBLE_EQ(tsText->y1, py + 100);
    // The T is a full-width character and the R a plain one, so the search text has to keep that
    // mix.
    const auto* trText = s.findText(QStringLiteral("ＴR"));
    ASSERT_TRUE(trText);
    EXPECT_DOUBLE_EQ(trText->x1, x(125) - 720);
    EXPECT_DOUBLE_EQ(trText->y1, 3540 - 680);
    // The TR mark goes the other way, left and up, ending 600 above the axis with its text further
    // left.
    EXPECT_DOUBLE_EQ(tr[1].x2, x(125) - 300);
    EXPECT_DOUBLE_EQ(tr[2].y2, 3540 - 600);
}

TEST(PreviewLines, Switches) {
    // Control-limit curves off: the grid, the δet line and its text only.
    PreviewInputs in = FourTendonAnchor();
    in.noLimitCurves = true;
    auto d = Draw(in);
    // Tests that the optional is empty, unlike the comparison with false further down, which needs
    // it to hold a value.
    EXPECT_FALSE(d->showTrTs);
    EXPECT_EQ(d->surface.linesIn(preview::kLimitLines).size(), 1u);
    EXPECT_FALSE(d->surface.findText(QStringLiteral("{δet″}")));
    EXPECT_TRUE(d->surface.circles().empty());

    // TR and TS off: all three lines from (To, 0).
    in.noLimitCurves = false;
    in.noTrTsPoints = true;
    d = Draw(in);
    EXPECT_EQ(d->showTrTs, false);
    const auto red = d->surface.linesIn(preview::kLimitLines);
    ASSERT_EQ(red.size(), 3u);
    for (const auto& line : red) EXPECT_DOUBLE_EQ(line.x1, 400 + 50 * 4515.0 / 630);
    EXPECT_TRUE(d->surface.linesIn(preview::kTs).empty());

    // No TS point: the lower line straight from TR, no marks, labels shown.
    in = FourTendonAnchor();
    in.noTrTsPoints = false;
    in.initialLoad = QStringLiteral("150.0");
    in.results[4] = QStringLiteral("-----");
    in.results[3] = QStringLiteral("225.0");
    // TS lies past the maximum load of 500, so the lower line has no bend and stays in one piece,
    // making three lines and not four.
    in.loadTS = 525.0f;
    d = Draw(in);
    // The result follows the switches, not what was drawn: it is true although no mark appears.
    EXPECT_EQ(d->showTrTs, true);
    const auto lower = d->surface.linesIn(preview::kLimitLines);
    ASSERT_EQ(lower.size(), 3u);
    EXPECT_DOUBLE_EQ(lower[2].x1, 400 + 225 * 4515.0 / 630);
    EXPECT_DOUBLE_EQ(lower[2].x2, 400 + 500 * 4515.0 / 630);
    EXPECT_TRUE(d->surface.circles().empty());
    EXPECT_TRUE(d->surface.linesIn(preview::kTr).empty());
}

// With the initial load equal to the maximum the span is 500 - 500 = 0. Only the δet line and its
// text are dropped; the two limit lines remain.
TEST(PreviewLines, NoDeltaEtLineWithoutALoadSpan) {
    PreviewInputs in = FourTendonAnchor();
    in.initialLoad = QStringLiteral("500.0");
    in.noTrTsPoints = true;
    const auto d = Draw(in);
    EXPECT_FALSE(d->surface.findText(QStringLiteral("{ δet }")));
    EXPECT_TRUE(d->surface.findText(QStringLiteral("{δet″}")));
    EXPECT_EQ(d->surface.linesIn(preview::kLimitLines).size(), 2u);
}

}  // namespace
}  // namespace conditions

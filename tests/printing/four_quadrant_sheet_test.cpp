// The four-quadrant sheet on the recording printer: the page with its outer
// frame, the time grids standing on their labelled times, each quadrant's
// own scale sources, the blue titles, captions and hole number, A4 and A3,
// and one job ended once.
#include "tests/printing/sheet_fixture.h"

namespace printing {
namespace {

using namespace testing;

class FourQuadrantSheet : public SheetTest {
protected:
    // The quantities of a landscape page.
    double W = 16838;
    double H = 11906;
    double qw() const { return (W - W / 8) / 2 - 650; }
    double qh() const { return (H - H / 8) / 2 - 400; }
    double timeZeroX() const { return qw() + 430; }
    double axisX() const { return (W - W / 8) / 2 + 90; }  // load 0 of the right half

    FourQuadrantSheet() {
        for (auto [box, text] : {std::pair{21, u"100"_s},
                                 {22, u"30"_s},
                                 {7, u"100"_s},
                                 {8, u"30"_s},
                                 {5, u"100"_s},
                                 {6, u"30"_s},
                                 {9, u"100"_s},
                                 {10, u"30"_s},
                                 {15, u"50"_s},
                                 {16, u"5"_s}})
            setBox(box, text);
        // The elastic-plastic quadrant's displacement scale is the stored one.
        auto& stored = record().scales.GraphScaleSlots;
        stored[std::size_t(graphs::SlotOfBox(15))].store(u"10"_s);
        stored[std::size_t(graphs::SlotOfBox(16))].store(u"1"_s);
        record().conditions.AnchorHoleNo.store(u"C-3  "_s);
        record().plan.LoadUnitText.store(u"kN"_s);
    }
    SheetPrint print() { return run(PTSPrint1); }
};

TEST_F(FourQuadrantSheet, PageFrameAndTimeLoadQuadrant) {
    colour();
    point(u"SJS"_s, 30, 0.50, 0);
    point(u"SJE"_s, 60, 2.00, 10);
    EXPECT_EQ(print(), SheetPrint::Sent);
    EXPECT_EQ(printer->marks(), (QStringList{u"Paper 9"_s, u"Orientation Landscape"_s, u"EndDoc"_s}));
    const double left = ((W - W / 14) - 2 * qw()) / 2;
    const double top = ((H - H / 14) - 2 * qh()) / 2;
    EXPECT_NEAR(printer->page().originLeft(), -left, 1e-2);
    EXPECT_NEAR(printer->page().originTop(), -top, 1e-2);
    const auto frames = printer->rectangles();
    ASSERT_EQ(frames.size(), 1u);
    ExpectLine(frames[0], 100, 50, 2 * qw() + left, 2 * qh() + top + 100);
    EXPECT_EQ(frames[0].pen.color, kBlack);

    // Time 100 by 30: lines at the times 0, 30, 60 and 90 from the centre.
    const double loadZeroY = qh() + 300;
    std::vector<DrawCall> timeLines;
    for (const auto& l : upright(kGrey))
        if (l.y1 == 300) timeLines.push_back(l);
    ASSERT_EQ(timeLines.size(), 4u);
    for (int i = 0; i < 4; ++i)
        ExpectLine(timeLines[std::size_t(i)], timeZeroX() - 30 * i * qw() / 100, 300,
                   timeZeroX() - 30 * i * qw() / 100, loadZeroY);
    ExpectAt(textsNamed(u" 0"_s)[0], timeZeroX() + 10, loadZeroY - 50);
    ExpectAt(textsNamed(u" 90"_s)[0], timeZeroX() - 70, loadZeroY - 90 * qh() / 100 - 50);
    ExpectAt(textsNamed(u" 90"_s)[0], 7076.625, 730.8875);

    // The planned course: the second point at 10 minutes and 60 kN.
    const auto circles = printer->circles();
    ASSERT_GE(circles.size(), 2u);
    ExpectAt(circles[1], timeZeroX() - 10 * qw() / 100, loadZeroY - 60 * qh() / 100);
    // 10 minutes and 60 kN: 67.16625 twips a minute left of 7146.625, 48.08875
    // a kN up from 5108.875.
    ExpectAt(circles[1], 6474.9625, 2223.55);
    ExpectAt(text(u"時間 - 荷重曲線"_s), 2729.15625, 400);
    EXPECT_EQ(text(u"時間 - 荷重曲線"_s).pen.color, kBlue);
    ExpectAt(text(u" 荷"_s), qw() + 50, qh() / 2 - 200);
    ExpectAt(text(u"(kN)"_s), qw() + 50, qh() / 2 + 200);
}

TEST_F(FourQuadrantSheet, ElasticPlasticQuadrant) {
    theory(255);
    straightPart();
    print();
    // Stored 10 by 1, not the boxes' 50 by 5: eleven lines up to y = 320.
    const double axisY = 7 * H / 16 - 75;
    std::vector<DrawCall> lines;
    for (const auto& l : flat(kBlack))
        if (l.x1 == axisX()) lines.push_back(l);
    ASSERT_EQ(lines.size(), 11u + 4u);  // with the load–displacement quadrant's 4
    ExpectLine(lines[0], axisX(), axisY, 7 * W / 8 - 565, axisY);
    ExpectLine(lines[10], axisX(), 320, 7 * W / 8 - 565, 320);
    ExpectAt(text(u"1"_s), axisX() + 28, axisY - (axisY - 320) / 10 - 50);
    ExpectAt(text(u"10"_s), axisX() - 20, 320 - 50);
    EXPECT_TRUE(textsNamed(u"0"_s).empty());
    EXPECT_TRUE(hasText(u"{ δet }"_s));
    EXPECT_EQ(circlesIn(kBlack, 30).size(), 2u);  // the TR and TS marks

    const double textX = 7 * W / 16 + 540;
    ExpectAt(text(u"弾性理論値 : 12.3 ㎜"_s), textX, 580);
    ExpectAt(text(u"弾性変位量が直線的に変化した荷重と変位"_s), textX, 930);
    ExpectAt(text(u" : 始点 P= 100kN  S= 1㎜   終点 P= 300kN  S= 5㎜"_s), textX, 1080);
    ExpectAt(text(u"摩擦損失量(Rv) : 10.0 kN"_s), textX, 1280);
    ExpectAt(text(u"試験結果より算出したﾃﾝﾄﾞﾝ自由長 : 2.22 ｍ"_s), textX, 1430);
    EXPECT_EQ(analysis().loadAxisIntercept, 50.0f);
    ExpectAt(text(u"荷重 - 弾性変位量曲線"_s), 21 * W / 32 - 450, 400);
    EXPECT_EQ(text(u"荷重 - 塑性変位量曲線"_s).pen.color, kBlue);
    const auto caption = textsNamed(u" 変"_s);
    ASSERT_EQ(caption.size(), 3u);  // this quadrant's, the time–displacement's, the load–displacement's
    ExpectAt(caption[0], W / 2 - 750, H / 6 + 300);
    EXPECT_EQ(pumps, 2);  // the straight part and the time–displacement quadrant
}

TEST_F(FourQuadrantSheet, LowerQuadrantsOnA3) {
    state.print.PrintPaperSize = platform::draw::kPaperA3;
    W = 23811;
    H = 16838;
    point(u"SJS"_s, 30, 2.00, 5);
    EXPECT_EQ(print(), SheetPrint::Sent);
    EXPECT_EQ(printer->marks(), (QStringList{u"Paper 8"_s, u"Orientation Landscape"_s, u"EndDoc"_s}));

    // Time–displacement: lines at the times 0, 30, 60, 90 and their numbers
    // in the gap above, just left of each line.
    const double zeroY = (H - H / 8) / 2 + 100;
    std::vector<DrawCall> timeLines;
    for (const auto& l : upright(kBlack))
        if (l.y1 == zeroY && l.x1 <= timeZeroX()) timeLines.push_back(l);
    ASSERT_EQ(timeLines.size(), 4u);
    ExpectLine(timeLines[3], timeZeroX() - 90 * qw() / 100, zeroY, timeZeroX() - 90 * qw() / 100,
               zeroY + qh());
    std::vector<DrawCall> thirty;
    for (const auto& t : textsNamed(u" 30"_s))
        if (t.y1 == (H - H / 8) / 2 - 70 && t.x1 < timeZeroX()) thirty.push_back(t);
    ASSERT_EQ(thirty.size(), 1u);
    ExpectAt(thirty[0], timeZeroX() - 30 * qw() / 100 - 100, (H - H / 8) / 2 - 70);
    const double titleY = (H - H / 8) - 600;
    ExpectAt(text(u"時間 - 変位量曲線"_s), qw() / 4, titleY);
    ExpectAt(text(u"C-3"_s), qw() / 4 + 2700, titleY);
    EXPECT_EQ(text(u"C-3"_s).font.points, 12);
    ExpectAt(text(u"経過時間(分)"_s), 500, qh() + 600);

    // Load–displacement: its displacement numbers include 0, at offset + 240.
    const double offsetX = (W - W / 8) / 2 - 310;
    std::size_t zeros = 0;
    for (const auto& t : textsNamed(u" 0"_s)) zeros += t.x1 == offsetX + 240;
    EXPECT_EQ(zeros, 1u);
    ExpectAt(text(u"荷重 - 変位量曲線"_s), (W - W / 8) / 4 * 3 - 300, titleY);
    ExpectAt(text(u"荷重(kN)"_s), 2 * qw(), qh() + 600);
    const auto caption = textsNamed(u" 変"_s);
    ASSERT_EQ(caption.size(), 3u);
    ExpectAt(caption[0], W / 2 - 1200, H / 6 + 300);
    ExpectAt(caption[1], qw() + 50, 1.5 * qh() + 200);
    ExpectAt(caption[2], W / 20 + qw() - 250, 1.5 * qh() + 200);
    // The reading's point in both lower quadrants, each with its circle.
    std::size_t small = 0;
    for (const auto& c : printer->circles()) small += c.radius == 10;
    EXPECT_EQ(small, 3u);
}

TEST_F(FourQuadrantSheet, ZeroIntervalsAndEventsMidPage) {
    setBox(22, u"0"_s);
    setBox(6, u""_s);
    // An event run during the page edits a box: the page keeps the boxes it
    // started with.
    pump = [this] {
        ++pumps;
        setBox(9, u"1"_s);
    };
    point(u"SJS"_s, 30, 50.00, 0);
    EXPECT_EQ(print(), SheetPrint::Sent);
    for (const auto& l : upright(kBlack)) EXPECT_GT(l.x1, timeZeroX());
    EXPECT_TRUE(hasText(u"時間 - 変位量曲線"_s));
    const double zeroY = (H - H / 8) / 2 + 100;
    std::size_t small = 0;
    for (const auto& c : printer->circles())
        if (c.radius == 10 && c.y1 > zeroY) {
            ++small;
            EXPECT_NEAR(c.y1, zeroY + 50 * qh() / 100, 1e-3);
        }
    EXPECT_EQ(small, 2u);
    EXPECT_EQ(pumps, 1);
}

TEST_F(FourQuadrantSheet, PaperThePrinterCannotTakeAndAJobThatFailsAtItsEnd) {
    printer->refusedPapers = {platform::draw::kPaperA4};
    EXPECT_EQ(print(), SheetPrint::SetUpFailed);
    EXPECT_TRUE(printer->aborted());
    EXPECT_TRUE(printer->rectangles().empty());

    newJob();
    printer->endResult = false;
    EXPECT_EQ(print(), SheetPrint::NotSent);
    EXPECT_FALSE(printer->isOpen());
}

}  // namespace
}  // namespace printing

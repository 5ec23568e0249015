// The conditions sheet as the recording printer sees it: every text with its
// position, size and weight, the two frame boxes, and the end of the job.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/draw/recording_printer.h"
#include "printing/conditions_sheet.h"

namespace printing {
namespace {

using platform::draw::DrawCall;
using platform::draw::RecordingPrinter;

// The recording printer's A4 portrait page: W = 11906.
constexpr double kRightColumnX = 11906.0 / 2 - 1500;

// Builds a run of ASCII blanks, so that an expected text can state its padding as a number that
// would be hard to count inside a literal. The full-width blanks in the captions are another
// character and stay in the literals.
QString Blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// One text as the sheet should draw it: left and top in twips, size in points. Bold defaults to
// false, so the tables can leave it out for regular text.
struct Expected {
    double x;
    double y;
    double points;
    QString text;
    bool bold = false;
};

// The constructor fills a complete set of SI data; a test overwrites just the fields it is about
// and then prints. googletest builds a new fixture for each test, so neither changed fields nor
// recorded calls carry over.
class ConditionsSheetTest : public ::testing::Test {
protected:
    ConditionsSheetTest() {
        auto& c = conditions;
        c.TestKind.store(QStringLiteral("品質保証試験（多サイクル確認試験）"));
        // The blanks around the stored name test the trimming: the sheet is expected to show the
        // name straight after the single blank of its caption. The empty second name below still
        // yields a text, the bare colon at y 1250.
        c.ProjectName1.store(QStringLiteral("  国道12号法面アンカー工事 "));
        c.ProjectName2.store(QString());
        c.AnchorHoleNo.store(QStringLiteral(" No.12-3 "));
        c.TestYear.store(QStringLiteral("2026"));
        c.TestMonth.store(QStringLiteral("12"));
        c.TestDay.store(QStringLiteral("21"));
        c.AnchorDiameter.store(QStringLiteral("135"));
        c.AnchorAngle.store(QStringLiteral("45"));
        c.TendonFreeLength.store(QStringLiteral("10"));
        c.TendonBondLength.store(QStringLiteral("5"));
        c.AnchorBodyLength.store(QStringLiteral("4"));
        c.AnchorTotalLength.store(QStringLiteral("15.5"));
        c.JackExtraLength.store(QStringLiteral("1"));
        c.ElasticModulus.store(QStringLiteral("200"));
        c.TendonArea.store(QStringLiteral("98.76"));
        c.TendonCount.store(QStringLiteral("12.6"));
        c.TendonType.store(QStringLiteral("SEEE F100TA"));
        c.AngleKind.store(QStringLiteral("アンカー傾角"));
        c.InitialTestLoad.store(QStringLiteral("50"));
        c.MaxTestLoad.store(QStringLiteral("500"));
        c.DesignAnchorForce.store(QStringLiteral("400"));
        c.LockOffTension.store(QStringLiteral("450"));
        // The order matters: elastic value, upper limit, lower limit, TR, TS. These are the
        // window's captions, given as text and not worked out here, though they hang together:
        // 44.61 × 1.1 ≈ 49.07, 44.61 × 0.9 ≈ 40.15 and 50 + 0.75 × 500 = 425.
        window.results = {QStringLiteral("44.61"), QStringLiteral("49.07"), QStringLiteral("40.15"),
                          QStringLiteral("125.0"), QStringLiteral("425.0")};
        window.displacementUnit = QStringLiteral("㎜");
        window.diameterUnit = QStringLiteral("㎜");
        window.lengthUnit = QStringLiteral("ｍ");
        window.angleUnit = QStringLiteral(" °");
        window.countUnit = QStringLiteral("本");
        window.loadUnit = QStringLiteral("kN");
        window.resultLoadUnit = QStringLiteral("kN");
    }

    // The inputs are put together at the moment of the call, so changes to the conditions, the
    // window or the supervisor must come before it. It draws on the fixture's own printer; a test
    // that prints several times takes a fresh printer for each further job, because a lookup could
    // otherwise find texts of an earlier one.
    SheetPrint print() {
        return JyoukenPrints(printer, ConditionsSheetInputs{conditions, window, supervisor});
    }
    SheetPrint printWithCreep() {
        return JyoukenPrints2(printer, ConditionsSheetInputs{conditions, window, supervisor}, creep);
    }

    // The first text that starts with the given text.
    std::optional<DrawCall> startingWith(const QString& start) const {
        for (const DrawCall& call : printer.texts())
            if (call.text.startsWith(start)) return call;
        return std::nullopt;
    }
    // The texts from the one that starts with `from`, `count` of them.
    std::vector<DrawCall> textsFrom(const QString& from, std::size_t count) const {
        const std::vector<DrawCall> texts = printer.texts();
        std::vector<DrawCall> result;
        bool started = false;
        for (const DrawCall& call : texts) {
            // Once set, the flag stays set, so the texts that follow are taken whatever they begin
            // with. That is how neighbours such as a raised "2" are reached, which their own text
            // alone would not identify.
            if (!started && call.text.startsWith(from)) started = true;
            // The result is shorter than the count asked for when the sheet ends first, so the
            // tests that loop over it check its size before they index.
            if (started && result.size() < count) result.push_back(call);
        }
        return result;
    }
    // The x where a continued piece ends, by the recording printer's rule.
    static double EndOf(const DrawCall& call) {
        // Measures on a surface of its own with the font of the call, since the width depends on
        // the font. A piece that continues a line must begin at this x, so the tests can chain
        // pieces without fixed numbers.
        platform::draw::RecordingSurface measure;
        measure.setFont(call.font);
        return call.x1 + measure.textWidth(call.text);
    }
    void expectTexts(const std::vector<DrawCall>& actual, const std::vector<Expected>& expected) {
        // The size check guards the indexing below. A fatal assertion leaves only this helper, so
        // the calling test goes on with its next checks.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].text.toStdString());
            EXPECT_EQ(actual[i].text, expected[i].text);
            EXPECT_DOUBLE_EQ(actual[i].x1, expected[i].x);
            EXPECT_DOUBLE_EQ(actual[i].y1, expected[i].y);
            EXPECT_EQ(actual[i].font.points, expected[i].points);
            EXPECT_EQ(actual[i].font.bold, expected[i].bold);
            EXPECT_EQ(actual[i].font.name, QStringLiteral("標準明朝"));
        }
    }

    record::TestConditions conditions;
    conditions::ConditionsResultLabels window;
    SupervisorLine supervisor;
    record::Text8 creep;
    RecordingPrinter printer;
};

// Each family maps a value to a picture by its magnitude, and a value outside the bands gets none.
// The choice uses the unrounded value: 9.996 is below 10 and takes the first band's picture, so
// its rounded "10.00" has four blanks before it, whereas 10 itself has three.
TEST(PictureByMagnitudeTest, TheBandIsChosenFromTheValueBeforeRounding) {
    struct Case {
        std::span<const std::string_view> family;
        double value;
        const char* text;  // null: no band, the line is left out
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {kAnglePictures, 45, "  45.0"},
        {kAnglePictures, 0, "   0.0"},
        {kAnglePictures, 999.9, " 999.9"},
        {kAnglePictures, 1000, nullptr},
        {kAnglePictures, -0.5, nullptr},
        {kLengthPictures, 9.996, "    10.00"},  // band 1, one character longer
        {kLengthPictures, 10, "   10.00"},
        {kLengthPictures, 9999.99, " 9999.99"},
        {kLengthPictures, 10000, nullptr},
        {kSiLoadPictures, 99999.9, "99999.9"},
        {kSiLoadPictures, 100000, nullptr},
        {kGravityLoadPictures, 9999.99, "9999.99"},
        {kGravityLoadPictures, 10000, nullptr},
        {kSiLoadPictures, inf, nullptr},
        {kSiLoadPictures, std::nan(""), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto picture = PictureByMagnitude(c.value, c.family);
        ASSERT_EQ(picture.has_value(), c.text != nullptr);
        if (picture) {
            EXPECT_EQ(PictureText(c.value, *picture), QString::fromLatin1(c.text));
        }
    }
}

TEST_F(ConditionsSheetTest, PrintsTheAnchorItemsAndResultsWhereTheyBelongOnOnePortraitPage) {
    ASSERT_EQ(print(), SheetPrint::Sent);
    EXPECT_EQ(printer.marks(),
              (QStringList{QStringLiteral("Orientation Portrait"), QStringLiteral("EndDoc")}));
    EXPECT_EQ(printer.pages(), 1);
    EXPECT_EQ(printer.contextOf(0).orientation, platform::draw::Orientation::Portrait);
    // The origin shifts the coordinates: x 0 lies 1800 twips in from the left edge of the page and
    // y 0 lies 1500 below its top, which is why the title can stand at y -200.
    EXPECT_EQ(printer.recording().originLeft(), -1800);
    EXPECT_EQ(printer.recording().originTop(), -1500);

    const auto boxes = printer.rectangles();
    ASSERT_EQ(boxes.size(), 2u);
    // The inner frame comes first. The outer one below runs 50 outside it on each side: -250
    // against -200, 800 against 850, 8756 against 8706 and 4850 against 4800.
    EXPECT_EQ((std::array{boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2}),
              (std::array{-200.0, 850.0, 11906.0 - 3200, 4800.0}));
    EXPECT_EQ((std::array{boxes[1].x1, boxes[1].y1, boxes[1].x2, boxes[1].y2}),
              (std::array{-250.0, 800.0, 11906.0 - 3150, 4850.0}));

    const double r = kRightColumnX;
    // The texts in drawing order: the title, the left column from top to bottom, then the first
    // text of the right column. From y 1600 on, the rows are 350 apart. A length is one blank plus
    // its picture of eight characters, hence four blanks before 10.00 and five before 5.00.
    const std::vector<Expected> anchorItems{
        {(11906.0 - 7800) / 2, -200, 14, QStringLiteral("品質保証試験（多サイクル確認試験）")},
        {-250, 500, 12, QStringLiteral("【 仕 様 】")},
        {500, 1000, 11, QStringLiteral("工事件名： 国道12号法面アンカー工事")},
        {1380, 1250, 11, QStringLiteral("： ")},
        {500, 1600, 11, QStringLiteral("アンカー孔番： No.12-3")},
        {500, 1950, 11, QStringLiteral("試 験 日： 2026年 12月 21日 ")},
        {500, 2300, 11, QStringLiteral("アンカー体径　：    135.0 ㎜")},
        {500, 2650, 11, QStringLiteral("アンカー傾角　：") + Blanks(5) + QStringLiteral("45.0 °")},
        {500, 3000, 11, QStringLiteral("テンドン自由長：") + Blanks(4) + QStringLiteral("10.00 ｍ")},
        {500, 3350, 11, QStringLiteral("テンドン拘束長：") + Blanks(5) + QStringLiteral("5.00 ｍ")},
        {500, 3700, 11, QStringLiteral("アンカー体長　：") + Blanks(5) + QStringLiteral("4.00 ｍ")},
        {500, 4050, 11, QStringLiteral("アンカー全長　：") + Blanks(4) + QStringLiteral("15.50 ｍ")},
        {500, 4400, 11, QStringLiteral("ジャッキ部余長：") + Blanks(5) + QStringLiteral("1.00 ｍ")},
        {r, 1950, 11, QStringLiteral("弾性係数： 200.0 kN/㎜")},
    };
    expectTexts(textsFrom(QStringLiteral("品質保証"), anchorItems.size()), anchorItems);

    // The raised "2"s stand right after their lines, tops level.
    const auto modulus = textsFrom(QStringLiteral("弾性係数"), 2);
    EXPECT_EQ(modulus[1].text, QStringLiteral("2"));
    EXPECT_EQ(modulus[1].font.points, 6);
    // The exponent is a separate text in 6 points at the same y, so its x depends on the measured
    // width of the text before it; a changed caption or number moves it along.
    EXPECT_DOUBLE_EQ(modulus[1].x1, EndOf(modulus[0]));
    EXPECT_DOUBLE_EQ(modulus[1].y1, 1950);
    const auto area = textsFrom(QStringLiteral("テンドン1本"), 3);
    EXPECT_EQ(area[0].text, QStringLiteral("テンドン1本当りの断面積： 98.8 ㎜"));
    EXPECT_DOUBLE_EQ(area[0].x1, r);
    EXPECT_DOUBLE_EQ(area[0].y1, 2300);
    EXPECT_EQ(area[1].text, QStringLiteral("2"));
    EXPECT_EQ(area[1].font.points, 6);
    EXPECT_DOUBLE_EQ(area[1].x1, EndOf(area[0]));
    EXPECT_DOUBLE_EQ(area[1].y1, 2300);

    // The rest of the right column, then the results, which begin below the outer frame's bottom
    // at 4850. SI loads have one decimal in a picture of seven characters, so 50.0 has one more
    // blank before it than 500.0. The results heading lines up with the outer frame's left edge at
    // -250.
    const std::vector<Expected> rightColumn{
        {r, 2650, 11, QStringLiteral("テンドン本数： 13 本")},
        {r, 3000, 11, QStringLiteral("テンドン種別： SEEE F100TA")},
        {r, 3350, 11, QStringLiteral("初期試験荷重：    50.0 kN")},
        {r, 3700, 11, QStringLiteral("最大試験荷重：   500.0 kN")},
        {r, 4050, 11, QStringLiteral("設計ｱﾝｶｰ力  ：   400.0 kN")},
        {r, 4400, 11, QStringLiteral("定着時緊張力：   450.0 kN")},
        {-250, 5000, 11, QStringLiteral("【 計算結果 】")},
        {0, 5350, 11, QStringLiteral("弾性理論値： 44.61 ㎜    ")},
    };
    expectTexts(textsFrom(QStringLiteral("テンドン本数"), rightColumn.size()), rightColumn);

    // δet, δet″ and δet′ on one line; TR and TS with lowered subscripts.
    const auto results = textsFrom(QStringLiteral("弾性理論値"), 9);
    const QStringList resultTexts{QStringLiteral("弾性理論値： 44.61 ㎜    "),
                                  QStringLiteral("上限管理限界： 49.07 ㎜    "),
                                  QStringLiteral("下限管理限界： 40.15 ㎜    "),
                                  QStringLiteral("T"),
                                  QStringLiteral("R "),
                                  QStringLiteral("点： 125.0 kN     "),
                                  QStringLiteral("T"),
                                  QStringLiteral("S "),
                                  QStringLiteral("点： 425.0 kN")};
    const double ys[] = {5350, 5350, 5350, 5600, 5680, 5600, 5600, 5680, 5600};
    const double sizes[] = {11, 11, 11, 11, 8, 11, 11, 8, 11};
    ASSERT_EQ(results.size(), 9u);
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(results[i].text, resultTexts[static_cast<qsizetype>(i)]);
        EXPECT_DOUBLE_EQ(results[i].y1, ys[i]);
        EXPECT_EQ(results[i].font.points, sizes[i]);
        // Pieces 0 and 3 open the two lines at x 0; the others start where the piece before them
        // ends.
        EXPECT_DOUBLE_EQ(results[i].x1, i == 0 || i == 3 ? 0 : EndOf(results[i - 1]));
    }
    const auto formulas = textsFrom(QStringLiteral("【 計算式 】"), 2);
    EXPECT_DOUBLE_EQ(formulas[0].x1, -250);
    EXPECT_DOUBLE_EQ(formulas[0].y1, 6000);
    EXPECT_EQ(formulas[0].font.points, 11);
    EXPECT_DOUBLE_EQ(formulas[1].x1, 0);
    // The step from the heading, 220, is 20 twips for each of its 11 points. The same rule gives
    // 180 for the 9-point formulas and 160 for the 8-point notes.
    EXPECT_DOUBLE_EQ(formulas[1].y1, 6220);
    EXPECT_EQ(formulas[1].font.points, 9);
    EXPECT_EQ(printer.findText(QStringLiteral("試験責任者： ")), nullptr);
}

TEST_F(ConditionsSheetTest, GravityUnitsRaiseThePowerOfTenAndPrintLoadsWithTwoDecimals) {
    window.siUnits = false;
    window.loadUnit = QStringLiteral("tf");
    conditions.ElasticModulus.store(QStringLiteral("2.1"));
    conditions.InitialTestLoad.store(QStringLiteral("5.1"));
    conditions.MaxTestLoad.store(QStringLiteral("9999.99"));
    conditions.DesignAnchorForce.store(QStringLiteral("10000"));  // beyond the bands: left out
    ASSERT_EQ(print(), SheetPrint::Sent);
    // Gravity units split the modulus line into five texts, because the power of ten and the
    // square need smaller fonts. The sizes 8 and 6 at an unchanged y make them look raised.
    const auto modulus = textsFrom(QStringLiteral("弾性係数"), 5);
    const QStringList pieces{QStringLiteral("弾性係数： 2.100 "), QStringLiteral("*10"), QStringLiteral("6 "),
                             QStringLiteral("kgf/cm"), QStringLiteral("2")};
    const double sizes[] = {11, 8, 6, 11, 6};
    ASSERT_EQ(modulus.size(), 5u);
    for (std::size_t i = 0; i < modulus.size(); ++i) {
        EXPECT_EQ(modulus[i].text, pieces[static_cast<qsizetype>(i)]);
        EXPECT_EQ(modulus[i].font.points, sizes[i]);
        EXPECT_DOUBLE_EQ(modulus[i].y1, 1950);
        EXPECT_DOUBLE_EQ(modulus[i].x1, i == 0 ? kRightColumnX : EndOf(modulus[i - 1]));
    }
    // The design force has no picture, so the third text from the initial load onwards is the
    // lock-off line, still in its own row at 4400; the row at 4050 stays empty.
    const std::vector<Expected> loads{
        {kRightColumnX, 3350, 11, QStringLiteral("初期試験荷重：    5.10 tf")},
        {kRightColumnX, 3700, 11, QStringLiteral("最大試験荷重： 9999.99 tf")},
        {kRightColumnX, 4400, 11, QStringLiteral("定着時緊張力：  450.00 tf")},
    };
    expectTexts(textsFrom(QStringLiteral("初期試験荷重"), 3), loads);
}

TEST_F(ConditionsSheetTest, ValuesOutsideTheirBandsOrZeroLeaveOnlyTheirOwnLineEmpty) {
    conditions.AnchorAngle.store(QStringLiteral("-5"));
    conditions.TendonFreeLength.store(QString());  // empty: 0.00 in the first picture
    conditions.TendonBondLength.store(QStringLiteral("10000"));
    conditions.AnchorDiameter.store(QStringLiteral("-1234.56"));  // no bands
    conditions.InitialTestLoad.store(QStringLiteral("-1"));
    conditions.MaxTestLoad.store(QStringLiteral("100000"));
    conditions.DesignAnchorForce.store(QStringLiteral("abc"));
    // Zero is treated differently by kind: a load of 0 drops its line, while the empty free length
    // above counts as 0 and prints 0.00.
    conditions.LockOffTension.store(QStringLiteral("0"));
    // An empty title is still drawn, as an empty text. The sheet has other empty texts further
    // down, so the checks at the end identify the title by its position.
    conditions.TestKind.store(QString());
    conditions.TestYear.store(QString());
    conditions.TestMonth.store(QString());
    conditions.TestDay.store(QString());
    ASSERT_EQ(print(), SheetPrint::Sent);
    for (const QString& start :
         {QStringLiteral("アンカー傾角"), QStringLiteral("テンドン拘束長"), QStringLiteral("初期試験荷重"),
          QStringLiteral("最大試験荷重"), QStringLiteral("設計ｱﾝｶｰ力"), QStringLiteral("定着時緊張力")}) {
        EXPECT_FALSE(startingWith(start).has_value()) << start.toStdString();
    }
    ASSERT_NE(printer.findText(QStringLiteral("テンドン自由長：") + Blanks(5) + QStringLiteral("0.00 ｍ")),
              nullptr);
    EXPECT_DOUBLE_EQ(
        printer.findText(QStringLiteral("テンドン自由長：") + Blanks(5) + QStringLiteral("0.00 ｍ"))->y1,
        3000);
    ASSERT_TRUE(startingWith(QStringLiteral("アンカー体長")).has_value());
    // Rows have fixed places: the bond length at 3350 is missing, yet the next line stays at 3700
    // and does not move up.
    EXPECT_DOUBLE_EQ(startingWith(QStringLiteral("アンカー体長"))->y1, 3700);
    EXPECT_NE(printer.findText(QStringLiteral("アンカー体径　：    -1234.6 ㎜")), nullptr);
    EXPECT_NE(printer.findText(QStringLiteral("試 験 日： 年 月 日 ")), nullptr);
    const DrawCall* title = printer.findText(QString());
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->x1, (11906.0 - 7800) / 2);
    EXPECT_DOUBLE_EQ(title->y1, -200);
}

// Which results and formula blocks the window's switches let through, and
// where the unit notes then begin.
TEST_F(ConditionsSheetTest, TheWindowsSwitchesChooseTheResultsAndFormulaBlocks) {
    // These four texts act as markers for their blocks. The bar of 34 characters with ×1.1 or the
    // bar of 45 tells which of the two upper-limit rules was printed, so no case expects both.
    const QString b1 = QStringLiteral(" δet″ = ") + QString(34, QChar(0x2015)) + QStringLiteral(" ×1.1");
    const QString b2 = QStringLiteral(" δet″ = ") + QString(45, QChar(0x2015)) + QStringLiteral(" ");
    const QString c = QStringLiteral(" δet′ = ") + QString(34, QChar(0x2015)) + QStringLiteral(" ×0.9");
    const QString d = QStringLiteral("<< ＴR点 ，TS点 >>");
    struct Case {
        bool noLimitCurves, noTrTsPoints, factorRule;
        bool threeResults, trTs, blockB1, blockB2, blockC, blockD;
        int formulaLines;
    };
    // Without limit curves the two limits, TR, TS and the four marked blocks go, whatever the
    // other switches say, which leaves 7 formula lines. With them, factorRule picks B1 or B2 at an
    // equal line count, and noTrTsPoints takes away the 6 lines of the last block: 25 - 6 = 19.
    const Case cases[] = {
        {false, false, true, true, true, true, false, true, true, 25},
        {false, false, false, true, true, false, true, true, true, 25},
        {false, true, true, true, false, true, false, true, false, 19},
        {true, false, true, false, false, false, false, false, false, 7},
        {true, true, false, false, false, false, false, false, false, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.noLimitCurves << k.noTrTsPoints << k.factorRule);
        RecordingPrinter fresh;
        window.noLimitCurves = k.noLimitCurves;
        window.noTrTsPoints = k.noTrTsPoints;
        window.factorRule = k.factorRule;
        ASSERT_EQ(JyoukenPrints(fresh, ConditionsSheetInputs{conditions, window, supervisor}),
                  SheetPrint::Sent);
        const DrawCall* et = fresh.findText(QStringLiteral("弾性理論値： 44.61 ㎜    "));
        ASSERT_NE(et, nullptr);
        EXPECT_EQ(fresh.findText(QStringLiteral("上限管理限界： 49.07 ㎜    ")) != nullptr, k.threeResults);
        EXPECT_EQ(fresh.findText(QStringLiteral("下限管理限界： 40.15 ㎜    ")) != nullptr, k.threeResults);
        EXPECT_EQ(fresh.findText(QStringLiteral("点： 425.0 kN")) != nullptr, k.trTs);
        EXPECT_EQ(fresh.findText(b1) != nullptr, k.blockB1);
        EXPECT_EQ(fresh.findText(b2) != nullptr, k.blockB2);
        EXPECT_EQ(fresh.findText(c) != nullptr, k.blockC);
        EXPECT_EQ(fresh.findText(d) != nullptr, k.blockD);
        // The notes have no fixed place but follow the formulas, so their y proves the line count:
        // 25 lines give 6220 + 4500 + 160 = 10880, and 7 lines give 7640.
        const DrawCall* notes = fresh.findText(QStringLiteral("※ ＳＩ単位と重力単位"));
        ASSERT_NE(notes, nullptr);
        // The notes' first (empty) line follows the last formula line.
        EXPECT_DOUBLE_EQ(notes->y1, 6220 + k.formulaLines * 180 + 160);
        EXPECT_DOUBLE_EQ(notes->x1, 0);
        EXPECT_EQ(notes->font.points, 8);
    }
}

TEST_F(ConditionsSheetTest, EveryFormulaAndNoteLineStartsAtTheLeftUnderTheOneBefore) {
    ASSERT_EQ(print(), SheetPrint::Sent);
    const auto lines = textsFrom(QStringLiteral("【 計算式 】"), 1 + 25 + 16);
    ASSERT_EQ(lines.size(), 42u);
    double y = 6220;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].text.toStdString());
        EXPECT_DOUBLE_EQ(lines[i].x1, 0);
        EXPECT_DOUBLE_EQ(lines[i].y1, y);
        // Index 25 is the last formula line, at 10540, and still adds 180; the notes then start at
        // 10720 and go down by 160.
        y += i <= 25 ? 180 : 160;
    }
    // Texts 4 to 6 form one fraction: numerator, a bar made of characters, denominator. Each
    // begins at x 0, so the leading blanks alone place them over each other and their number is
    // part of the layout.
    EXPECT_EQ(
        lines[4].text,
        Blanks(9) + QStringLiteral("{最大試験荷重(Tt)－初期荷重(To)}×{ﾃﾝﾄﾞﾝ自由長(lsf)＋ｼﾞｬｯｷ余長(lj)}"));
    EXPECT_EQ(lines[5].text, QStringLiteral(" δet  = ") + QString(34, QChar(0x2015)) + QStringLiteral(" "));
    EXPECT_EQ(lines[6].text,
              Blanks(17) + QStringLiteral("弾性係数(E)×ﾃﾝﾄﾞﾝ１本当りの断面積(As)×ﾃﾝﾄﾞﾝ本数(n)"));
    EXPECT_EQ(lines[23].text,
              Blanks(8) + QStringLiteral("TS  = 初期試験荷重(To) ＋ 最大試験荷重(Tt) の ７５％ の荷重") +
                  QChar(0x3000) + QStringLiteral("( TS = To ＋ 0.75 × Tt )"));
    EXPECT_EQ(lines[33].text, QStringLiteral("    1 tf ≒ 9.81 kN  "));
    EXPECT_EQ(lines[40].text, QStringLiteral("    1 kgf/c㎡ =0.09807 MPa = 0.0000980665 kN/m㎡"));
    EXPECT_TRUE(lines[41].text.isEmpty());
}

TEST_F(ConditionsSheetTest, TheSupervisorLineEndsTheSheetOnTheA4Page) {
    supervisor = SupervisorLine{true, QStringLiteral("  山田 太郎さんの名前がとても長い場合 ")};
    ASSERT_EQ(print(), SheetPrint::Sent);
    const DrawCall* lastNote =
        printer.findText(QStringLiteral("    1 kgf/c㎡ =0.09807 MPa = 0.0000980665 kN/m㎡"));
    ASSERT_NE(lastNote, nullptr);
    EXPECT_DOUBLE_EQ(lastNote->y1, 12960);
    const QString line = Blanks(49) + QStringLiteral("試験責任者： 山田 太郎さんの名前がとても長い場合");
    const DrawCall* name = printer.findText(line);
    ASSERT_NE(name, nullptr);
    EXPECT_DOUBLE_EQ(name->x1, 0);
    // The last, empty note stands at 13120 and steps 160 down to 13280; three lines of 220 then
    // add 660.
    EXPECT_DOUBLE_EQ(name->y1, 13940);  // three empty lines of 11 points after the notes
    EXPECT_EQ(name->font.points, 11);
    // 16838 is the height of A4 and 1500 the part above y 0, so the line must end above 15338;
    // with its height of 220 it ends at 14160.
    EXPECT_LT(name->y1 + 220, 16838 - 1500);
    EXPECT_EQ(printer.texts().back().text, line);

    // With a blank name the label stands alone.
    RecordingPrinter blank;
    supervisor.name = QStringLiteral("   ");
    ASSERT_EQ(JyoukenPrints(blank, ConditionsSheetInputs{conditions, window, supervisor}), SheetPrint::Sent);
    EXPECT_NE(blank.findText(Blanks(49) + QStringLiteral("試験責任者： ")), nullptr);
    EXPECT_EQ(blank.texts().size(), printer.texts().size());
}

TEST_F(ConditionsSheetTest, WithTheCreepCoefficientItStandsInBoldOnTheHeadingsLine) {
    // The coefficient gets three decimals, rounded or padded, and a negative one is printed,
    // unlike a negative load.
    for (const auto& [stored, shown] : {std::pair{QStringLiteral("0.1234"), QStringLiteral("0.123")},
                                        std::pair{QStringLiteral("-2.5"), QStringLiteral("-2.500")}}) {
        RecordingPrinter fresh;
        creep.store(stored);
        ASSERT_EQ(JyoukenPrints2(fresh, ConditionsSheetInputs{conditions, window, supervisor}, creep),
                  SheetPrint::Sent);
        const auto heading = [&] {
            std::vector<DrawCall> result;
            for (const DrawCall& call : fresh.texts())
                if (call.y1 == 5000) result.push_back(call);
            return result;
        }();
        ASSERT_EQ(heading.size(), 2u);
        EXPECT_EQ(heading[0].text, QStringLiteral("【 計算結果 】"));
        EXPECT_FALSE(heading[0].font.bold);
        EXPECT_EQ(heading[1].text, QStringLiteral(" 《クリープ係数：") + shown + QStringLiteral("》"));
        EXPECT_TRUE(heading[1].font.bold);
        EXPECT_DOUBLE_EQ(heading[1].x1, EndOf(heading[0]));
        // Everything after it is regular again and in its usual place.
        const DrawCall* et = fresh.findText(QStringLiteral("弾性理論値： 44.61 ㎜    "));
        ASSERT_NE(et, nullptr);
        EXPECT_FALSE(et->font.bold);
        EXPECT_DOUBLE_EQ(et->y1, 5350);
    }
}

TEST_F(ConditionsSheetTest, ResultsAreReformattedFromTheShownCaptionsAndANoTsCaptionStaysAsShown) {
    // The captions are read as numbers and written anew: 1.5 becomes 1.50, the blanks around 2
    // vanish, and 0.125, which a double holds exactly, goes up to 0.13 and not to the even 0.12.
    // The dashes are no number and are printed as they are.
    window.results = {QStringLiteral("1.5"), QStringLiteral(" 2 "), QStringLiteral("0.125"),
                      QStringLiteral("80"), QStringLiteral("-----")};
    window.resultLoadUnit = QStringLiteral(" tf ");
    ASSERT_EQ(print(), SheetPrint::Sent);
    EXPECT_NE(printer.findText(QStringLiteral("弾性理論値： 1.50 ㎜    ")), nullptr);
    EXPECT_NE(printer.findText(QStringLiteral("上限管理限界： 2.00 ㎜    ")), nullptr);
    EXPECT_NE(printer.findText(QStringLiteral("下限管理限界： 0.13 ㎜    ")), nullptr);
    EXPECT_NE(printer.findText(QStringLiteral("点： 80.0 tf     ")), nullptr);
    EXPECT_NE(printer.findText(QStringLiteral("点： ----- tf")), nullptr);
}

TEST_F(ConditionsSheetTest, APrinterThatRefusesPortraitGetsNothingAndTheJobIsAborted) {
    // Set-up comes before drawing, so a refusal must leave no text and no frame behind, and the
    // job must be aborted, not ended.
    printer.refuseOrientation = true;
    EXPECT_EQ(print(), SheetPrint::SetUpFailed);
    EXPECT_TRUE(printer.aborted());
    EXPECT_TRUE(printer.texts().empty());
    EXPECT_TRUE(printer.rectangles().empty());

    RecordingPrinter failing;
    // Here the set-up succeeds and only the end of the job fails, which has a result of its own.
    // The job must not stay open even so.
    failing.endResult = false;
    EXPECT_EQ(JyoukenPrints(failing, ConditionsSheetInputs{conditions, window, supervisor}),
              SheetPrint::NotSent);
    EXPECT_FALSE(failing.isOpen());
}

}  // namespace
}  // namespace printing

// The entry ring, the pictures and checks of the condition boxes, and the
// store and fill texts of TestConditions.
#include <gtest/gtest.h>

#include "conditions/condition_boxes.h"
#include "conditions/conditions_record.h"

namespace conditions {
namespace {

using namespace Qt::StringLiterals;

TEST(EntryRing, ClosesAtBothEnds) {
    // The ring begins Text20, Text21, Text1_0 and ends with Text17, so these steps cross the seam.
    // Text23 stands between Text6 and Text7, out of its numeric place.
    EXPECT_EQ(PreviousBox(Box::Text1_0), Box::Text21);
    EXPECT_EQ(NextBox(Box::Text17), Box::Text20);
    EXPECT_EQ(PreviousBox(Box::Text20), Box::Text17);
    EXPECT_EQ(NextBox(Box::Text3_2), Box::Text4);
    EXPECT_EQ(NextBox(Box::Text6), Box::Text23);
    EXPECT_EQ(NextBox(Box::Text23), Box::Text7);
    // Once round the ring passes every box once.
    Box b = Box::Text20;
    // kBoxCount - 1 steps must not meet the start, and one more must. A ring that skipped a box
    // would be back at Text20 too early.
    for (int i = 1; i < kBoxCount; ++i) {
        b = NextBox(b);
        EXPECT_NE(b, Box::Text20);
    }
    EXPECT_EQ(NextBox(b), Box::Text20);
    EXPECT_EQ(ControlName(Box::Text1_1), QStringLiteral("Text1(1)"));
    EXPECT_EQ(ControlName(Box::Text23), QStringLiteral("Text23"));
}

TEST(LeavingPictures, NumbersAreRewrittenInTheirPicture) {
    struct Case {
        Box box;
        // Chooses between the two pictures of Text10: one decimal in SI units (196 becomes 196.0),
        // three in gravity units (2 becomes 2.000).
        bool gravity;
        const char16_t* typed;
        const char16_t* shown;
    };
    // The number at the start of the text counts and the rest is dropped, so "12abc" gives 12.00;
    // a text without a number, or an empty one, gives zero. Text12 has no decimals, so 3.7 is
    // rounded to 4.
    const Case cases[] = {
        {Box::Text4, false, u"abc", u"0.0"},       {Box::Text5, false, u"", u"0.00"},
        {Box::Text5, false, u"12.3", u"12.30"},    {Box::Text5, false, u"12abc", u"12.00"},
        {Box::Text10, false, u"196", u"196.0"},    {Box::Text10, true, u"2", u"2.000"},
        {Box::Text12, false, u"3.7", u"4"},        {Box::Text9, false, u"-1.5", u"-1.5"},
        {Box::Text11, false, u"138.7", u"138.70"}, {Box::Text17, false, u"80", u"80.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            Reformatted(QString::fromUtf16(c.typed), LeavingPicture(c.box, c.gravity), FieldWidth(c.box)),
            QString::fromUtf16(c.shown))
            << ControlName(c.box).toStdString() << " " << QString::fromUtf16(c.typed).toStdString();
    }
    // An empty picture marks a box that holds free text or a date, which is not rewritten as a
    // number.
    for (Box b : {Box::Text1_0, Box::Text2, Box::Text3_0, Box::Text13})
        EXPECT_TRUE(LeavingPicture(b, false).empty());
}

TEST(LeavingPictures, ANumberIsWrittenAsItsFieldHoldsItOrRefused) {
    struct Case {
        Box box;
        const char16_t* typed;
        std::optional<QString> shown;
    };
    // Decimals are given up before a number is refused. 123456.78 needs nine characters with its
    // two decimals but eight as 123456.8, and 99999999 fits once it has none. 100000000 is nine
    // characters long even so, as is -10000000, whose sign counts too.
    const Case cases[] = {
        {Box::Text11, u"123456.78", u"123456.8"_s},  // 8 characters: fewer decimals
        {Box::Text15, u"99999999", u"99999999"_s},  {Box::Text15, u"100000000", std::nullopt},
        {Box::Text9, u"-10000000", std::nullopt},   {Box::Text15, u"1e99", std::nullopt},
        {Box::Text12, u"9999", u"9999"_s},  // the tendon count keeps 4 characters
        {Box::Text12, u"10000", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Reformatted(QString::fromUtf16(c.typed), LeavingPicture(c.box, false), FieldWidth(c.box)),
                  c.shown)
            << QString::fromUtf16(c.typed).toStdString();
}

TEST(Checks, GaugeCountsAndProjectNames) {
    // An accepted count comes back as the text to show: empty becomes 0 and 2.6 is rounded to 3.
    // Anything outside 0 to 4 returns no text at all.
    EXPECT_EQ(CheckedGaugeCount(QStringLiteral("4")), QStringLiteral("4"));
    EXPECT_EQ(CheckedGaugeCount(QString()), QStringLiteral("0"));
    EXPECT_EQ(CheckedGaugeCount(QStringLiteral("2.6")), QStringLiteral("3"));
    EXPECT_FALSE(CheckedGaugeCount(QStringLiteral("5")));
    EXPECT_FALSE(CheckedGaugeCount(QStringLiteral("-1")));

    // The limit counts characters and not bytes or columns, so 26 full-width and 26 half-width
    // ones both pass and the 27th fails in either width.
    EXPECT_FALSE(ProjectNameTooLong(QString(26, u'工')));
    EXPECT_FALSE(ProjectNameTooLong(QString(26, u'a')));
    EXPECT_TRUE(ProjectNameTooLong(QString(27, u'a')));
    EXPECT_TRUE(ProjectNameTooLong(QString(27, u'ｱ')));
}

TEST(ConditionsStore, CutsToTheFieldsAndRoundsTheCounts) {
    ConditionTexts texts;
    texts.boxes[IndexOf(Box::Text20)] = QStringLiteral("2.5");  // a half to the even count
    texts.boxes[IndexOf(Box::Text21)] = QStringLiteral("x");
    texts.boxes[IndexOf(Box::Text2)] = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    texts.boxes[IndexOf(Box::Text5)] = QStringLiteral("  12.30");
    // The store cuts and does not round or refuse: the first eight characters, 12345678, are what
    // remains. Refusing such a number is left to the check made when the box is left.
    texts.boxes[IndexOf(Box::Text15)] = QStringLiteral("123456789.5");
    texts.testKind = QString(30, u'試');
    texts.angleKind = QStringLiteral("ｱﾝｶｰ水平角");
    texts.unitSystem = 1;
    texts.noTrTsPoints = 1;
    record::TestConditions c;
    c.UpperLimitType = 1;  // neither option selected: left as it was
    StoreConditions(texts, c);

    EXPECT_EQ(c.HeadGaugeCount, 2);
    // The "x" holds no number and is stored as a count of 0.
    EXPECT_EQ(c.ReactionGaugeCount, 0);
    EXPECT_EQ(c.AnchorHoleNo.toQString(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    // Fields have a fixed length and are filled up with blanks: these seven characters get one
    // more to make eight.
    EXPECT_EQ(c.TendonFreeLength.toQString(), QStringLiteral("  12.30 "));  // blanks stored as typed
    EXPECT_EQ(c.MaxTestLoad.toQString(), QStringLiteral("12345678"));
    EXPECT_EQ(c.TestKind.toQString(), QString(26, u'試'));
    EXPECT_EQ(c.AngleKind.toQString(), QStringLiteral("ｱﾝｶｰ水平角   "));
    // A text that was never set is stored as 26 blanks, not as the NULs of a new record.
    EXPECT_EQ(c.ProjectName1.toQString(), QString(26, u' '));
    EXPECT_EQ(c.UnitSystem, 1);
    EXPECT_EQ(c.UpperLimitType, 1);
    EXPECT_EQ(c.NoTrTsPoints, 1);
}

TEST(WindowFill, TextsAsTheFillShowsThem) {
    record::TestConditions c;
    c.HeadGaugeCount = 3;
    c.TestYear.store(u"2026");
    c.TestMonth.store(u" 5");
    c.TendonFreeLength.store(u"  8.50");
    c.UnitSystem = 1;
    // The 7 must not reach the window as a switch state; the fill leaves the switch unset.
    c.NoLimitCurves = 7;  // from a damaged file
    ConditionTexts texts = FilledTexts(c);
    EXPECT_EQ(texts.boxes[IndexOf(Box::Text20)], QStringLiteral("3"));
    EXPECT_EQ(texts.boxes[IndexOf(Box::Text3_0)], QStringLiteral("2026"));
    EXPECT_EQ(texts.boxes[IndexOf(Box::Text3_1)], QStringLiteral(" 5"));  // the date keeps its leading blanks
    // Number boxes lose the leading blanks that the date boxes keep.
    EXPECT_EQ(texts.boxes[IndexOf(Box::Text5)], QStringLiteral("8.50"));
    EXPECT_EQ(texts.boxes[IndexOf(Box::Text4)], QString());  // never stored: NULs
    // A record with conditions but no test kind is shown under this name, which is not the one a
    // blank record opens with.
    EXPECT_EQ(texts.testKind, QStringLiteral("基本調査試験（引抜き試験）"));
    EXPECT_EQ(texts.angleKind, QStringLiteral("アンカー傾角"));
    EXPECT_EQ(texts.unitSystem, 1);
    EXPECT_FALSE(texts.noLimitCurves);

    c.TestKind.store(u"独自の試験");
    EXPECT_EQ(FilledTexts(c).testKind, QStringLiteral("独自の試験"));
}

TEST(WindowFill, BlankRecordsHoldNoCondition) {
    record::TestConditions never;  // NULs
    EXPECT_FALSE(HoldsAnyCondition(never));

    // What the window stores when it is left in its initial state, with a date.
    ConditionTexts initial;
    // The date does not count as a condition, so a record with a date and otherwise initial values
    // still passes for blank.
    initial.boxes[IndexOf(Box::Text3_0)] = QStringLiteral("2026");
    initial.testKind = InitialTestKind();
    initial.angleKind = InitialAngleKind();
    initial.unitSystem = 0;
    initial.upperLimitType = 0;
    initial.noLimitCurves = 0;
    initial.noTrTsPoints = 1;
    record::TestConditions stored;
    StoreConditions(initial, stored);
    EXPECT_FALSE(HoldsAnyCondition(stored));

    // Each copy differs from the blank record in one point, which shows that a length, a gauge
    // count or the gravity unit is enough by itself.
    record::TestConditions typed = stored;
    typed.TendonFreeLength.store(u"8.5");
    EXPECT_TRUE(HoldsAnyCondition(typed));
    record::TestConditions counted = stored;
    counted.ReactionGaugeCount = 1;
    EXPECT_TRUE(HoldsAnyCondition(counted));
    record::TestConditions gravity = stored;
    gravity.UnitSystem = 1;
    EXPECT_TRUE(HoldsAnyCondition(gravity));
}

}  // namespace
}  // namespace conditions

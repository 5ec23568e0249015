// The text forms of the load-stage table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "loadplan/plan_text.h"

namespace loadplan {
namespace {

using namespace Qt::StringLiterals;

TEST(NumberText, ShortestFormWithoutExponent) {
    struct Case {
        double value;
        QString text;
    };
    // At most fifteen significant digits are kept, then written out without an exponent. 2.3f
    // widened to double is slightly below 2.3, so the sum shows 39.7666599523163 and not 39.76666.
    // Negative zero, infinity and NaN all read "0".
    const Case cases[] = {
        {5, u"5"_s},
        {0.5, u"0.5"_s},
        {-2.5, u"-2.5"_s},
        {0, u"0"_s},
        {-0.0, u"0"_s},
        {33.4666666269302, u"33.4666666269302"_s},
        {37.46666 + 0 + static_cast<double>(2.3f), u"39.7666599523163"_s},
        {4.768371e-07, u"0.0000004768371"_s},
        {1e20, u"100000000000000000000"_s},
        {-123, u"-123"_s},
        {999999999999999, u"999999999999999"_s},  // the largest whole number of fifteen digits
        {1e15, u"1000000000000000"_s},
        {1234567890123456789.0, u"1234567890123460000"_s},
        {0.1 + 0.2, u"0.3"_s},
        {std::numeric_limits<double>::infinity(), u"0"_s},
        {std::nan(""), u"0"_s},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
    // A value that is not negative gets a blank where the minus sign would stand.
    EXPECT_EQ(SignedText(10), u" 10"_s);
    EXPECT_EQ(SignedText(0), u" 0"_s);
    EXPECT_EQ(SignedText(-2.5), u"-2.5"_s);
}

TEST(NumberText, FieldsCutToTheirWidthAndShowResiduesAsZero) {
    // The text is cut, not rounded: eight characters of 33.4666666269302 are 33.46666, where
    // rounding would end in 7.
    EXPECT_EQ(FieldNumberText(33.4666666269302, 8), u"33.46666"_s);
    // Written out, the value starts 0.000000, so the cut leaves only zeros and the field shows a
    // plain 0.
    EXPECT_EQ(FieldNumberText(4.768371e-07, 8), u"0"_s);
    EXPECT_EQ(FieldNumberText(-4.768371e-07, 8), u"0"_s);
    EXPECT_EQ(FieldNumberText(0.0000123, 8), u"0.000012"_s);
    // The leading blank takes one of the eight places, which costs a digit.
    EXPECT_EQ(FieldSignedText(33.4666666269302, 8), u" 33.4666"_s);
    EXPECT_EQ(FieldSignedText(1e-9, 8), u" 0"_s);
    EXPECT_EQ(FieldSignedText(-1e-9, 8), u" 0"_s);
    EXPECT_EQ(FieldNumberText(-0.0000012, 8), u"0"_s);  // "-0.00000" reads as 0
    EXPECT_EQ(FieldNumberText(-0.000012, 8), u"-0.00001"_s);
    platform::FixedText<8> field;
    StoreNumber(field, std::numeric_limits<double>::quiet_NaN());
    // NaN is stored as 0 and padded with blanks to the full width.
    EXPECT_EQ(field.view(), u"0       ");
}

TEST(PlanText, BlankFieldsAndKindNames) {
    platform::FixedText<8> field;
    EXPECT_TRUE(IsBlank(field));  // never stored
    field.store(u"   ");
    EXPECT_TRUE(IsBlank(field));
    field.store(u" 4 ");
    EXPECT_FALSE(IsBlank(field));
    EXPECT_EQ(Trimmed(field), u"4"_s);
    EXPECT_EQ(KindName(u"SJS"), u"新規荷重START"_s);
    EXPECT_EQ(KindName(u"XWE"), u"塑性荷重END"_s);
    EXPECT_EQ(KindName(u"UPP"), u"上げ履歴"_s);
    // Codes are matched with their case, and an unknown or empty one gives no name at all.
    EXPECT_FALSE(KindName(u"sjs").has_value());
    EXPECT_FALSE(KindName(u"").has_value());
}

}  // namespace
}  // namespace loadplan

// The number helpers: leading number, digit pictures, whole numbers and the
// notations of reals.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "platform/core/text.h"

namespace {

using platform::FormatPicture;
using platform::LeadingNumber;

// The tables expect neither of these to come out as a number: a picture gives empty text for both,
// ToInt16 gives no value, and ShortestText writes "0" for a NaN.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Reading stops at the first character that cannot continue the number, and what was read up to
// there counts. An exponent letter, E or D in either case, counts only with digits behind it, so
// "1E+" is 1. Blanks, tabs and line feeds are skipped even between sign and digits.
TEST(LeadingNumberTest, ReadsTheNumberAtTheStartOfTheText) {
    const struct {
        std::u16string_view text;
        double expected;
    } cases[] = {
        {u"-5", -5},
        {u"  1 2", 12},  // blanks are passed over inside the number too
        {u"\t3\n4", 34},
        {u"- 5", -5},
        {u"+3", 3},
        {u"abc", 0},
        {u"", 0},
        {u"12abc", 12},
        {u"1.5E2", 150},
        {u"1.5d2", 150},
        {u"2e-1", 0.2},
        {u".5", 0.5},
        {u"5.", 5},
        {u"1.2.3", 1.2},
        {u"1E", 1},
        {u"1E+", 1},
        {u"--5", 0},
        {u"1-2", 1},
        {u"E5", 0},
        {u"1E400", 0},  // beyond a double: 0
        {std::u16string_view(u"\0\0\0\0\0\0\0\0", 8), 0},
        {std::u16string_view(u"7\0 9", 4), 7},
        {u"１２", 0},                           // full-width digits are not digits
        {u"123456789012345", 123456789012345},  // fifteen digits, and sixteen
        {u"-1234567890.123456", -1234567890.123456},
        {u"0.000000000000001", 1e-15},
        {u"12.5D", 12.5},
        {u"+. 5", 0.5},
        {u"5+1", 5},
    };
    // EXPECT_DOUBLE_EQ lets the last few bits differ; the next test is the one that demands
    // identical bits.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected)
            << QString::fromUtf16(c.text.data(), static_cast<qsizetype>(c.text.size())).toStdString();
    }
    // A field that was never stored into must read as 0. 42.5 has an exact binary form, so plain
    // equality is enough for the stored one.
    platform::FixedText<8> never;
    EXPECT_EQ(never.number(), 0);
    never.store(u" 42.5");
    EXPECT_EQ(never.number(), 42.5);
}

TEST(LeadingNumberTest, ShortDecimalsReadAsTheFullConversionReadsThem) {
    // Every way the fields write a reading, the quick road for short
    // decimals must give the very double of the full conversion.
    std::uint64_t seed = 12345;
    // The seed is fixed, so a failure comes back at the same text on the next run.
    for (int n = 0; n < 20000; ++n) {
        // Unsigned arithmetic wraps modulo 2^64, as this generator needs. The low bits of such a
        // sequence repeat after short periods, so lengths and sign are taken from bit 33 upwards.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const int digits = 1 + int((seed >> 33) % 15);
        // Runs from 0 to digits, so the texts include whole numbers as well as ones that begin
        // with the point.
        const int decimals = int((seed >> 40) % (digits + 1));
        std::string text = (seed >> 50) % 2 ? "-" : "";
        std::uint64_t draw = seed;
        for (int d = 0; d < digits; ++d) {
            // With 5 digits and 2 decimals the point goes in before digit 3, as in "123.45". With
            // no decimals the condition would need d == digits, which the loop does not reach, so
            // no point is written.
            if (d == digits - decimals) text += '.';
            text += char('0' + draw % 10);
            draw = draw / 10 ^ (draw << 7);
        }
        double expected = 0;
        // from_chars takes no leading plus sign, which is why the text has either a minus or no
        // sign.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const double read = LeadingNumber(QString::fromLatin1(text));
        // The bytes are compared because 0.0 == -0.0 holds: a text such as "-0.00" must give the
        // negative zero, and == would not see the difference.
        ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text;
    }
}

TEST(TrimmedTest, RemovesTheRecordsBlanksAtBothEndsOnly) {
    const struct {
        const char16_t* text;
        const char16_t* expected;
    } cases[] = {
        {u"  SJE ", u"SJE"},
        {u"4 0", u"4 0"},            // a blank inside stays
        {u"\tkN", u"\tkN"},          // a tab is a character of the text
        {u"kN\u3000", u"kN\u3000"},  // so is an ideographic space
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::Trimmed(QStringView(c.text)), QString::fromUtf16(c.expected));
    platform::FixedText<8> field;
    // A null QString compares equal to an empty one, so this accepts either.
    EXPECT_EQ(platform::Trimmed(field), QString());  // never stored: NULs
    field.store(u" 300.0");
    EXPECT_EQ(platform::Trimmed(field), QStringLiteral("300.0"));
    EXPECT_EQ(platform::TrimmedEnd(field), QStringLiteral(" 300.0"));  // the leading blank stays
}

// The value is first taken to fifteen significant digits and only then rounded to the picture's
// decimals: 2.675 becomes 2.67500000000000, an exact half, and so 2.68. A 0 in the picture forces
// a digit and a # shows one only where needed, but the point stays, as in "2.". Digits before the
// point are not cut to the picture's width.
TEST(FormatPictureTest, RoundsExactHalvesAwayFromZeroOnFifteenDigits) {
    const struct {
        double value;
        const char* picture;
        const char* expected;
    } cases[] = {
        {2.675, "0.00", "2.68"},  // 2.67499999... in binary, 2.675 in fifteen digits
        {1.005, "0.00", "1.01"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {1.5, "##0", "2"},
        {2.5, "##0", "3"},
        {-2.5, "##0", "-3"},
        {0.49999999, "##0", "0"},
        {99.95, "####0.0", "100.0"},
        {999.9999, "0", "1000"},
        {0.96, "##0", "1"},  // rounding carries into the first place before the point
        {-0.96, "#0", "-1"},
        {0.04, "0.0", "0.0"},
        {0.999999999999999, "0.00", "1.00"},
        {0.05, "0.0", "0.1"},
        {-0.001, "0.00", "0.00"},  // no sign on a zero
        {0, "####0.00", "0.00"},
        {0.5, "####0.00", "0.50"},
        {1234.5678, "###0.00000", "1234.56780"},
        {12, "#0.0", "12.0"},
        {5, "000", "005"},
        {123456, "##0", "123456"},
        {1e20, "0", "100000000000000000000"},
        {123456789.123456789, "0.000", "123456789.123"},
        {1.0 / 3, "0.#########################################", "0.333333333333333"},  // 15 digits
        {1.5, "0.##", "1.5"},
        {2, "0.##", "2."},
        {0.5, "#.##", ".5"},
        {1.0 / 3, "#############0.############", "0.333333333333"},
        {-12.5, "#################0.#########################################", "-12.5"},
        {kNaN, "0.00", ""},
        {kInf, "##0", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPicture(c.value, c.picture), QString::fromLatin1(c.expected))
            << c.value << " " << c.picture;
    }
}

// Rounding comes before the range check. 32767.5 goes to the even 32768, which is out of range,
// while -32768.5 goes to the even -32768, which still fits.
TEST(WholeNumberTest, TakesTheNearestAndAnExactHalfToEven) {
    const struct {
        double value;
        std::optional<std::int16_t> expected;
    } cases16[] = {
        {0.5, 0},       {1.5, 2},    {2.5, 2},         {-0.5, 0},     {-1.5, -2},
        {-2.5, -2},     {2.4999, 2}, {32767.4, 32767}, {32767.5, {}}, {-32768.5, -32768},
        {-32768.6, {}}, {1e10, {}},  {kNaN, {}},       {kInf, {}},    {-kInf, {}},
    };
    for (const auto& c : cases16) EXPECT_EQ(platform::ToInt16(c.value), c.expected) << c.value;

    EXPECT_EQ(platform::ToInt32(2.5), 2);
    EXPECT_EQ(platform::ToInt32(40000.5), 40000);
    EXPECT_EQ(platform::ToInt32(2147483647.4), 2147483647);
    EXPECT_EQ(platform::ToInt32(2147483647.5), std::nullopt);
    // 2147483648 does not fit an int, so the lowest int is written as a difference.
    EXPECT_EQ(platform::ToInt32(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(platform::ToInt32(kNaN), std::nullopt);

    // Exact halves go upwards here, as with floor(value + 0.5): 2.5 gives 3 where ToInt32 gives 2,
    // and -2.5 gives -2.
    EXPECT_EQ(platform::ShishaG(2.5), 3);
    EXPECT_EQ(platform::ShishaG(-2.5), -2);
    EXPECT_EQ(platform::ShishaG(1.49), 1);
}

// The decimal form holds up to 9999999, the last whole number of seven digits, and down to 0.0001;
// beyond either the exponent form takes over, with a sign and at least two exponent digits.
// Negative zero, NaN and infinity all become "0".
TEST(SingleNotationTest, SevenDigitsDecimalOrExponent) {
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {-0.0f, "0"},
        {150, "150"},
        {1.5f, "1.5"},
        {-1.5f, "-1.5"},
        {0.5f, "0.5"},
        {0.1f, "0.1"},
        {12.34567f, "12.34567"},
        {123.456f, "123.456"},
        {9999999, "9999999"},
        {12345678, "1.234568E+07"},
        {1e7f, "1E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-0.000012345678f, "-1.234568E-05"},
        {1e38f, "1E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {std::numeric_limits<float>::infinity(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::SingleNotation(c.value), c.expected) << c.value;
    // The argument must be treated as a float. Its value is not exactly 12.34567, and fifteen
    // digits of it would show the difference.
    EXPECT_EQ(platform::ShortestText(12.34567f), QStringLiteral("12.34567"));
}

// 0.1 + 0.2 is slightly above 0.3 in binary, and fifteen digits hide that. A sixteenth digit
// before the point brings the exponent form, with the mantissa rounded to fifteen.
TEST(ShortestTextTest, FifteenDigitsForDoubles) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.1 + 0.2, "0.3"},
        {12, "12"},
        {0.05, "0.05"},
        {-3.5, "-3.5"},
        {1e25, "1E+25"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1.23456789012346E+15"},
        {0.00001, "1E-05"},
        {kNaN, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::ShortestText(c.value), QString::fromLatin1(c.expected));
}

// Unlike LeadingNumber, the whole text must be one number, with blanks allowed only around it:
// "1.5x" gives no value instead of 1.5, and "1 2" none instead of 12. A value too large for a
// double is refused too, not turned into 0.
TEST(ParseNumberTest, AcceptsTheRecordFileNotationsOnly) {
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"0.5", 0.5}, {".5", 0.5},  {"+0.5", 0.5}, {"5E-01", 0.5},  {"5e-1", 0.5},
        {"5.", 5},    {"-1", -1},   {"  12 ", 12}, {"\t-.5", -0.5}, {"1.234568E+07", 12345680},
        {"", {}},     {"  ", {}},   {"nan", {}},   {"inf", {}},     {"-inf", {}},
        {"0x10", {}}, {"1.5x", {}}, {"1 2", {}},   {".", {}},       {"-", {}},
        {"+-1", {}},  {"1E", {}},   {"1E+", {}},   {"E5", {}},      {"1e400", {}},
        {"1,5", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::ParseNumber(c.text), c.expected) << c.text;

    // The results are compared with float literals, so each must be the very float the compiler
    // makes of the same digits.
    EXPECT_EQ(platform::ParseSingle("12.34567"), 12.34567f);
    EXPECT_EQ(platform::ParseSingle("3.402823E+38"), 3.402823e38f);
    EXPECT_EQ(platform::ParseSingle("1E+39"), std::nullopt);  // beyond a float
}

}  // namespace

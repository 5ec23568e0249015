// The one rule of numbers in the 8-character fields: what fits is written
// as the field keeps it, a whole part that does not fit or a value that is
// no finite number is refused.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/field_text.h"

namespace {

using platform::FieldNumber;
using platform::FieldText;
using platform::StartsWithNumber;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(FieldTextTest, WhatFitsIsWhatTheFieldKeeps) {
    const struct {
        double value;
        const char* picture;
        std::optional<QString> text;
    } cases[] = {
        {12.345, "####0.00", QStringLiteral("12.35")},
        {-3.456, "####0.00", QStringLiteral("-3.46")},
        {99999.994, "####0.00", QStringLiteral("99999.99")},   // 8 characters: as pictured
        {123456.789, "####0.00", QStringLiteral("123456.8")},  // one decimal fits
        {1234567.891, "####0.00", QStringLiteral("1234568")},  // none fits
        {-1234567.5, "####0.00", QStringLiteral("-1234568")},
        {9999999.96, "####0.00", QStringLiteral("10000000")},  // the carry still fits
        {99999999.4, "####0.00", QStringLiteral("99999999")},
        {99999999.6, "####0.00", std::nullopt},  // the carry does not
        {100000000, "####0.00", std::nullopt},
        {-10000000, "####0.00", std::nullopt},
        {1233999987.66, "#####0.00", std::nullopt},
        {1e40, "######0", std::nullopt},
        {1e308, "####0.00", std::nullopt},
        {kInf, "####0.00", std::nullopt},
        {-kInf, "####0.00", std::nullopt},
        {kNaN, "####0.00", std::nullopt},
        {24.68, "#####0.0", QStringLiteral("24.7")},
        {12345678, "######0", QStringLiteral("12345678")},
    };
    for (const auto& c : cases) {
        const auto text = FieldText(c.value, c.picture);
        EXPECT_EQ(text, c.text) << c.value << " " << c.picture;
        if (text) {
            EXPECT_LE(text->size(), 8);
        }
    }
    EXPECT_EQ(FieldText(123.456, "##0.00", 5), QStringLiteral("123.5"));
}

TEST(FieldTextTest, TypedTextsGiveANumberOnlyWhenTheFieldCanHoldIt) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"20", 20},
        {" -5.5", -5.5},
        {"0\r\n", 0},
        {".5", 0.5},
        {"+3", 3},
        {"12abc", 12},
        {"99999999.9", 99999999.9},
        {"-9999999", -9999999},
        {"1e3", 1000},
        {"100000000", std::nullopt},
        {"-10000000", std::nullopt},
        {"1e309", std::nullopt},
        {"-1e309", std::nullopt},
        {"1e8", std::nullopt},
        {"1e-400", 0},
        // No leading number reads as 0.
        {"nan", 0},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"inf", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FieldNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    // A pasted run of digits beyond a double, and any width.
    EXPECT_EQ(FieldNumber(QString(100001, u'9')), std::nullopt);
    EXPECT_EQ(FieldNumber(QString(100001, u'9'), platform::kAnyWidth), std::nullopt);
    EXPECT_EQ(FieldNumber(QStringLiteral("1e308"), platform::kAnyWidth), 1e308);
    EXPECT_EQ(FieldNumber(QStringLiteral("-1e309"), platform::kAnyWidth), std::nullopt);
    // The editors that refuse a text without a number tell it from 0.
    EXPECT_TRUE(StartsWithNumber(QStringLiteral(" -.5x")));
    EXPECT_FALSE(StartsWithNumber(QStringLiteral("nan")));
    EXPECT_FALSE(StartsWithNumber(QString()));
}

}  // namespace

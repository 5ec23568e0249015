// CP932 conversion.
#include "platform/core/codepage.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;

TEST(Cp932Test, EncodesAndDecodesBothWays) {
    const struct {
        std::u16string_view text;
        std::string_view bytes;
    } cases[] = {
        {u"0.5,\"x\"\r\n", "0.5,\"x\"\r\n"},
        {u"\\~", "\x5c\x7e"},           // ASCII stays ASCII
        {u"ｱﾝｶｰ", "\xb1\xdd\xb6\xb0"},  // half-width katakana: one byte each
        {u"｡ﾟ", "\xa1\xdf"},
        {u"試験", "\x8e\x8e\x8c\xb1"},
        {u"ソ表", "\x83\x5c\x95\x5c"},  // trail bytes in the ASCII range
        {u"Ａ１　", "\x82\x60\x82\x50\x81\x40"},
        {u"a\0b試\0"sv, "a\0b\x8e\x8e\0"sv},  // NULs pass through
        {u"", ""},
    };
    std::u16string kept;  // one buffer for every case, longer and shorter
    for (const auto& c : cases) {
        EXPECT_EQ(platform::EncodeCp932(c.text), std::string(c.bytes));
        EXPECT_EQ(platform::DecodeCp932(c.bytes), std::u16string(c.text));
        EXPECT_TRUE(platform::DecodeCp932(c.bytes, kept));
        EXPECT_EQ(kept, c.text);
    }
}

TEST(Cp932Test, CharacterOutsideTheCodePageBecomesOneQuestionMark) {
    const struct {
        std::u16string_view text;
        std::string_view bytes;
    } cases[] = {
        {u"a😀b", "a?b"},  // a surrogate pair is one character
        {u"é試", "?\x8e\x8e"},
        {u"x\xD800y"sv, "x?y"},        // lone high surrogate
        {u"\xDC00"sv, "?"},            // lone low surrogate
        {u"試\xD83D"sv, "\x8e\x8e?"},  // high surrogate at the end
    };
    for (const auto& c : cases) EXPECT_EQ(platform::EncodeCp932(c.text), std::string(c.bytes));
}

TEST(Cp932Test, InvalidBytesGiveNoText) {
    for (const std::string_view bytes :
         {"\x80"sv, "\xa0"sv, "\xfd"sv, "ab\xff"sv, "\x81"sv, "x\x81\x20"sv, "\x8e\x8e\x8e"sv}) {
        EXPECT_EQ(platform::DecodeCp932(bytes), std::nullopt) << testing::PrintToString(bytes);
        std::u16string kept = u"before";
        EXPECT_FALSE(platform::DecodeCp932(bytes, kept)) << testing::PrintToString(bytes);
    }
}

}  // namespace

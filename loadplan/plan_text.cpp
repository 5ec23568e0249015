// Text forms of the load-stage table.
#include "loadplan/plan_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace loadplan {

QString NumberText(double value) {
    if (!std::isfinite(value) || value == 0) return QStringLiteral("0");
    // At most 309 whole digits, or 323 zeros after the point, and a sign.
    char out[400];
    // A whole number below 10^15 is its own fifteen digits.
    if (std::fabs(value) < 1e15 && std::trunc(value) == value) {
        const auto result = std::to_chars(out, out + sizeof out, static_cast<long long>(value));
        return QString::fromLatin1(out, static_cast<qsizetype>(result.ptr - out));
    }
    // Fifteen significant digits, rounded once from the exact binary value.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    char digits[16];
    int count = 0;
    bool negative = false;
    for (const char c : text.substr(0, e)) {
        if (c == '-')
            negative = true;
        else if (c != '.' && count < 16)
            digits[count++] = c;
    }
    int exponent = 0;
    const std::string_view power = text.substr(e + 1);
    std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(), exponent);
    while (count > 1 && digits[count - 1] == '0') --count;

    char* p = out;
    if (negative) *p++ = '-';
    if (exponent >= 0) {
        const int integerDigits = exponent + 1;
        for (int i = 0; i < integerDigits; ++i) *p++ = i < count ? digits[i] : '0';
        if (count > integerDigits) {
            *p++ = '.';
            for (int i = integerDigits; i < count; ++i) *p++ = digits[i];
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        for (int i = 0; i < -exponent - 1; ++i) *p++ = '0';
        for (int i = 0; i < count; ++i) *p++ = digits[i];
    }
    return QString::fromLatin1(out, static_cast<qsizetype>(p - out));
}

float ToSingle(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (value > kLargest) return std::numeric_limits<float>::infinity();
    if (value < -kLargest) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

QString SignedText(double value) {
    QString text = NumberText(value);
    if (!text.startsWith(u'-')) text.prepend(u' ');
    return text;
}

namespace {
// A number's text cut to a width, or `zero` when what is left reads as 0.
// The texts are those of NumberText and SignedText (a blank or minus sign,
// digits, a point): they read as 0 exactly when no digit but 0 is left.
QString CutOrZero(QString text, qsizetype width, const QString& zero) {
    text.truncate(width);
    for (const QChar c : std::as_const(text))
        if (c >= u'1' && c <= u'9') return text;
    return zero;
}
}  // namespace

QString FieldNumberText(double value, qsizetype width) {
    return CutOrZero(NumberText(value), width, QStringLiteral("0"));
}

QString FieldSignedText(double value, qsizetype width) {
    return CutOrZero(SignedText(value), width, QStringLiteral(" 0"));
}

bool CutKeepsValue(const QString& text, qsizetype width) {
    if (text.size() <= width) return true;
    // The leading number read as LeadingNumber reads it: where its last
    // whole-part digit and the end of its exponent stand.
    qsizetype lastWholeDigit = -1, exponentEnd = -1;
    bool sign = false, point = false, exponent = false, exponentSign = false;
    bool mantissaDigit = false, exponentDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u' ' || c == u'\t' || c == u'\n') continue;
        if (c >= u'0' && c <= u'9') {
            if (exponent) {
                exponentDigit = true;
                exponentEnd = i;
            } else {
                mantissaDigit = true;
                if (!point) lastWholeDigit = i;
            }
            continue;
        }
        if ((c == u'-' || c == u'+') && !exponent && !sign && !mantissaDigit && !point) {
            sign = true;
            continue;
        }
        if ((c == u'-' || c == u'+') && exponent && !exponentSign && !exponentDigit) {
            exponentSign = true;
            continue;
        }
        if (c == u'.' && !point && !exponent) {
            point = true;
            continue;
        }
        if ((c == u'E' || c == u'e' || c == u'D' || c == u'd') && mantissaDigit && !exponent) {
            exponent = true;
            continue;
        }
        break;
    }
    return lastWholeDigit < width && (!exponentDigit || exponentEnd < width);
}

bool IsBlankText(std::u16string_view text) {
    for (const char16_t c : text)
        if (!platform::IsBlankChar(c)) return false;
    return true;
}

std::optional<QString> KindName(QStringView code) {
    const QString trimmed = platform::Trimmed(code);
    struct Name {
        const char16_t* code;
        const char16_t* name;
    };
    static constexpr Name names[] = {
        {kind::kVirginStart, u"新規荷重START"},    {kind::kVirginMiddle, u"その他新規荷重"},
        {kind::kVirginEnd, u"新規荷重END"},        {kind::kReloading, u"上げ履歴"},
        {kind::kUnloading, u"下げ履歴"},           {kind::kInitialStart, u"塑性荷重START"},
        {kind::kInitialMiddle, u"その他塑性荷重"}, {kind::kInitialEnd, u"塑性荷重END"},
    };
    for (const auto& entry : names)
        if (trimmed == QStringView(entry.code)) return QString::fromUtf16(entry.name);
    return std::nullopt;
}

}  // namespace loadplan

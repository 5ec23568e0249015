// Text forms of the load-stage table.
#include "loadplan/plan_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace loadplan {

QString NumberText(double value) {
    if (!std::isfinite(value) || value == 0) return QStringLiteral("0");
    // Fifteen significant digits, rounded once from the exact binary value.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string digits;
    bool negative = false;
    for (const char c : text.substr(0, e)) {
        if (c == '-')
            negative = true;
        else if (c != '.')
            digits.push_back(c);
    }
    int exponent = 0;
    const std::string_view power = text.substr(e + 1);
    std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (negative) out.push_back('-');
    const int count = static_cast<int>(digits.size());
    if (exponent >= 0) {
        const int integerDigits = exponent + 1;
        for (int i = 0; i < integerDigits; ++i)
            out.push_back(i < count ? digits[static_cast<std::size_t>(i)] : '0');
        if (count > integerDigits) {
            out.push_back('.');
            out.append(digits, static_cast<std::size_t>(integerDigits));
        }
    } else {
        out.append("0.");
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits);
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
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
QString CutOrZero(QString text, qsizetype width, const QString& zero) {
    text.truncate(width);
    return platform::LeadingNumber(text) == 0 ? zero : text;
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

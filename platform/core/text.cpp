// Number and text helpers: the leading number of a text, digit pictures,
// whole-number conversion and the decimal notations of reals.
#include "platform/core/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace platform {
namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// A finite, nonzero value as `significant` decimal digits (rounded to the
// nearest, exact ties to even) and the power of ten of the first digit:
// value = 0.d1d2d3... * 10^(exponent + 1), that is d1.d2d3... * 10^exponent.
struct Digits {
    bool negative = false;
    std::array<char, 24> digits{};
    int count = 0;
    int exponent = 0;

    void dropTrailingZeros() {
        while (count > 1 && digits[static_cast<std::size_t>(count - 1)] == '0') --count;
    }
};

Digits ScientificDigits(double value, int significant) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1);
    Digits out;
    const char* p = buffer;
    if (*p == '-') {
        out.negative = true;
        ++p;
    }
    for (; p != result.ptr && *p != 'e'; ++p) {
        if (*p != '.' && out.count < static_cast<int>(out.digits.size()))
            out.digits[static_cast<std::size_t>(out.count++)] = *p;
    }
    if (p != result.ptr) {
        ++p;  // 'e'
        const bool negativeExponent = *p == '-';
        ++p;  // the exponent always carries a sign
        int exponent = 0;
        std::from_chars(p, result.ptr, exponent);
        out.exponent = negativeExponent ? -exponent : exponent;
    }
    return out;
}

// The notation of the record file and the windows for `significant` digits:
// decimal from 1E-04 up to below 10^significant, exponent form otherwise.
std::string Notation(double value, int significant) {
    if (value == 0 || !std::isfinite(value)) return "0";
    Digits d = ScientificDigits(value, significant);
    d.dropTrailingZeros();
    const std::string_view digits(d.digits.data(), static_cast<std::size_t>(d.count));

    std::string text;
    if (d.negative) text.push_back('-');
    const int count = d.count;
    if (d.exponent >= -4 && d.exponent < significant) {
        if (d.exponent >= 0) {
            const int integerDigits = d.exponent + 1;
            for (int i = 0; i < integerDigits; ++i)
                text.push_back(i < count ? digits[static_cast<std::size_t>(i)] : '0');
            if (count > integerDigits) {
                text.push_back('.');
                text.append(digits.substr(static_cast<std::size_t>(integerDigits)));
            }
        } else {
            text.append("0.");
            text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            text.append(digits);
        }
        return text;
    }
    text.push_back(digits[0]);
    if (count > 1) {
        text.push_back('.');
        text.append(digits.substr(1));
    }
    text.push_back('E');
    text.push_back(d.exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(d.exponent);
    if (magnitude < 10) text.push_back('0');
    text.append(std::to_string(magnitude));
    return text;
}

// Checks the grammar of a number of the record file and returns its body
// without blanks and without a plus sign, ready for from_chars.
std::optional<std::string_view> NumberBody(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    std::size_t i = 0;
    const auto digitsFrom = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t mantissaDigits = digitsFrom();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += digitsFrom();
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digitsFrom() == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    return text;
}

template <typename T>
std::optional<T> ParseAs(std::string_view text) {
    const auto body = NumberBody(text);
    if (!body) return std::nullopt;
    T value{};
    const char* end = body->data() + body->size();
    const auto result = std::from_chars(body->data(), end, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

QString Trimmed(QStringView text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsBlankChar(text[first].unicode())) ++first;
    while (last > first && IsBlankChar(text[last - 1].unicode())) --last;
    return text.mid(first, last - first).toString();
}

QString TrimmedEnd(QStringView text) {
    qsizetype last = text.size();
    while (last > 0 && IsBlankChar(text[last - 1].unicode())) --last;
    return text.left(last).toString();
}

namespace {

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The usual short decimal ("12.34", " -0.5"): a sign, at most fifteen
// digits and a point, with the blanks anywhere, up to the first character
// that cannot continue it. Its digits as a whole number below 2^53 over an
// exact power of ten are a correctly rounded quotient, the same double the
// full conversion gives. Nothing for a text with an exponent or more
// digits.
std::optional<double> ShortDecimal(std::u16string_view text) {
    std::uint64_t mantissa = 0;
    int digits = 0, decimals = 0;
    bool sign = false, negative = false, point = false;
    for (const char16_t c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n') continue;
        if (IsDigit(c)) {
            if (++digits > 15) return std::nullopt;
            mantissa = mantissa * 10 + std::uint64_t(c - u'0');
            if (point) ++decimals;
            continue;
        }
        if ((c == u'-' || c == u'+') && !sign && digits == 0 && !point) {
            sign = true;
            negative = c == u'-';
            continue;
        }
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if ((c == u'E' || c == u'e' || c == u'D' || c == u'd') && digits > 0) return std::nullopt;
        break;
    }
    if (digits == 0) return 0.0;
    const double quotient = double(mantissa) / kPowersOfTen[decimals];
    return negative ? -quotient : quotient;
}

}  // namespace

double LeadingNumber(std::u16string_view text) {
    if (const auto value = ShortDecimal(text)) return *value;
    // Blanks, tabs and line feeds are passed over wherever they stand; the
    // first other character that cannot continue the number ends it.
    std::string number;
    bool sign = false, point = false, exponent = false, exponentSign = false;
    bool mantissaDigit = false, exponentDigit = false;
    for (const char16_t c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n') continue;
        if (IsDigit(c)) {
            number.push_back(static_cast<char>(c));
            (exponent ? exponentDigit : mantissaDigit) = true;
            continue;
        }
        if (c == u'-' || c == u'+') {
            if (!exponent && !sign && !mantissaDigit && !point) {
                sign = true;
                if (c == u'-') number.push_back('-');
                continue;
            }
            if (exponent && !exponentSign && !exponentDigit) {
                exponentSign = true;
                number.push_back(static_cast<char>(c));
                continue;
            }
            break;
        }
        if (c == u'.' && !point && !exponent) {
            point = true;
            number.push_back('.');
            continue;
        }
        if ((c == u'E' || c == u'e' || c == u'D' || c == u'd') && mantissaDigit && !exponent) {
            exponent = true;
            number.push_back('e');
            continue;
        }
        break;
    }
    if (!mantissaDigit) return 0;
    if (exponent && !exponentDigit) {
        // "1E" and "1E+" read as the mantissa alone.
        while (!number.empty() && (number.back() == 'e' || number.back() == '+' || number.back() == '-'))
            number.pop_back();
    }
    // The short decimals were read above: what is left has an exponent or
    // more digits.
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // A magnitude beyond the range of a double reads as 0, as does one
    // that underflows.
    if (result.ec != std::errc() || !std::isfinite(value)) return 0;
    return value;
}

QString FormatPicture(double value, std::string_view picture) {
    if (!std::isfinite(value)) return {};
    const std::size_t pointAt = picture.find('.');
    const bool hasPoint = pointAt != std::string_view::npos;
    int requiredIntegerDigits = 0;
    for (const char c : picture.substr(0, pointAt))
        if (c == '0') ++requiredIntegerDigits;
    int decimals = 0, requiredDecimals = 0;
    if (hasPoint) {
        for (const char c : picture.substr(pointAt + 1)) {
            if (c == '0' || c == '#') ++decimals;
            if (c == '0') requiredDecimals = decimals;
        }
    }

    // The value's decimal digits as a fifteen-digit real shows them, the
    // places beyond them being zeros; rounding to the picture's decimals is
    // done on these digits, an exact half going away from zero.
    Digits d;
    int pointPos = 0;  // places before the point of the first digit
    if (value != 0) {
        d = ScientificDigits(value, 15);
        pointPos = d.exponent + 1;
        const int keep = pointPos + decimals;
        if (keep < 0) {
            d.count = 0;
        } else if (keep < d.count) {
            const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
            d.count = keep;
            if (up) {
                int i = keep - 1;
                for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i)
                    d.digits[static_cast<std::size_t>(i)] = '0';
                if (i >= 0) {
                    ++d.digits[static_cast<std::size_t>(i)];
                } else {
                    // All nines: a 1 before the zeros, one place higher.
                    for (int j = keep; j > 0; --j) d.digits[static_cast<std::size_t>(j)] = '0';
                    d.digits[0] = '1';
                    ++d.count;
                    ++pointPos;
                }
            }
        }
    }
    // The digits laid out on the grid of the integer places and the
    // picture's decimals: place i of it holds digit i - integerDigits +
    // pointPos, a zero outside the digits.
    const int integerDigits = d.count > 0 ? std::max(pointPos, 0) : 0;
    const int shift = pointPos - integerDigits;
    const auto digitAt = [&](int i) {
        const int j = i + shift;
        return j >= 0 && j < d.count ? d.digits[static_cast<std::size_t>(j)] : '0';
    };
    int firstWhole = 0;  // the leading zeros of the integer part go
    while (firstWhole < integerDigits && digitAt(firstWhole) == '0') ++firstWhole;
    int fraction = decimals;  // the trailing zeros beyond the required decimals go
    while (fraction > requiredDecimals && digitAt(integerDigits + fraction - 1) == '0') --fraction;
    bool zero = firstWhole == integerDigits;
    for (int i = 0; zero && i < fraction; ++i) zero = digitAt(integerDigits + i) == '0';

    const int wholeDigits = integerDigits - firstWhole;
    const int padding = std::max(requiredIntegerDigits - wholeDigits, 0);
    // A value that rounds to zero is written without a sign.
    const bool sign = d.negative && !zero;
    QString text(qsizetype(sign) + padding + wholeDigits + (hasPoint ? 1 + fraction : 0), Qt::Uninitialized);
    QChar* out = text.data();
    if (sign) *out++ = u'-';
    for (int i = 0; i < padding; ++i) *out++ = u'0';
    for (int i = firstWhole; i < integerDigits; ++i) *out++ = QLatin1Char(digitAt(i));
    if (hasPoint) {
        *out++ = u'.';
        for (int i = 0; i < fraction; ++i) *out++ = QLatin1Char(digitAt(integerDigits + i));
    }
    return text;
}

namespace {
template <typename T>
std::optional<T> NearestWhole(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double whole = std::floor(value);
    const double rest = value - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    if (whole < static_cast<double>(std::numeric_limits<T>::min()) ||
        whole > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(whole);
}
}  // namespace

std::optional<std::int16_t> ToInt16(double value) {
    return NearestWhole<std::int16_t>(value);
}
std::optional<std::int32_t> ToInt32(double value) {
    return NearestWhole<std::int32_t>(value);
}

double ShishaG(double x) {
    return std::floor(x + 0.5);
}

std::string SingleNotation(float value) {
    return Notation(static_cast<double>(value), 7);
}

QString ShortestText(float value) {
    return QString::fromLatin1(SingleNotation(value));
}

QString ShortestText(double value) {
    return QString::fromLatin1(Notation(value, 15));
}

std::optional<double> ParseNumber(std::string_view text) {
    return ParseAs<double>(text);
}

std::optional<float> ParseSingle(std::string_view text) {
    return ParseAs<float>(text);
}

}  // namespace platform

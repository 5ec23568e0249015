// Number and text helpers shared by every window and record: fixed-width text
// fields, the leading number of a text, digit pictures and the number notations
// the record file and the windows use.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QString>
#include <QStringView>

namespace platform {

// A text field of N characters. Until something is stored it holds N NUL
// characters; storing left-aligns the text and pads it with blanks or cuts it.
// Widths count characters (UTF-16 code units; every CP932 character is one).
template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t width = N;

    FixedText() { chars_.fill(u'\0'); }

    void store(std::u16string_view text) {
        std::size_t i = 0;
        for (; i < N && i < text.size(); ++i) chars_[i] = text[i];
        for (; i < N; ++i) chars_[i] = u' ';
    }
    void store(const QString& text) {
        store(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                  static_cast<std::size_t>(text.size())));
    }

    // The N characters as stored, blanks and NULs included.
    std::u16string_view view() const { return {chars_.data(), N}; }
    QString toQString() const { return QString(reinterpret_cast<const QChar*>(chars_.data()), N); }
    // The leading number of the text (see LeadingNumber).
    double number() const;

    bool operator==(const FixedText&) const = default;

private:
    std::array<char16_t, N> chars_;
};

// The leading number of a text, 0 when there is none: blanks, tabs and line
// feeds are skipped wherever they stand; an optional sign, digits with an
// optional decimal point, and an optional exponent (E or D) are read.
double LeadingNumber(std::u16string_view text);
inline double LeadingNumber(const QString& text) {
    return LeadingNumber(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<std::size_t>(text.size())));
}

template <std::size_t N>
double FixedText<N>::number() const {
    return LeadingNumber(view());
}

// A blank of the record's texts: the blank (U+0020) a stored text is padded
// with, or a NUL of a field into which nothing was stored. Tabs, line ends
// and ideographic spaces are characters of the text, not blanks.
constexpr bool IsBlankChar(char16_t c) {
    return c == u' ' || c == u'\0';
}

// A text without its leading and trailing blanks; a field never stored
// reads as empty.
QString Trimmed(QStringView text);
template <std::size_t N>
QString Trimmed(const FixedText<N>& field) {
    return Trimmed(QStringView(field.view().data(), static_cast<qsizetype>(N)));
}
// The same without the trailing blanks only.
QString TrimmedEnd(QStringView text);
template <std::size_t N>
QString TrimmedEnd(const FixedText<N>& field) {
    return TrimmedEnd(QStringView(field.view().data(), static_cast<qsizetype>(N)));
}

// Formats a number with a digit picture such as "####0.00", "##0" or
// "###0.00000": as many decimals as the picture has after the point, at least
// as many integer digits as it has '0's before the point; an exact half of the
// last digit goes away from zero. Non-finite values give an empty text.
QString FormatPicture(double value, std::string_view picture);

// Whole-number conversion: the nearest whole number, an exact half to the even
// one. Empty when the result does not fit 16 bits or the value is not finite.
std::optional<std::int16_t> ToInt16(double value);
std::optional<std::int32_t> ToInt32(double value);

// Rounding half up: the largest whole number not greater than x + 0.5.
double ShishaG(double x);

// The record file's notation of a single-precision real: rounded to seven
// significant digits, trailing zeros and a trailing point dropped, exponent
// form ("1.234568E+07", "1E-05") from 1E+07 up and below 1E-04. Non-finite
// values are written as "0".
std::string SingleNotation(float value);

// The shortest decimal text of a number as the windows show it: seven
// significant digits for a single-precision value, fifteen for a double,
// in the same notation as SingleNotation.
QString ShortestText(float value);
QString ShortestText(double value);

// Reads a number in any notation the record file allows: optional blanks,
// optional sign, digits with optional point (".5", "0.5", "5."), optional
// exponent ("5E-01"). Empty when the text is not such a number.
std::optional<double> ParseNumber(std::string_view text);
// The same notation read straight into a single-precision real (rounded once,
// to the nearest); empty also when the value is beyond the range of a float.
std::optional<float> ParseSingle(std::string_view text);

}  // namespace platform

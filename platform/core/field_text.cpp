// The rule of numbers in fixed-width fields.
#include "platform/core/field_text.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/text.h"

namespace platform {

namespace {

// The characters before the decimal point.
qsizetype WholeLength(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? text.size() : point;
}

// The leading number as LeadingNumber reads it, but telling a text without
// a number (empty) and a magnitude beyond a double (infinite) from 0.
std::optional<double> LeadingValue(const QString& text) {
    static const QRegularExpression kBlanks(QStringLiteral("[ \\t\\n]"));
    static const QRegularExpression kNumber(
        QStringLiteral("^([+-]?)([0-9]*)\\.?([0-9]*)(?:[EeDd]([+-]?[0-9]+))?"));
    QString packed = text;
    packed.remove(kBlanks);
    const auto match = kNumber.match(packed);
    const QString whole = match.captured(2), decimals = match.captured(3);
    if (whole.isEmpty() && decimals.isEmpty()) return std::nullopt;
    std::string number = (whole.isEmpty() ? QStringLiteral("0") : whole).toStdString();
    if (!decimals.isEmpty()) number += '.' + decimals.toStdString();
    if (!match.captured(4).isEmpty()) number += 'e' + match.captured(4).toStdString();
    double value = 0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // Out of range one way or the other: the place of the first digit
        // that is not 0 tells an overflow from an underflow.
        const QString digits = whole + decimals;
        const qsizetype first = digits.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
        const long long place = (whole.size() - 1 - first) + match.captured(4).toLongLong();
        value = place > 0 ? HUGE_VAL : 0;
    }
    return match.captured(1) == QStringLiteral("-") ? -value : value;
}

}  // namespace

std::optional<QString> FieldText(double value, std::string_view picture, int width) {
    if (!std::isfinite(value)) return std::nullopt;
    QString text = FormatPicture(value, picture);
    if (text.size() <= width) return text;
    if (WholeLength(text) > width) return std::nullopt;
    // Fewer decimals: as many as the field holds after the whole part and
    // the point, none when only the whole part fits.
    const std::size_t point = picture.find('.');
    std::string shorter(picture.substr(0, point));
    const qsizetype decimals = width - WholeLength(text) - 1;
    if (decimals > 0) shorter += '.' + std::string(std::size_t(decimals), '0');
    text = FormatPicture(value, shorter);
    // Rounding can carry into a new whole digit (99999999.6).
    if (text.size() > width) return std::nullopt;
    return text;
}

std::optional<double> FieldNumber(const QString& text, int width) {
    const auto read = LeadingValue(text);
    if (!read) return 0.0;
    if (!std::isfinite(*read)) return std::nullopt;
    // Beyond an underflow the value is the one every reader takes.
    const double value = LeadingNumber(text);
    // The whole part as digits, with its sign.
    const double whole = std::trunc(value);
    const QString digits =
        whole == 0 && std::signbit(value) ? QStringLiteral("-0") : QString::number(whole, 'f', 0);
    if (digits.size() > width) return std::nullopt;
    return value;
}

bool StartsWithNumber(const QString& text) {
    return LeadingValue(text).has_value();
}

std::optional<QString> TypedFieldText(const QString& text, std::string_view picture, int width) {
    const auto value = FieldNumber(text, width);
    if (!value) return std::nullopt;
    return FieldText(*value, picture, width);
}

}  // namespace platform

// Numbers meeting the fixed-width text fields of the record: one rule for
// every window that writes a number into a field of 8 characters. A value
// whose whole part does not fit, or that is not a finite number, is refused;
// a value that fits is written so that the text shown is the text stored.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace platform {

// The width of the record's number fields.
inline constexpr int kNumberFieldWidth = 8;

// The text of a number for a field of `width` characters by a digit picture
// ("####0.00"): the picture's text when it fits; otherwise written with only
// the decimals the field can hold, the last one rounded, so that nothing is
// cut when the field stores it (123456.789 gives "123456.8"). Empty when the
// value is not finite or its whole part with its sign does not fit (from
// 100,000,000 up or -10,000,000 down for 8 characters).
std::optional<QString> FieldText(double value, std::string_view picture, int width = kNumberFieldWidth);

// The number a typed text gives a field of `width` characters: its leading
// number (see LeadingNumber). Empty when the text does not start with a
// number ("nan", "abc"), when the number is not finite ("1e309"), or when
// its whole part does not fit.
std::optional<double> FieldNumber(const QString& text, int width = kNumberFieldWidth);

}  // namespace platform

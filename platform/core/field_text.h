// Numbers meeting the fixed-width text fields of the record: one rule for
// every window that writes a number into a field of 8 characters. A value
// whose whole part does not fit, or that is not a finite number, is refused;
// a value that fits is written so that the text shown is the text stored.
#pragma once

#include <QString>
#include <limits>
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

// A width for a typed number that no field holds (an operand, a step, a
// coefficient): only a magnitude beyond a double refuses it.
inline constexpr int kAnyWidth = std::numeric_limits<int>::max();

// The number a typed or pasted text gives a field of `width` characters,
// the one reading of a typed number for every window: its leading number
// (see LeadingNumber), 0 when the text starts with no number ("abc", "nan",
// "inf"). Empty, that is refused, when the number's magnitude is beyond a
// double ("1e309", "-1e309", a run of 400 digits) or when its whole part
// with its sign does not fit the field.
std::optional<double> FieldNumber(const QString& text, int width = kNumberFieldWidth);

// The text starts with a number, blanks aside ("abc", "nan", "inf" and the
// empty text do not): for the editors that refuse a text without one.
bool StartsWithNumber(const QString& text);

// A typed or pasted text as its field stores it: the FieldText of its
// FieldNumber; empty when either refuses it.
std::optional<QString> TypedFieldText(const QString& text, std::string_view picture,
                                      int width = kNumberFieldWidth);

}  // namespace platform

// Text forms of the load-stage table: the shortest text of a number as the
// plan writes it into its fields, the signed form of moved times, the
// emptiness of a field and the names of the point kinds.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "platform/core/text.h"

namespace loadplan {

// The shortest general form of a real: up to fifteen significant digits,
// "." as decimal sign, a leading "-" for negatives, no leading blank and
// never an exponent (5 gives "5", 0.5 gives "0.5"). Values that are not
// finite give "0".
QString NumberText(double value);

// A real held in single precision; values beyond its range become an
// infinity of their sign instead of an undefined conversion.
float ToSingle(double value);

// A blank followed by NumberText for 0 and above, NumberText alone for
// negatives (10 gives " 10", -2.5 gives "-2.5").
QString SignedText(double value);

// The field text of a number: the text cut to the field's width, or "0"
// (" 0" for the signed form) when the cut text would not read as a number
// other than 0, as for residues such as 4.768371E-07 that no field of 8
// characters can show.
QString FieldNumberText(double value, qsizetype width);
QString FieldSignedText(double value, qsizetype width);

// Whether a number typed or written as `text` reads as the same number once
// cut after `width` characters: the cut may drop decimals, never a digit of
// the whole part or any of an exponent ("123456789" and "1.2345E-05" do not
// fit 8 characters, "12.3456789" does).
bool CutKeepsValue(const QString& text, qsizetype width);

// The field receives the field text of the number; a number whose whole
// part does not fit leaves the field as it is and gives false.
template <std::size_t N>
bool StoreNumber(platform::FixedText<N>& field, double value) {
    if (!CutKeepsValue(NumberText(value), static_cast<qsizetype>(N))) return false;
    field.store(FieldNumberText(value, static_cast<qsizetype>(N)));
    return true;
}
template <std::size_t N>
bool StoreSigned(platform::FixedText<N>& field, double value) {
    if (!CutKeepsValue(SignedText(value), static_cast<qsizetype>(N))) return false;
    field.store(FieldSignedText(value, static_cast<qsizetype>(N)));
    return true;
}

// Whether the field holds nothing but blanks (or was never stored).
bool IsBlankText(std::u16string_view text);
template <std::size_t N>
bool IsBlank(const platform::FixedText<N>& field) {
    return IsBlankText(field.view());
}

// The kind codes of the measurement points.
namespace kind {
inline constexpr char16_t kVirginStart[] = u"SJS";
inline constexpr char16_t kVirginMiddle[] = u"SJM";
inline constexpr char16_t kVirginEnd[] = u"SJE";
inline constexpr char16_t kReloading[] = u"UPP";
inline constexpr char16_t kUnloading[] = u"DWP";
inline constexpr char16_t kInitialStart[] = u"XWS";
inline constexpr char16_t kInitialMiddle[] = u"XWM";
inline constexpr char16_t kInitialEnd[] = u"XWE";
}  // namespace kind

// The name shown for a kind code (trimmed, compared exactly); none for
// other texts.
std::optional<QString> KindName(QStringView code);

}  // namespace loadplan

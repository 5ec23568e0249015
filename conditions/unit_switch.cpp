// Conversion of the modulus and the loads between the unit systems. The way
// to gravity units multiplies by the reciprocal of the factor, the way back
// by the factor.
#include "conditions/unit_switch.h"

#include "platform/core/field_text.h"
#include "platform/core/text.h"

namespace conditions {

std::optional<QString> ConvertModulus(const QString& text, bool toGravity) {
    const double value = platform::LeadingNumber(text);
    return toGravity ? platform::FieldText(value * (1 / kModulusFactor), "##0.000")
                     : platform::FieldText(value * kModulusFactor, "####0");
}

std::optional<QString> ConvertLoad(const QString& text, bool toGravity) {
    const double value = platform::LeadingNumber(text);
    return toGravity ? platform::FieldText(value * (1 / kLoadFactor), "###0.0")
                     : platform::FieldText(value * kLoadFactor, "####0");
}

UnitCaptions CaptionsFor(bool gravity) {
    if (gravity) return {QStringLiteral("   kgf/c㎡"), true, QStringLiteral("tf")};
    return {QStringLiteral("kN/m㎡"), false, QStringLiteral("kN")};
}

}  // namespace conditions

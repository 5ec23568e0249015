// Conversion of the modulus and the loads between the unit systems. The way
// to gravity units multiplies by the reciprocal of the factor, the way back
// by the factor.
#include "conditions/unit_switch.h"

#include "platform/core/field_text.h"

namespace conditions {

// Reads the typed number, scales it and writes it back as field text; ConvertedText picks this
// conversion for the modulus and ConvertLoad for the loads. Rounding is part of the result: 200
// becomes 2.039 in gravity units, and 2.039 × 98.0665 = 199.96 comes back as 200.
std::optional<QString> ConvertModulus(const QString& text, bool toGravity) {
    const auto value = platform::FieldNumber(text, platform::kAnyWidth);
    if (!value) return std::nullopt;
    return toGravity ? platform::FieldText(*value * (1 / kModulusFactor), "##0.000")
                     : platform::FieldText(*value * kModulusFactor, "####0");
}

// One decimal in tf is just enough for whole kN to survive a round trip: the rounding error is at
// most 0.05 × 9.80665 = 0.49 kN. 500 kN gives 51.0 tf, then 500.1, shown as 500.
std::optional<QString> ConvertLoad(const QString& text, bool toGravity) {
    const auto value = platform::FieldNumber(text, platform::kAnyWidth);
    if (!value) return std::nullopt;
    return toGravity ? platform::FieldText(*value * (1 / kLoadFactor), "###0.0")
                     : platform::FieldText(*value * kLoadFactor, "####0");
}

// Every box but Text10 is converted as a load, so a box of another quantity needs its own branch
// here.
std::optional<QString> ConvertedText(Box box, const QString& text, bool toGravity) {
    return box == Box::Text10 ? ConvertModulus(text, toGravity) : ConvertLoad(text, toGravity);
}

QString UnitSwitchMessage(Box box, bool toGravity) {
    QString name;
    switch (box) {
        case Box::Text10:
            name = QStringLiteral("弾性係数");
            break;
        case Box::Text14:
            name = QStringLiteral("初期試験荷重");
            break;
        case Box::Text15:
            name = QStringLiteral("最大試験荷重");
            break;
        case Box::Text16:
            name = QStringLiteral("設計アンカー力");
            break;
        default:
            name = QStringLiteral("定着時緊張力");
            break;
    }
    const QString unit = toGravity ? QStringLiteral("重力単位") : QStringLiteral("S I 単位");
    return name + QStringLiteral("の値は、") + unit +
           QStringLiteral("に換算すると8桁に収まりません。値を直してから単位を切り替えて下さい。");
}

// The members are filled by position; swapping the two QString members of UnitCaptions would still
// compile but exchange the captions.
UnitCaptions CaptionsFor(bool gravity) {
    if (gravity) return {QStringLiteral("   kgf/c㎡"), true, QStringLiteral("tf")};
    return {QStringLiteral("kN/m㎡"), false, QStringLiteral("kN")};
}

}  // namespace conditions

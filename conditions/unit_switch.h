// The switch of the conditions between SI units (kN, kN/mm²) and gravity
// units (tf, 10⁶ kgf/cm²): the conversion of the elastic modulus and the four
// loads, and the unit captions.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "conditions/condition_boxes.h"

namespace conditions {

// 1 tf = 9.80665 kN; 1 kN/mm² = (1 ÷ 98.0665) × 10⁶ kgf/cm².
constexpr double kLoadFactor = 9.80665;
constexpr double kModulusFactor = 98.0665;

// The texts of the converted boxes, from the texts they held when the switch
// began (the typed number of each, see platform::FieldNumber; an empty text
// converts as 0). To
// gravity units the modulus keeps three decimals and the loads one; to SI
// units both become whole numbers. Each is written as the 8-character field
// of the record holds it (see platform::FieldText); nothing when the field
// cannot hold the converted number, or when the text is beyond a double.
std::optional<QString> ConvertModulus(const QString& text, bool toGravity);
std::optional<QString> ConvertLoad(const QString& text, bool toGravity);

// The boxes the switch converts, in the order it writes them, and the
// conversion of one of them.
inline constexpr std::array kConvertedBoxes{Box::Text10, Box::Text14, Box::Text15, Box::Text16, Box::Text17};
std::optional<QString> ConvertedText(Box box, const QString& text, bool toGravity);

// The message of a switch refused because the box's value has no place in
// its field in the other unit (title "要求", exclamation, OK).
QString UnitSwitchMessage(Box box, bool toGravity);

// The unit captions of one system.
struct UnitCaptions {
    QString modulus;  // Label6(9): "kN/m㎡" or "   kgf/c㎡"
    bool showFactor;  // Label4(0) "10" and Label4(1) "6"
    QString load;     // Label6(12) to Label6(15), Label6(20), Label6(21)
};
UnitCaptions CaptionsFor(bool gravity);

}  // namespace conditions

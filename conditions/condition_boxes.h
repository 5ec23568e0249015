// The 23 boxes of the conditions window in their entry order (one ring for
// Enter, Up and Down), with what each does when it is left and when its text
// changes, and the checks of the project-name lines and the gauge counts.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace conditions {

enum class Box {
    Text20,   // head-gauge count
    Text21,   // reaction-gauge count
    Text1_0,  // project name, line 1
    Text1_1,  // project name, line 2
    Text2,    // hole number
    Text3_0,  // year
    Text3_1,  // month
    Text3_2,  // day
    Text4,    // anchor diameter
    Text5,    // free length
    Text6,    // bond length
    Text23,   // anchor body length
    Text7,    // total length
    Text8,    // jack extra length
    Text9,    // angle
    Text10,   // elastic modulus
    Text11,   // tendon area
    Text12,   // tendon count
    Text13,   // tendon type
    Text14,   // initial test load
    Text15,   // maximum test load
    Text16,   // design anchor force
    Text17,   // lock-off tension
};
constexpr int kBoxCount = 23;

constexpr int IndexOf(Box box) {
    return static_cast<int>(box);
}
constexpr Box BoxAt(int index) {
    return static_cast<Box>(index);
}

// The control name ("Text1(0)", "Text23", ...).
QString ControlName(Box box);

// Enter and Down move to the next box of the ring, Up to the previous one.
Box NextBox(Box box);
Box PreviousBox(Box box);

// What leaving a box and changing its text run.
enum class Check { None, ProjectName, GaugeCount };
struct BoxRule {
    Check check = Check::None;
    // The picture the box is rewritten in when it is left; empty: none.
    std::string_view picture;
    // Leaving: recompute (Nobikeisan), redraw (MemoriSen), adopt the
    // proposed scale (ScaleNos), in this order.
    bool leaveRecompute = false;
    bool leaveRedraw = false;
    bool leaveAdoptScale = false;
    // Change: recompute and adopt the scale (the seven values of δet), or
    // redraw alone (the two test loads).
    bool changeRecompute = false;
    bool changeRedraw = false;
};
const BoxRule& RuleOf(Box box);

// The picture of a box when it is left; the elastic modulus takes three
// decimals in gravity units. Empty for boxes that keep their text.
std::string_view LeavingPicture(Box box, bool gravityUnits);

// A number box rewritten in its picture for a field of `width` characters
// (see platform::TypedFieldText: as many decimals as the field holds);
// nothing when the field refuses the typed number (its whole part too wide,
// or beyond a double).
std::optional<QString> Reformatted(const QString& text, std::string_view picture, int width);

// The longest project-name line; full- and half-width characters count one
// each.
constexpr int kProjectNameLimit = 26;
bool ProjectNameTooLong(const QString& text);

// Gauge-count check: the rewritten count ("##0"), or nothing when the count
// exceeds 4, is negative or is beyond a double.
constexpr int kMaxGauges = 4;
std::optional<QString> CheckedGaugeCount(const QString& text);

// The messages of the refusals (title "要求", exclamation, OK).
QString ProjectNameMessage(bool onEnter);
QString GaugeCountMessage(Box box);
QString RefusalTitle();

}  // namespace conditions

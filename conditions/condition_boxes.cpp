// The entry ring, the leaving and change rules and the checks of the
// conditions boxes.
#include "conditions/condition_boxes.h"

#include <QList>

#include "platform/core/field_text.h"
#include "platform/core/text.h"

namespace conditions {

namespace {

// Answers what the conditions window needs to know about a box from two constant tables, the
// control names and the rules, both indexed by the position of the box in the enum. Nothing here
// touches a control or keeps state: the rules only say what is to be run, and the checks return a
// verdict whose message comes from a separate function. A box added or moved in the enum must be
// added or moved in both tables and counted in kBoxCount.
constexpr std::array<std::u16string_view, kBoxCount> kNames = {
    u"Text20", u"Text21", u"Text1(0)", u"Text1(1)", u"Text2",  u"Text3(0)", u"Text3(1)", u"Text3(2)",
    u"Text4",  u"Text5",  u"Text6",    u"Text23",   u"Text7",  u"Text8",    u"Text9",    u"Text10",
    u"Text11", u"Text12", u"Text13",   u"Text14",   u"Text15", u"Text16",   u"Text17",
};

// Leaving: picture; recompute, redraw, adopt. Change: recompute + adopt, or
// redraw.
constexpr BoxRule kPlain{};
// The picture is kept as a view, so it must be a string literal or something else that lives as
// long as the table.
constexpr BoxRule Checked(Check check, std::string_view picture) {
    BoxRule rule;
    rule.check = check;
    rule.picture = picture;
    return rule;
}
constexpr BoxRule Formatted(std::string_view picture) {
    return Checked(Check::None, picture);
}
// The scale is not adopted on leaving, because the recompute on each change already goes with
// adopting it.
constexpr BoxRule Elongation(std::string_view picture) {
    BoxRule rule = Formatted(picture);
    rule.leaveRecompute = rule.leaveRedraw = true;
    rule.changeRecompute = true;
    return rule;
}
// The reverse of Elongation: typing only redraws, and the recompute and the new scale wait until
// the box is left.
constexpr BoxRule TestLoad() {
    BoxRule rule = Formatted("####0.0");
    rule.leaveRecompute = rule.leaveRedraw = rule.leaveAdoptScale = true;
    rule.changeRedraw = true;
    return rule;
}
constexpr BoxRule kGauge = Checked(Check::GaugeCount, "##0");
// The empty picture leaves a project name as typed.
constexpr BoxRule kName = Checked(Check::ProjectName, {});

// In enum order. A row too few would still compile and leave the last box with a plain rule.
constexpr std::array<BoxRule, kBoxCount> kRules = {
    kGauge,                   // Text20
    kGauge,                   // Text21
    kName,                    // Text1(0)
    kName,                    // Text1(1)
    kPlain,                   // Text2
    kPlain,                   // Text3(0)
    kPlain,                   // Text3(1)
    kPlain,                   // Text3(2)
    Formatted("###0.0"),      // Text4
    Elongation("###0.00"),    // Text5
    Elongation("###0.00"),    // Text6
    Elongation("###0.00"),    // Text23
    Formatted("###0.00"),     // Text7
    Elongation("###0.00"),    // Text8
    Formatted("##0.0"),       // Text9
    Elongation("####0.0"),    // Text10 (SI units)
    Elongation("#####0.00"),  // Text11
    Elongation("##0"),        // Text12
    kPlain,                   // Text13
    TestLoad(),               // Text14
    TestLoad(),               // Text15
    Formatted("####0.0"),     // Text16
    Formatted("####0.0"),     // Text17
};

}  // namespace

QString ControlName(Box box) {
    const std::u16string_view name = kNames[static_cast<std::size_t>(IndexOf(box))];
    return QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
}

// The last box, Text17 at 22, leads back to Text20 at 0.
Box NextBox(Box box) {
    return BoxAt((IndexOf(box) + 1) % kBoxCount);
}

Box PreviousBox(Box box) {
    // Adding 22 instead of subtracting 1 keeps the index from going negative: from 0 it gives 22,
    // where -1 % 23 would stay -1 in C++.
    return BoxAt((IndexOf(box) + kBoxCount - 1) % kBoxCount);
}

const BoxRule& RuleOf(Box box) {
    return kRules[static_cast<std::size_t>(IndexOf(box))];
}

// Use this and not RuleOf(box).picture when a box is left, since the table holds only the SI
// picture of Text10.
std::string_view LeavingPicture(Box box, bool gravityUnits) {
    if (box == Box::Text10 && gravityUnits) return "###0.000";
    return RuleOf(box).picture;
}

std::optional<QString> Reformatted(const QString& text, std::string_view picture, int width) {
    return platform::TypedFieldText(text, picture, width);
}

bool ProjectNameTooLong(const QString& text) {
    // Counted in code points, so a character stored as a surrogate pair counts once, where
    // QString::size() would count two. 26 are accepted, 27 are not.
    return text.toUcs4().size() > kProjectNameLimit;
}

std::optional<QString> CheckedGaugeCount(const QString& text) {
    // Empty when the text gives no number. The limits are tested before the number is put in its
    // picture, so 4.2 is refused and not cut to 4.
    const auto count = platform::FieldNumber(text, platform::kAnyWidth);
    // The record holds 0 to 4 gauges of each kind; a negative count, and
    // one beyond a double, are refused as well.
    if (!count || *count > kMaxGauges || *count < 0) return std::nullopt;
    return platform::FormatPicture(*count, "##0");
}

QString ProjectNameMessage(bool onEnter) {
    return onEnter ? QStringLiteral("文字数は、一行あたり全角でも半角でも26文字以内にして下さい。")
                   : QStringLiteral("文字数は、全角でも半角でも26文字以内にして下さい。");
}

QString GaugeCountMessage(Box box) {
    // Any box other than Text20 gets the reaction-gauge text, so call it for the two count boxes
    // only.
    return box == Box::Text20 ? QStringLiteral("頭部変位計本数は、4本以内にして下さい。")
                              : QStringLiteral("反力変位計本数は、4本以内にして下さい。");
}

QString RefusalTitle() {
    return QStringLiteral("要求");
}

}  // namespace conditions

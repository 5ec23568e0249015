// The conditions store and the texts of the window fill.
#include "conditions/conditions_record.h"

#include <type_traits>

#include "platform/core/text.h"

namespace conditions {

namespace {

// Calls f with the text field of a box (the gauge counts have none).
template <class Conditions, class F>
void WithField(Conditions& c, Box box, F&& f) {
    // The one place that ties a box to its record field; storing, filling, measuring and checking
    // all go through it. It takes a constant or a writable record, and f must be generic because
    // the field types may differ. For the gauge counts f is not called, so a caller's preset
    // result stands.
    switch (box) {
        case Box::Text20:
        case Box::Text21:
            return;
        case Box::Text1_0:
            return f(c.ProjectName1);
        case Box::Text1_1:
            return f(c.ProjectName2);
        case Box::Text2:
            return f(c.AnchorHoleNo);
        case Box::Text3_0:
            return f(c.TestYear);
        case Box::Text3_1:
            return f(c.TestMonth);
        case Box::Text3_2:
            return f(c.TestDay);
        case Box::Text4:
            return f(c.AnchorDiameter);
        case Box::Text5:
            return f(c.TendonFreeLength);
        case Box::Text6:
            return f(c.TendonBondLength);
        case Box::Text23:
            return f(c.AnchorBodyLength);
        case Box::Text7:
            return f(c.AnchorTotalLength);
        case Box::Text8:
            return f(c.JackExtraLength);
        case Box::Text9:
            return f(c.AnchorAngle);
        case Box::Text10:
            return f(c.ElasticModulus);
        case Box::Text11:
            return f(c.TendonArea);
        case Box::Text12:
            return f(c.TendonCount);
        case Box::Text13:
            return f(c.TendonType);
        case Box::Text14:
            return f(c.InitialTestLoad);
        case Box::Text15:
            return f(c.MaxTestLoad);
        case Box::Text16:
            return f(c.DesignAnchorForce);
        case Box::Text17:
            return f(c.LockOffTension);
    }
}

bool IsDateBox(Box box) {
    return box == Box::Text3_0 || box == Box::Text3_1 || box == Box::Text3_2;
}

// A text that gives no 16-bit number becomes 0, so the record cannot tell it from a typed 0.
std::int16_t GaugeCount(const QString& text) {
    return platform::ToInt16(platform::LeadingNumber(text)).value_or(0);
}

// Turns a stored switch into a choice for the window; a value such as 2 gives nothing rather than
// being forced to one side.
std::optional<int> Switch(std::int16_t value) {
    if (value == 0 || value == 1) return value;
    return std::nullopt;
}

}  // namespace

QString InitialTestKind() {
    return QStringLiteral("品質保証試験（多サイクル確認試験）");
}
// Differs from the initial kind on purpose of the fill: a blank kind is shown as this text, and
// once that is stored, HoldsAnyCondition finds a kind other than the initial one and returns true.
QString FilledTestKind() {
    return QStringLiteral("基本調査試験（引抜き試験）");
}
QString InitialAngleKind() {
    return QStringLiteral("アンカー傾角");
}

// Changes the given record in place, so a switch without a value keeps what the record held
// before.
void StoreConditions(const ConditionTexts& texts, record::TestConditions& c) {
    c.HeadGaugeCount = GaugeCount(texts.boxes[IndexOf(Box::Text20)]);
    c.ReactionGaugeCount = GaugeCount(texts.boxes[IndexOf(Box::Text21)]);
    // Also passes over the two gauge counts, which WithField skips; they were stored as numbers
    // above.
    for (int i = 0; i < kBoxCount; ++i) {
        WithField(c, BoxAt(i), [&](auto& field) { field.store(texts.boxes[i]); });
    }
    c.TestKind.store(texts.testKind);
    if (texts.unitSystem) c.UnitSystem = static_cast<std::int16_t>(*texts.unitSystem);
    if (texts.upperLimitType) c.UpperLimitType = static_cast<std::int16_t>(*texts.upperLimitType);
    if (texts.noLimitCurves) c.NoLimitCurves = static_cast<std::int16_t>(*texts.noLimitCurves);
    if (texts.noTrTsPoints) c.NoTrTsPoints = static_cast<std::int16_t>(*texts.noTrTsPoints);
    c.AngleKind.store(texts.angleKind);
}

int FieldWidth(Box box) {
    // The empty record only gives WithField something to refer to. The width comes from the
    // field's type, so the contents play no part.
    static const record::TestConditions kNone;
    int width = 0;
    WithField(kNone, box, [&](const auto& field) { width = int(std::decay_t<decltype(field)>::width); });
    return width;
}

ConditionTexts FilledTexts(const record::TestConditions& c) {
    ConditionTexts texts;
    texts.boxes[IndexOf(Box::Text20)] = QString::number(c.HeadGaugeCount);
    texts.boxes[IndexOf(Box::Text21)] = QString::number(c.ReactionGaugeCount);
    for (int i = 0; i < kBoxCount; ++i) {
        const Box box = BoxAt(i);
        WithField(c, box, [&](const auto& field) {
            // A date keeps its leading blanks: " 5 " is shown as " 5", while another box would
            // show "5".
            texts.boxes[i] = IsDateBox(box) ? platform::TrimmedEnd(field) : platform::Trimmed(field);
        });
    }
    const QString kind = platform::Trimmed(c.TestKind);
    texts.testKind = kind.isEmpty() ? FilledTestKind() : kind;
    const QString angle = platform::Trimmed(c.AngleKind);
    texts.angleKind = angle.isEmpty() ? InitialAngleKind() : angle;
    texts.unitSystem = Switch(c.UnitSystem);
    texts.upperLimitType = Switch(c.UpperLimitType);
    texts.noLimitCurves = Switch(c.NoLimitCurves);
    texts.noTrTsPoints = Switch(c.NoTrTsPoints);
    return texts;
}

// A record with nothing but a date gives false, because the date boxes are skipped.
bool HoldsAnyCondition(const record::TestConditions& c) {
    if (c.HeadGaugeCount != 0 || c.ReactionGaugeCount != 0) return true;
    bool typed = false;
    for (int i = 0; i < kBoxCount; ++i) {
        const Box box = BoxAt(i);
        if (IsDateBox(box)) continue;
        // The lambda cannot leave the loop, so the finding is gathered in typed and tested
        // afterwards; once true it stays true.
        WithField(c, box, [&](const auto& field) { typed = typed || !platform::Trimmed(field).isEmpty(); });
    }
    if (typed) return true;
    const QString kind = platform::Trimmed(c.TestKind);
    // A blank kind and the initial kind both count as untouched, so a new record and one stored
    // from an unchanged window are treated alike.
    if (!kind.isEmpty() && kind != InitialTestKind()) return true;
    const QString angle = platform::Trimmed(c.AngleKind);
    if (!angle.isEmpty() && angle != InitialAngleKind()) return true;
    // The TR and TS switch is left out: the window opens with it ticked,
    // while a record never stored holds 0 there.
    return c.UnitSystem != 0 || c.UpperLimitType != 0 || c.NoLimitCurves != 0;
}

}  // namespace conditions

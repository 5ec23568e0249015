// Between the conditions window's texts and TestConditions: the store that
// copies the window into the record and the texts the window fill shows.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "conditions/condition_boxes.h"
#include "record/test_record.h"

namespace conditions {

// The window's state as the store reads it and the fill writes it.
struct ConditionTexts {
    std::array<QString, kBoxCount> boxes;  // by Box
    QString testKind;                      // Text22
    QString angleKind;                     // Combo2
    // The selected option or the tick; nothing when a control is in neither
    // state (the field is then left as it was, or the control unchanged).
    std::optional<int> unitSystem;      // 0 Option3(0), 1 Option3(1)
    std::optional<int> upperLimitType;  // 0 Option1(0), 1 Option1(1)
    std::optional<int> noLimitCurves;   // Check1(0)
    std::optional<int> noTrTsPoints;    // Check1(2)
};

// The initial texts of the combos.
QString InitialTestKind();   // "品質保証試験（多サイクル確認試験）"
QString FilledTestKind();    // "基本調査試験（引抜き試験）": the fill's text for a blank kind
QString InitialAngleKind();  // "アンカー傾角"

// The conditions store: the gauge counts rounded to whole numbers (0 when
// the text does not begin with a number), every text field as typed, padded
// or cut to its width, the switches, the angle kind.
void StoreConditions(const ConditionTexts& texts, record::TestConditions& conditions);

// The texts the fill shows: gauge counts as plain numbers, the boxes with
// their blanks removed at both ends (the date boxes: at the end only), the
// combos' texts (the initial ones for blank fields), the switches as stored
// (values other than 0 and 1 give nothing).
ConditionTexts FilledTexts(const record::TestConditions& conditions);

// The width of the record field a box is stored into; 0 for the gauge
// counts, which have none.
int FieldWidth(Box box);

// Whether the record holds any condition: a gauge count, a typed text other
// than the date, a test or angle kind other than the window's initial ones,
// or a switch other than its initial state. A record without any opens the
// window in its initial state (the date aside).
bool HoldsAnyCondition(const record::TestConditions& conditions);

}  // namespace conditions

// The axis captions of the graph sheets, one table for every sheet: the
// horizontal captions in one text, the upright ones as the items printed
// one under another.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "record/test_record.h"

namespace printing {

// "荷重(kN)": the load with the plan's unit.
QString LoadCaption(const record::TestRecord& record);
// " 荷", " 重", "(kN)".
QStringList LoadCaptionItems(const record::TestRecord& record);
// " 変", " 位", " 量", "(㎜)".
const std::array<QString, 4>& DisplacementCaption();
QStringList DisplacementCaptionItems();
// " 変", " 位", "(㎜)": the log–log sheet's.
QStringList ShortDisplacementCaptionItems();
// " 沈", " 下", " 量", "(㎜)": the reaction sheet's settlement.
QStringList SettlementCaptionItems();
// "経過時間(分)".
QString ElapsedTimeCaption();
// "保持時間(分後)": the creep sheet's.
QString HoldingTimeCaption();

}  // namespace printing

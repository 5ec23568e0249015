// The captions of the graph sheets.
#include "printing/sheet_captions.h"

namespace printing {

namespace {

// Builds the axis captions in two shapes: one text for a horizontal axis, and short pieces for an
// upright one. Only the load captions depend on the record, and both take the plan's unit from
// this helper, so they cannot disagree; the unit kN gives "(kN)".
QString LoadUnitInBrackets(const record::TestRecord& record) {
    return QStringLiteral("(") + record::LoadUnit(record.plan) + QStringLiteral(")");
}

}  // namespace

QString LoadCaption(const record::TestRecord& record) {
    return QStringLiteral("荷重") + LoadUnitInBrackets(record);
}

QStringList LoadCaptionItems(const record::TestRecord& record) {
    return {QStringLiteral(" 荷"), QStringLiteral(" 重"), LoadUnitInBrackets(record)};
}

const std::array<QString, 4>& DisplacementCaption() {
    // Built on the first call and shared from then on, so the returned reference stays valid for
    // callers that index it.
    static const std::array<QString, 4> pieces{QStringLiteral(" 変"), QStringLiteral(" 位"),
                                               QStringLiteral(" 量"), QStringLiteral("(㎜)")};
    return pieces;
}

QStringList DisplacementCaptionItems() {
    const auto& pieces = DisplacementCaption();
    return {pieces.begin(), pieces.end()};
}

QStringList ShortDisplacementCaptionItems() {
    return {QStringLiteral(" 変"), QStringLiteral(" 位"), QStringLiteral("(㎜)")};
}

QStringList SettlementCaptionItems() {
    return {QStringLiteral(" 沈"), QStringLiteral(" 下"), QStringLiteral(" 量"), QStringLiteral("(㎜)")};
}

QString ElapsedTimeCaption() {
    return QStringLiteral("経過時間(分)");
}

QString HoldingTimeCaption() {
    return QStringLiteral("保持時間(分後)");
}

}  // namespace printing

// The theoretical elastic displacement δet of the tendon, its upper and lower
// control limits δet″ and δet′, the TR and TS loads, their captions and the
// scale proposed for the preview graph, from the values the conditions
// window's boxes show.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "record/test_record.h"

namespace conditions {

// The numbers read from the boxes (the leading number of each text).
struct ElongationInputs {
    double initialLoad = 0;  // To, Text14
    double maxLoad = 0;      // Tt, Text15
    double freeLength = 0;   // lsf, Text5
    double bondLength = 0;   // lsb, Text6
    double bodyLength = 0;   // la, Text23
    double jackLength = 0;   // lj, Text8
    double modulus = 0;      // E, Text10
    double tendonArea = 0;   // As, Text11
    double tendonCount = 0;  // n, Text12
    bool siUnits = true;     // Option3(0) selected
    bool factorRule = true;  // Option1(0) selected: δet″ = δet × 1.1
};

// The captions of the result labels Label3(0) to Label3(4): δet, δet″, δet′,
// TR and TS ("-----" when there is no TS point).
using ResultCaptions = std::array<QString, 5>;

// The scale texts of the preview: X (load) maximum and interval, Y
// (displacement) maximum and interval; Label14(0), Label14(1), Label15(0),
// Label15(1).
struct ScaleTexts {
    QString xMax = QStringLiteral("30");
    QString xInterval = QStringLiteral("3");
    QString yMax = QStringLiteral("30");
    QString yInterval = QStringLiteral("3");
    bool operator==(const ScaleTexts&) const = default;
};

struct ElongationResult {
    ResultCaptions captions;
    ScaleTexts scale;
};

// Nobikeisan (elongation calculation): updates `values` and returns the new
// captions and scale proposal; nothing when the guard (Tt − To) × (lsf + lj)
// > 0 is not met, in which case `values` is left as it was. A step that
// cannot be completed (a zero divisor, a result beyond single precision)
// keeps the field's previous value.
std::optional<ElongationResult> Nobikeisan(const ElongationInputs& in, record::TheoreticalValues& values);

// Whether the test has a TS point: Tt, rounded to single precision, above
// the stored TS load (that is, To below a quarter of Tt).
bool HasTsPoint(double maxLoad, float loadTS);

// The scale proposal alone: X from Tt, Y from δet″ as shown.
QString ProposedLoadMax(double maxLoad, QString* interval);
QString ProposedDisplacementMax(double shownUpperLimit, QString* interval);

}  // namespace conditions

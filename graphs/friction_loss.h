// The straight part of the elastic curve and what follows from it: the load
// at which it meets zero elastic displacement, the friction loss and the
// tendon free length computed from the test results, with the forms in which
// the elastic-plastic graphs and the friction-loss window print their
// numbers. Every reader of the analysis results uses these rules.
#pragma once

#include <QString>
#include <optional>

#include "record/test_record.h"

namespace graphs {

// P1, S1 (start) and P2, S2 (end) of the straight part, single precision.
struct StraightPart {
    float startLoad = 0;
    float startDisplacement = 0;
    float endLoad = 0;
    float endDisplacement = 0;
};

StraightPart StraightPartOf(const record::AnalysisResults& results);

// A straight part is shown, printed and followed by its friction loss only
// while its end load is not 0.
bool StraightPartSet(const record::AnalysisResults& results);

// P0 = P1 − S1 × ((P2 − P1) / (S2 − S1)), in extended precision and stored as
// a single; empty when S2 − S1 is 0 in single precision (the stored intercept
// stands) or the result is not a finite single.
std::optional<float> LoadAxisIntercept(const StraightPart& part);

// The four-quadrant graph's form of the same line: P1 − S1 / ((S2 − S1) /
// (P2 − P1)); empty unless S2 − S1 and P2 − P1 are both not 0.
std::optional<float> QuadrantLoadAxisIntercept(const StraightPart& part);

// The tendon free length in m from the straight part, the elastic modulus,
// the tendon area and count: only when P2 − P1 is greater than 0 and the unit
// system is 0 (SI: ΔS × E × A / ΔP / 1000 × n) or 1 (gravity units:
// ΔS × (E × 100) × A / (ΔP × 1000) / 10 × n).
std::optional<double> FreeLength(const StraightPart& part, const record::TestConditions& conditions);

// Rv = P0 − the load of the first load level.
double FrictionLossValue(float intercept, const record::LoadPlanInput& plan);

// A single's shortest text (ShortestText) in the form the surface prints a
// number: a blank for a plus sign and no zero before the point of a value
// below 1 (0.5f → " .5", -0.5f → "-.5").
QString SignedSingleText(float value);

// A number formatted with a digit picture and read back as the surface
// prints a number: 12.30 gives " 12.3", 0.85 gives " .85".
QString PictureThenSigned(double value, std::string_view picture);

}  // namespace graphs

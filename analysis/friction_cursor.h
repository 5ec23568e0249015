// The friction-loss window's cursor along the elastic curve: the displacement
// at a load interpolated on the curve record, the steps of the start and end
// cursors with their wrap, the window's own form of the intercept and the
// texts its result labels show.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "graphs/friction_loss.h"
#include "record/test_record.h"

namespace analysis {

// The run state of the cursor (not saved): the load it stands at, the size of
// one step and the displacement last found at the load.
struct FrictionCursor {
    float LoadCursor = 0;
    float LoadCursorStep = 0;
    float CursorDisplacement = 0;
};

// The elastic displacement at `load` on the curve, slot 0 the start point:
// between two points on the line through them, above the last point on the
// line from it towards the zeros after it; a point of a confirmation level
// starts no segment. Empty below the first point, with no curve, or where
// two neighbouring loads are equal.
std::optional<float> ElasticCurveLookup(const record::CycleElasticCurve& curve,
                                        const std::array<std::int16_t, record::kLevels>& confirmFlags,
                                        float load);

// One step of the start cursor (wrapping from below To to Tt and from above
// Tt to To) and of the end cursor (on the band one load unit higher).
float StartCursorStep(float cursor, float step, bool up, double initialLoad, double maxLoad);
float EndCursorStep(float cursor, float step, bool up, double initialLoad, double maxLoad);

// P0 = P1 − (P2 − P1) / (S2 − S1) × S1 in single precision, from the window's
// captions; empty when S2 equals S1 (the stored intercept stands).
std::optional<float> WindowLoadAxisIntercept(const graphs::StraightPart& part);

// The friction-loss label: P0 − L0 with "#####0.0", a blank and the unit.
QString FrictionLossLabel(float intercept, const record::LoadPlanInput& plan);

// The free-length label: the length with "####0.00" in its short form and
// " ｍ". `keepBlank` keeps the blank the short form puts before a positive
// number (the end cursor's SI text); empty when no free length is computed.
std::optional<QString> FreeLengthLabel(const graphs::StraightPart& part,
                                       const record::TestConditions& conditions, bool keepBlank);

// A load or displacement as the captions read it back: formatted with its
// picture ("####0.0" for loads, "####0.00" for displacements) and read again.
float CaptionValue(double value, std::string_view picture);

}  // namespace analysis

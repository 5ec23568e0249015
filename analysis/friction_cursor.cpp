// The friction-loss cursor: curve lookup, steps, intercept and label texts.
#include "analysis/friction_cursor.h"

#include <cmath>

#include "platform/core/text.h"

namespace analysis {

namespace {

// A curve load as its plain text reads back, for the comparisons.
float Compared(float load) {
    // A load whose text cannot be read back is compared as it is. Only comparisons use this value;
    // the interpolation takes the loads from the curve.
    const auto read = platform::ParseSingle(platform::SingleNotation(load));
    return read.value_or(load);
}

// The displacement at `load` on the line through (p0, d0) and (p1, d1),
// measured from the first: d0 + (d1 − d0) / (p1 − p0) × (load − p0).
std::optional<float> Along(float d0, float d1, float p0, float p1, float load) {
    const double span = double(p1) - double(p0);
    // Equal loads leave no slope to divide by, so the segment gives nothing.
    if (span == 0) return std::nullopt;
    const auto value =
        static_cast<float>(double(d0) + (double(d1) - double(d0)) / span * (double(load) - double(p0)));
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> ElasticCurveLookup(const record::CycleElasticCurve& curve,
                                        const std::array<std::int16_t, record::kLevels>& confirmFlags,
                                        float load) {
    const auto& P = curve.CyclePeakLoads;
    const auto& D = curve.CycleElasticDisplacements;
    auto p = [&](int i) { return Compared(P[std::size_t(i)]); };

    // The last point stands before the first two neighbouring zero loads; a single zero does not
    // end the curve. Without such a pair it stays empty.
    std::optional<int> last;
    for (int i = 0; i <= 12; ++i) {
        if (P[std::size_t(i)] == 0 && P[std::size_t(i + 1)] == 0) {
            last = i - 1;
            break;
        }
    }

    std::optional<float> result;
    // The search runs on after a hit, and the highest matching slot wins. With loads 10, 50, 100
    // and displacements 1, 2, 4, a load of 70 first matches the line from 10, then the one from
    // 50, giving 2 + 2 / 50 × 20 = 2.8.
    for (int b = 0; b <= 10; ++b) {
        const auto ub = std::size_t(b);
        std::optional<float> found;
        // The segment below the last point is measured from its upper end, so it is found even
        // when its lower point is a flagged level.
        if (last && *last >= 1 && b == *last && p(b - 1) < load && load <= p(b)) {
            found = Along(D[ub], D[ub - 1], P[ub], P[ub - 1], load);
        } else if (p(b) <= load && P[ub] != 0 && confirmFlags[ub] != 1) {
            found = Along(D[ub], D[ub + 1], P[ub], P[ub + 1], load);
        }
        if (found) result = found;
    }
    return result;
}

// Both limits belong to the band. With limits 10 and 100, a step up from 100 lands on 10 and a
// step down from 10 on 100, whatever the overshoot.
float StartCursorStep(float cursor, float step, bool up, double initialLoad, double maxLoad) {
    if (up) {
        cursor += step;
        if (cursor > float(maxLoad)) cursor = float(initialLoad);
    } else {
        cursor -= step;
        if (float(initialLoad) > cursor) cursor = float(maxLoad);
    }
    return cursor;
}

// With limits 10 and 100, the cursor climbs past 100 and turns to 10 on reaching 101. Going down,
// it turns to 100 at 11 or below.
float EndCursorStep(float cursor, float step, bool up, double initialLoad, double maxLoad) {
    if (up) {
        cursor += step;
        if (cursor >= float(maxLoad + 1)) cursor = float(initialLoad);
    } else {
        cursor -= step;
        if (float(initialLoad + 1) >= cursor) cursor = float(maxLoad);
    }
    return cursor;
}

std::optional<float> WindowLoadAxisIntercept(const graphs::StraightPart& part) {
    if (part.endDisplacement == part.startDisplacement) return std::nullopt;
    // The line is followed back to displacement 0: load 20 at 1 and load 60 at 5 give a slope of
    // 10 and an intercept of 10.
    const float slope = (part.endLoad - part.startLoad) / (part.endDisplacement - part.startDisplacement);
    const float intercept = part.startLoad - slope * part.startDisplacement;
    if (!std::isfinite(intercept)) return std::nullopt;
    return intercept;
}

QString FrictionLossLabel(float intercept, const record::LoadPlanInput& plan) {
    return platform::FormatPicture(graphs::FrictionLossValue(intercept, plan), "#####0.0") +
           QStringLiteral(" ") + record::LoadUnit(plan);
}

std::optional<QString> FreeLengthLabel(const graphs::StraightPart& part,
                                       const record::TestConditions& conditions, bool keepBlank) {
    const auto length = graphs::FreeLength(part, conditions);
    if (!length) return std::nullopt;
    QString number = graphs::PictureThenSigned(*length, "####0.00");
    if (!keepBlank) number = number.trimmed();
    return number + QStringLiteral(" ｍ");
}

float CaptionValue(double value, std::string_view picture) {
    const auto single = static_cast<float>(platform::LeadingNumber(platform::FormatPicture(value, picture)));
    // A number too large for single precision becomes 0, so the record never receives an infinity
    // from here.
    return std::isfinite(single) ? single : 0.0f;
}

}  // namespace analysis

// Nobikeisan: the theoretical values and the proposed preview scale. The
// results are single-precision values; 1.1, 0.9 and 0.15 are single-precision
// constants; everything else is computed in double precision and rounded to
// single precision when stored.
#include "conditions/theoretical_values.h"

#include <cfloat>
#include <cmath>

#include "platform/core/text.h"

namespace conditions {

namespace {

constexpr float kUpperFactor = 1.1f;
constexpr float kLowerFactor = 0.9f;
constexpr float kTrFactor = 0.15f;

// Stores a result as a single; false (and nothing stored) when it is not
// finite or beyond the range of a single.
bool StoreSingle(double value, float& field) {
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX)) return false;
    field = static_cast<float>(value);
    return true;
}

// A number rounded to single precision; beyond its range it stays as it is.
double RoundedToSingle(double value) {
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX)) return value;
    return static_cast<double>(static_cast<float>(value));
}

QString Picture(double value, std::string_view picture) {
    return platform::FormatPicture(value, picture);
}

}  // namespace

QString ProposedLoadMax(double maxLoad, QString* interval) {
    const double m = maxLoad < 10 ? platform::ShishaG(1.25 * maxLoad)
                                  : 10 * platform::ShishaG(1.25 * platform::ShishaG(0.1 * maxLoad));
    if (interval) *interval = Picture(m / 10, "#0.0");
    return Picture(m, "####0.0");
}

QString ProposedDisplacementMax(double shownUpperLimit, QString* interval) {
    const double d = shownUpperLimit;
    if (d < 10) {
        const double m = platform::ShishaG(1.25 * d);
        if (interval) *interval = Picture(m / 10, "#0");
        return Picture(m, "####0.0");
    }
    const double m = 10 * platform::ShishaG(0.1 * platform::ShishaG(1.25 * d));
    if (interval) *interval = Picture(m / 10, "#0.0");
    return Picture(m, "#####0");
}

bool HasTsPoint(double maxLoad, float loadTS) {
    return RoundedToSingle(maxLoad) > static_cast<double>(loadTS);
}

std::optional<ElongationResult> Nobikeisan(const ElongationInputs& in, record::TheoreticalValues& values) {
    const double span = in.maxLoad - in.initialLoad;      // Tt − To
    const double length = in.freeLength + in.jackLength;  // lsf + lj
    if (!(span * length > 0)) return std::nullopt;

    // 1000 turns kN·m ÷ (mm²·kN/mm²) into mm; in gravity units
    // tf·m ÷ (cm²·10³ tf/cm²) is mm already.
    const double unitFactor = in.siUnits ? 10.0 : 1.0;
    const bool divisible = in.modulus * in.tendonArea * in.tendonCount * unitFactor != 0;
    const double stiffness = in.tendonArea / 100 * in.modulus * in.tendonCount;

    if (divisible) StoreSingle(span * length / stiffness * unitFactor, values.DeltaEt);

    if (in.factorRule) {
        StoreSingle(static_cast<double>(values.DeltaEt) * static_cast<double>(kUpperFactor),
                    values.DeltaEtUpper);
    } else if (divisible) {
        const double half = in.bondLength < in.bodyLength ? in.bondLength : in.bodyLength;
        StoreSingle(span * (length + half / 2) / stiffness * unitFactor, values.DeltaEtUpper);
    }
    StoreSingle(static_cast<double>(values.DeltaEt) * static_cast<double>(kLowerFactor), values.DeltaEtLower);
    StoreSingle(in.initialLoad + static_cast<double>(kTrFactor) * in.maxLoad, values.LoadTR);
    StoreSingle(in.initialLoad + 0.75 * in.maxLoad, values.LoadTS);

    ElongationResult result;
    result.captions[0] = Picture(values.DeltaEt, "###0.00");
    result.captions[1] = Picture(values.DeltaEtUpper, "###0.00");
    result.captions[2] = Picture(values.DeltaEtLower, "###0.00");
    result.captions[3] = Picture(values.LoadTR, "###0.0");
    // No TS point when To is at least a quarter of Tt.
    result.captions[4] =
        HasTsPoint(in.maxLoad, values.LoadTS) ? Picture(values.LoadTS, "###0.0") : QStringLiteral("-----");

    result.scale.xMax = ProposedLoadMax(in.maxLoad, &result.scale.xInterval);
    result.scale.yMax =
        ProposedDisplacementMax(platform::LeadingNumber(result.captions[1]), &result.scale.yInterval);
    return result;
}

}  // namespace conditions

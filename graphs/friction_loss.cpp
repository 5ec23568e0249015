// The straight part of the elastic curve: intercept, friction loss, free
// length and the surface's forms of their numbers.
#include "graphs/friction_loss.h"

#include <cmath>

#include "graphs/elastic_analysis.h"
#include "platform/core/text.h"

namespace graphs {

namespace {

// Narrowing can overflow: 1e39 is beyond the range of a single and comes back empty, as does a
// NaN.
std::optional<float> FiniteSingle(long double value) {
    const auto single = static_cast<float>(value);
    if (!std::isfinite(single)) return std::nullopt;
    return single;
}

// A number's shortest text in the form the surface prints a number: a blank
// for a plus sign and no zero before the point of a value below 1.
QString SignedForm(QString shortest) {
    // The sign comes off first so that the leading zero can be found: "-0.5" becomes "0.5", then
    // ".5", then "-.5". A plain "0" has no point and keeps its digit.
    const bool negative = shortest.startsWith(u'-');
    if (negative) shortest.remove(0, 1);
    if (shortest.startsWith(QLatin1String("0."))) shortest.remove(0, 1);
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + shortest;
}

}  // namespace

QString SignedSingleText(float value) {
    return SignedForm(platform::ShortestText(value));
}

// The order must match the fields of StraightPart; all four are floats, so a swap would still
// compile.
StraightPart StraightPartOf(const record::AnalysisResults& results) {
    return {results.LinearPartStartLoad, results.LinearPartStartDisplacement, results.LinearPartEndLoad,
            results.LinearPartEndDisplacement};
}

bool StraightPartSet(const record::AnalysisResults& results) {
    return results.LinearPartEndLoad != 0;
}

std::optional<float> LoadAxisIntercept(const StraightPart& part) {
    // Guards the division below. Equal loads are allowed: the slope is then 0 and the result is
    // the start load.
    const float ds = part.endDisplacement - part.startDisplacement;
    if (ds == 0 || !std::isfinite(ds)) return std::nullopt;
    const long double p1 = part.startLoad;
    // Operands are widened before subtracting, so the slope is not rounded to a single. From (100,
    // 2) to (300, 10), written as load and displacement, it is 200 / 8 = 25, and the intercept is
    // 100 − 2 × 25 = 50.
    const long double slope =
        ((long double)part.endLoad - p1) / ((long double)part.endDisplacement - part.startDisplacement);
    return FiniteSingle(p1 - (long double)part.startDisplacement * slope);
}

// Dividing by ds / dp needs both differences to be nonzero. The points (100, 2) and (300, 10) give
// 100 − 2 / 0.04 = 50, but the differences are rounded to singles first, so the last digits can
// differ from LoadAxisIntercept.
std::optional<float> QuadrantLoadAxisIntercept(const StraightPart& part) {
    const float ds = part.endDisplacement - part.startDisplacement;
    const float dp = part.endLoad - part.startLoad;
    if (ds == 0 || dp == 0 || !std::isfinite(ds) || !std::isfinite(dp)) return std::nullopt;
    return FiniteSingle((long double)part.startLoad -
                        (long double)part.startDisplacement / ((long double)ds / dp));
}

std::optional<double> FreeLength(const StraightPart& part, const record::TestConditions& conditions) {
    const float dpSingle = part.endLoad - part.startLoad;
    // Written as a negation so that a NaN is refused along with zero and falling loads.
    if (!(dpSingle > 0) || !std::isfinite(dpSingle)) return std::nullopt;
    // The check used single precision; the length uses differences taken in double. With ds = 10,
    // dp = 200, E = 200, A = 100 and n = 2, unit system 0 gives 2 and system 1 gives 20.
    const double ds = double(part.endDisplacement) - double(part.startDisplacement);
    const double dp = double(part.endLoad) - double(part.startLoad);
    const double e = conditions.ElasticModulus.number();
    const double a = conditions.TendonArea.number();
    const double n = conditions.TendonCount.number();
    double length = 0;
    if (conditions.UnitSystem == 0)
        length = ds * e * a / dp / 1000 * n;
    else if (conditions.UnitSystem == 1)
        length = ds * (e * 100) * a / (dp * 1000) / 10 * n;
    else
        return std::nullopt;
    if (!std::isfinite(length)) return std::nullopt;
    return length;
}

// The result is negative when the intercept lies below the first level's load; it is not cut off
// at 0.
double FrictionLossValue(float intercept, const record::LoadPlanInput& plan) {
    return double(intercept) - plan.LevelLoads[0].number();
}

// The picture fixes the rounding; reading the text back as a number then drops its padding and
// trailing zeros.
QString PictureThenSigned(double value, std::string_view picture) {
    return SignedForm(
        platform::ShortestText(platform::LeadingNumber(platform::FormatPicture(value, picture))));
}

}  // namespace graphs

// Small numeric helpers.
#include "platform/core/math.h"

#include <cmath>

#include "platform/core/text.h"

namespace platform {

std::optional<double> Log10(double x) {
    if (!(x > 0) || !std::isfinite(x)) return std::nullopt;
    return std::log(x) / std::log(10.0);
}

double ScaleFactor(double length, double maximum) {
    if (maximum == 0) return 0;
    const double factor = length / maximum;
    return std::isfinite(factor) ? factor : 0;
}

std::optional<std::int16_t> GridCount(double maximum, double interval) {
    // ToInt16 gives nothing for a count that is not finite.
    return ToInt16(maximum / interval);
}

}  // namespace platform

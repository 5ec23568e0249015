// Small numeric helpers the graphs, sheets and analyses share, each with an
// explicit answer where plain arithmetic would give no usable number.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// The common logarithm; empty for a value not greater than 0 (or not finite),
// so that the caller skips the line, label or mark that needed it.
std::optional<double> Log10(double x);

// Surface units per unit of value, 0 when the factor cannot be formed (a
// maximum of 0 or a result that is not finite).
double ScaleFactor(double length, double maximum);

// The grid count of an axis, the number of grid lines after the first:
// maximum / interval to the nearest whole number, an exact half to the even
// one, as a 16-bit count. Empty when it cannot be formed (an interval of 0,
// not finite, beyond 16 bits): that axis has no grid.
std::optional<std::int16_t> GridCount(double maximum, double interval);

}  // namespace platform

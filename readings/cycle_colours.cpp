// The load-cycle colours of the graph curves.
#include "readings/cycle_colours.h"

#include <algorithm>
#include <array>

namespace readings {

using platform::draw::ColorValue;
using platform::draw::Rgb;

// Starting at 0, repeated calls give 1 to 7, then 9 to 15, then 1 again, so black (0) and grey 8
// do not come back. The index is not range-checked here; CyclePaletteColour does that.
int NextCycleColour(int index) {
    if (index == 15) return 1;
    if (index == 7 || index == 8) return 9;
    return index + 1;
}

ColorValue CyclePaletteColour(int index) {
    static constexpr std::array<ColorValue, 16> kPalette = {
        Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128),
        Rgb(128, 0, 0),     Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192),
        Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
        Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255),
    };
    // The clamp works on the signed index before the conversion, so −1 reads entry 0 instead of
    // wrapping to a huge subscript.
    return kPalette[std::size_t(std::clamp(index, 0, 15))];
}

}  // namespace readings

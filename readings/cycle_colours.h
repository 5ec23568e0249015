// The load-cycle colours of the graph curves, shared by the screen graphs and
// the correction window's view of them.
#pragma once

#include "platform/draw/surface.h"

namespace readings {

// The colour index after an "XWE" point (a return to the initial load): 15
// becomes 1, 7 and 8 become 9, any other index grows by 1.
int NextCycleColour(int index);

// The 16-colour palette of the cycle colour indexes (0 black … 15 white); an
// index outside 0–15 takes the nearest end.
platform::draw::ColorValue CyclePaletteColour(int index);

}  // namespace readings

// SetTopmost and the run's TopmostWindowGeometry.
#include "app/topmost.h"

#include <map>

#include "platform/core/text.h"
#include "platform/ui/topmost.h"

namespace app {

namespace {

// The records of the shells of this process, one per shell (there is one
// shell in the program; tests make one after another).
std::map<const Shell*, TopmostWindowGeometry>& Records() {
    static std::map<const Shell*, TopmostWindowGeometry> records;
    return records;
}

int WholePixels(float value) {
    return platform::ToInt32(static_cast<double>(value)).value_or(0);
}

}  // namespace

TopmostWindowGeometry& TopmostGeometry(Shell& shell) {
    return Records()[&shell];
}

void ResetTopmostGeometry(Shell& shell) {
    Records()[&shell] = TopmostWindowGeometry{};
}

void SetTopmost(platform::Window& window, bool onTop, const TopmostWindowGeometry& geometry) {
    platform::SetWindowTopmost(window, WholePixels(geometry.Left), WholePixels(geometry.Top),
                               WholePixels(geometry.Width), WholePixels(geometry.Height), onTop);
}

void SetTopmost(Shell& shell, platform::Window& window, bool onTop) {
    SetTopmost(window, onTop, TopmostGeometry(shell));
}

}  // namespace app

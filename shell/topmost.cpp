// SetTopmost and the run's TopmostWindowGeometry.
#include "shell/topmost.h"

#include "platform/core/text.h"
#include "platform/ui/topmost.h"

namespace app {

namespace {

int WholePixels(float value) {
    // Widening to double is exact; a field for which ToInt32 yields no value becomes 0.
    return platform::ToInt32(static_cast<double>(value)).value_or(0);
}

}  // namespace

TopmostWindowGeometry& TopmostGeometry(Shell& shell) {
    return shell.state().topmost;
}

void ResetTopmostGeometry(Shell& shell) {
    // Assigned in place, so references TopmostGeometry gave out earlier stay valid and read the
    // cleared fields.
    shell.state().topmost = TopmostWindowGeometry{};
}

void SetTopmost(platform::Window& window, bool onTop, const TopmostWindowGeometry& geometry) {
    platform::SetWindowTopmost(window, WholePixels(geometry.Left), WholePixels(geometry.Top),
                               WholePixels(geometry.Width), WholePixels(geometry.Height), onTop);
}

void SetTopmost(Shell& shell, platform::Window& window, bool onTop) {
    // The record is read at this call, so a window stores its own geometry first or gets the last
    // writer's.
    SetTopmost(window, onTop, TopmostGeometry(shell));
}

}  // namespace app

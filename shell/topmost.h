// SetTopmost: the operation that keeps a tool window above all other windows
// at the geometry of the run's scratch record TopmostWindowGeometry, used by
// the calculator and the displacement-correction window. It lives in the shell
// library, which every window library links, so that a window of any folder
// can reach it. (The point editor, the friction-loss window and the control
// panels place themselves and call platform::SetWindowTopmost directly.)
#pragma once

#include "shell/shell.h"

namespace app {

using record::TopmostWindowGeometry;

// The run's one TopmostWindowGeometry. Every window writes and reads it here;
// it is overwritten by whichever window writes it next.
TopmostWindowGeometry& TopmostGeometry(Shell& shell);
// Starts the run's record afresh (every field 0); the registration of the
// tool windows does this for each new shell.
void ResetTopmostGeometry(Shell& shell);

// Places the window at the geometry, each field taken to the nearest whole
// number (an exact half to the even one), keeps it above all other windows
// (onTop) or releases it, and shows it, without activating it. Nothing is
// reported: a window system that cannot keep windows on top leaves the window
// as it was.
void SetTopmost(platform::Window& window, bool onTop, const TopmostWindowGeometry& geometry);
// The same with the run's record.
void SetTopmost(Shell& shell, platform::Window& window, bool onTop);

}  // namespace app

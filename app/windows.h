// Registration of the program windows, app's own window kinds, with the
// shell; every other folder declares its own in its register_windows.h.
#pragma once

#include "shell/shell.h"

namespace app {
void RegisterProgramWindows(Shell& shell);  // start-up, main menu
void RegisterFileWindows(Shell& shell);     // save, file operations, load
void RegisterToolWindows(Shell& shell);     // calculator, help, version
}  // namespace app

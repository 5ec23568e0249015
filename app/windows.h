// Registration of the shell's own window kinds; every other folder declares
// its own in its register_windows.h.
#pragma once

#include "shell/shell.h"

namespace app {
void RegisterShellWindows(Shell& shell);  // start-up, main menu
void RegisterFileWindows(Shell& shell);   // save, file operations, load
void RegisterToolWindows(Shell& shell);   // calculator, help, version
}  // namespace app

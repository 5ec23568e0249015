// The tool windows among the program windows: calculator, help, version.
#include "app/calculator_window.h"
#include "app/help_window.h"
#include "app/version_window.h"
#include "app/windows.h"
#include "shell/topmost.h"

namespace app {

void RegisterToolWindows(Shell& shell) {
    ResetTopmostGeometry(shell);
    shell.registerWindow(WindowId::Calculator, [](Shell& s) { return std::make_unique<Calculator>(s); });
    shell.registerWindow(WindowId::Form13, [](Shell& s) { return std::make_unique<Form13>(s); });
    shell.registerWindow(WindowId::Form16, [](Shell& s) { return std::make_unique<Form16>(s); });
}

}  // namespace app

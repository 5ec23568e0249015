// The tool windows of the shell: calculator, help, version.
#include "app/windows.h"

namespace app {

void RegisterToolWindows(Shell&) {}

}  // namespace app

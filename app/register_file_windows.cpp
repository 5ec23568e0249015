// The windows of the test files: save, file operations, load.
#include "app/windows.h"

namespace app {

void RegisterFileWindows(Shell&) {}

}  // namespace app

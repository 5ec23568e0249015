// The windows of this folder, registered with the shell.
#include "app/windows.h"

namespace analysis {

void RegisterWindows(app::Shell& shell) {
    (void)shell;
}

}  // namespace analysis

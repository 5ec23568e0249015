// The windows of this folder, registered with the shell.
#include "app/windows.h"

namespace instrument {

void RegisterWindows(app::Shell& shell) {
    (void)shell;
}

}  // namespace instrument

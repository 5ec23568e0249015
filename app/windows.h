// Registration of the window kinds, folder by folder.
#pragma once

#include "app/shell/shell.h"

namespace app {
void RegisterShellWindows(Shell& shell);  // start-up, main menu
void RegisterFileWindows(Shell& shell);   // save, file operations, load
void RegisterToolWindows(Shell& shell);   // calculator, help, version
}  // namespace app

namespace conditions {
void RegisterWindows(app::Shell& shell);
}
namespace loadplan {
void RegisterWindows(app::Shell& shell);
}
namespace readings {
void RegisterWindows(app::Shell& shell);
}
namespace graphs {
void RegisterWindows(app::Shell& shell);
}
namespace analysis {
void RegisterWindows(app::Shell& shell);
}
namespace instrument {
void RegisterWindows(app::Shell& shell);
}
namespace printing {
void RegisterWindows(app::Shell& shell);
}

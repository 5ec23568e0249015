// The window kinds of the load-stage plan, registered with the shell.
#pragma once

namespace app {
class Shell;
}

namespace loadplan {

void RegisterWindows(app::Shell& shell);

}  // namespace loadplan

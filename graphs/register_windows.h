// The window kinds of the graph window, registered with the shell.
#pragma once

namespace app {
class Shell;
}

namespace graphs {

void RegisterWindows(app::Shell& shell);

}  // namespace graphs

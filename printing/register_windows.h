// The window kinds of the graph and conditions prints, registered with the shell.
#pragma once

namespace app {
class Shell;
}

namespace printing {

void RegisterWindows(app::Shell& shell);

}  // namespace printing

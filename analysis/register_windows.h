// The window kinds of the analyses on the graph, registered with the shell.
#pragma once

namespace app {
class Shell;
}

namespace analysis {

void RegisterWindows(app::Shell& shell);

}  // namespace analysis

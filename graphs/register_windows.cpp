// The windows of this folder, registered with the shell.
#include "graphs/register_windows.h"
#include "graphs/graph_window.h"
#include "shell/shell.h"

namespace graphs {

void RegisterWindows(app::Shell& shell) {
    shell.registerWindow(app::WindowId::Form7, [](app::Shell& s) { return std::make_unique<Form7>(s); });
}

}  // namespace graphs

// The windows of this folder, registered with the shell.
#include "app/windows.h"
#include "graphs/graph_window.h"

namespace graphs {

void RegisterWindows(app::Shell& shell) {
    shell.registerWindow(app::WindowId::Form7, [](app::Shell& s) { return std::make_unique<Form7>(s); });
}

}  // namespace graphs

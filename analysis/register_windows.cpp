// The windows of this folder, registered with the shell.
#include "analysis/register_windows.h"
#include "analysis/creep_window.h"
#include "analysis/friction_loss_window.h"
#include "shell/shell.h"

namespace analysis {

void RegisterWindows(app::Shell& shell) {
    shell.registerWindow(app::WindowId::Form10, [](app::Shell& s) { return std::make_unique<Form10>(s); });
    shell.registerWindow(app::WindowId::Form12, [](app::Shell& s) { return std::make_unique<Form12>(s); });
}

}  // namespace analysis

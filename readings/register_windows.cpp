// The windows of this folder, registered with the shell.
#include <memory>

#include "readings/averages_window.h"
#include "readings/correction_window.h"
#include "readings/readings_window.h"
#include "readings/register_windows.h"
#include "shell/shell.h"

namespace readings {

// Gives the shell one factory per window id; the lambdas capture nothing and build their window
// only when called, with the shell passed in then, so registering by itself creates no window.
void RegisterWindows(app::Shell& shell) {
    shell.registerWindow(app::WindowId::Form8, [](app::Shell& s) { return std::make_unique<Form8>(s); });
    shell.registerWindow(app::WindowId::Form11, [](app::Shell& s) { return std::make_unique<Form11>(s); });
    shell.registerWindow(app::WindowId::Form6, [](app::Shell& s) { return std::make_unique<Form6>(s); });
}

}  // namespace readings

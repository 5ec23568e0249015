// The windows of this folder, registered with the shell.
#include "app/windows.h"
#include "readings/readings_window.h"

namespace readings {

void RegisterWindows(app::Shell& shell) {
    shell.registerWindow(app::WindowId::Form6, [](app::Shell& s) { return std::make_unique<Form6>(s); });
}

}  // namespace readings

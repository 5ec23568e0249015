// The windows of this folder, registered with the shell.
#include <memory>

#include "printing/conditions_print_dialog.h"
#include "printing/print_settings_window.h"
#include "printing/register_windows.h"
#include "shell/shell.h"

namespace printing {

void RegisterWindows(app::Shell& shell) {
    shell.registerWindow(app::WindowId::Form15, [](app::Shell& s) { return std::make_unique<Form15>(s); });
    shell.registerWindow(app::WindowId::LPrintsForm,
                         [](app::Shell& s) { return std::make_unique<LPrintsForm>(s); });
}

}  // namespace printing

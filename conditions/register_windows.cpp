// The windows of the anchor test conditions.
#include <memory>

#include "conditions/conditions_window.h"
#include "conditions/register_windows.h"
#include "shell/shell.h"

namespace conditions {

void RegisterWindows(app::Shell& shell) {
    shell.registerWindow(app::WindowId::Form4, [](app::Shell& s) { return std::make_unique<Form4>(s); });
}

}  // namespace conditions

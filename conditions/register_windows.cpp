// The windows of the anchor test conditions.
#include <memory>

#include "app/windows.h"
#include "conditions/conditions_window.h"

namespace conditions {

void RegisterWindows(app::Shell& shell) {
    shell.registerWindow(app::WindowId::Form4, [](app::Shell& s) { return std::make_unique<Form4>(s); });
}

}  // namespace conditions

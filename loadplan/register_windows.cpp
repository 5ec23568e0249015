// The windows of the load-stage plan.
#include "loadplan/register_windows.h"
#include "loadplan/plan_print_dialog.h"
#include "loadplan/plan_window.h"
#include "loadplan/point_editor_window.h"
#include "loadplan/table_editor_window.h"
#include "shell/shell.h"

namespace loadplan {

// Gives the shell one factory for each window of the plan, keyed by window id; a window is
// constructed only when its factory runs, receives the shell by reference and is handed over in a
// unique_ptr.
void RegisterWindows(app::Shell& shell) {
    using app::WindowId;
    shell.registerWindow(WindowId::Form3, [](app::Shell& s) { return std::make_unique<Form3>(s); });
    shell.registerWindow(WindowId::Form5, [](app::Shell& s) { return std::make_unique<Form5>(s); });
    shell.registerWindow(WindowId::Form14, [](app::Shell& s) { return std::make_unique<Form14>(s); });
    shell.registerWindow(WindowId::Form17, [](app::Shell& s) { return std::make_unique<Form17>(s); });
}

}  // namespace loadplan

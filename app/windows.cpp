// The window kinds of the program and the objects that stand for them.
#include "app/main_menu.h"
#include "app/shell/shell.h"
#include "app/start_window.h"

namespace app {

void RegisterWindows(Shell& shell) {
    shell.registerWindow(WindowId::StartForm, [](Shell& s) { return std::make_unique<StartForm>(s); });
    shell.registerWindow(WindowId::Form1, [](Shell& s) { return std::make_unique<Form1>(s); });
}

}  // namespace app

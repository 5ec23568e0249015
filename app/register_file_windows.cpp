// The windows of the test files: save, file operations, load.
#include "app/file_operations_window.h"
#include "app/load_window.h"
#include "app/save_window.h"
#include "app/windows.h"

namespace app {

void RegisterFileWindows(Shell& shell) {
    shell.registerWindow(WindowId::SaveForm, [](Shell& s) { return std::make_unique<SaveForm>(s); });
    shell.registerWindow(WindowId::Form9, [](Shell& s) { return std::make_unique<Form9>(s); });
    shell.registerWindow(WindowId::ReadForm, [](Shell& s) { return std::make_unique<ReadForm>(s); });
}

}  // namespace app

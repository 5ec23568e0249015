// Every window kind of the program, registered folder by folder.
#include "app/windows.h"

#include "analysis/register_windows.h"
#include "app/main_menu.h"
#include "app/start_window.h"
#include "conditions/register_windows.h"
#include "graphs/register_windows.h"
#include "instrument/register_windows.h"
#include "loadplan/register_windows.h"
#include "printing/register_windows.h"
#include "readings/register_windows.h"

namespace app {

// Hands the shell one factory per window id, each creating its window only when called, and
// gathers the registrations of app and the other folders into a single call.
void RegisterProgramWindows(Shell& shell) {
    shell.registerWindow(WindowId::StartForm, [](Shell& s) { return std::make_unique<StartForm>(s); });
    shell.registerWindow(WindowId::Form1, [](Shell& s) { return std::make_unique<Form1>(s); });
}

// The folder functions share this one's name, so their namespaces must be written out: a bare
// RegisterWindows(shell) here would call itself without end.
void RegisterWindows(Shell& shell) {
    RegisterProgramWindows(shell);
    RegisterFileWindows(shell);
    RegisterToolWindows(shell);
    conditions::RegisterWindows(shell);
    loadplan::RegisterWindows(shell);
    readings::RegisterWindows(shell);
    graphs::RegisterWindows(shell);
    analysis::RegisterWindows(shell);
    instrument::RegisterWindows(shell);
    printing::RegisterWindows(shell);
}

}  // namespace app

// The windows of this folder, registered with the shell.
#include "instrument/register_windows.h"
#include "instrument/command_window.h"
#include "instrument/control_panel_window.h"
#include "instrument/instrument_menu_window.h"
#include "instrument/link_settings_window.h"
#include "instrument/logger_memory_window.h"
#include "instrument/text_export_window.h"

namespace instrument {

// Hands the shell one factory per instrument window, each building its window when the shell calls
// it. The factories that need the logger session capture the shared pointer by value, so those
// windows work on one and the same session, and it lives at least as long as a factory holding it.
// TDSForm16 and FileSForm are built from the shell alone.
void RegisterWindows(app::Shell& shell, std::shared_ptr<InstrumentSession> session) {
    using app::WindowId;
    shell.registerWindow(WindowId::TDSForm2,
                         [session](app::Shell& s) { return std::make_unique<TDSForm2>(s, session); });
    shell.registerWindow(WindowId::TDSForm16, [](app::Shell& s) { return std::make_unique<TDSForm16>(s); });
    shell.registerWindow(WindowId::TDSForm4,
                         [session](app::Shell& s) { return std::make_unique<TDSForm4>(s, session); });
    shell.registerWindow(WindowId::TDSForm1,
                         [session](app::Shell& s) { return std::make_unique<TDSForm1>(s, session); });
    shell.registerWindow(WindowId::TDSForm17,
                         [session](app::Shell& s) { return std::make_unique<TDSForm17>(s, session); });
    shell.registerWindow(WindowId::TDSForm18,
                         [session](app::Shell& s) { return std::make_unique<TDSForm18>(s, session); });
    shell.registerWindow(WindowId::FileSForm, [](app::Shell& s) { return std::make_unique<FileSForm>(s); });
}

// Makes the session once, outside the factories; making it inside them would give each window its
// own session and split the shared state.
void RegisterWindows(app::Shell& shell) {
    RegisterWindows(shell, std::make_shared<InstrumentSession>());
}

}  // namespace instrument

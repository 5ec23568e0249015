// The application as every window sees it: the records of the run, the
// platform services, and the window objects, one per window kind, created on
// first use.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include <QString>

#include "platform/core/clock.h"
#include "platform/ui/services.h"
#include "platform/ui/window.h"
#include "record/test_record.h"

namespace app {

enum class WindowId {
    StartForm,
    Form1,      // main menu
    Form3,      // load-stage plan
    Form4,      // anchor test conditions
    Form6,      // readings
    Form9,      // file operations
    Form13,     // help
    Form16,     // version
    TDSForm2,   // serial-port settings
    SaveForm,   // save window and automatic backup
    ReadForm,   // load window
    Calculator,
};

struct Services {
    platform::MessageBoxes& messages;
    platform::Beeper& beeper;
    platform::Clock& clock;
    platform::EventPump& pump;
    platform::DocumentOpener& opener;
    platform::ProgramControl& program;
};

class Shell {
public:
    using Factory = std::function<std::unique_ptr<platform::Window>(Shell&)>;

    Shell(Services services, platform::WindowManager& windows, QString programFolder);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    record::AppState& state() { return state_; }
    record::TestRecord& record() { return state_.record; }
    Services& services() { return services_; }
    platform::WindowManager& windowManager() { return windows_; }

    // The folder of every fixed-name file, with a trailing slash.
    const QString& programFolder() const { return programFolder_; }
    QString programFile(const QString& name) const { return programFolder_ + name; }

    // Registers the window object of a kind; kinds without a factory get a
    // stand-in window that leads back to the main menu when it is left.
    void registerWindow(WindowId id, Factory factory);
    // The window object of a kind, created on first use.
    platform::Window& window(WindowId id);
    template <class T>
    T& windowAs(WindowId id) {
        return dynamic_cast<T&>(window(id));
    }
    bool windowExists(WindowId id) const { return objects_.count(id) != 0; }

    // Creates the window if needed and shows it modeless.
    void showWindow(WindowId id) { window(id).show(); }

    // The caption and the name of a window kind.
    static QString caption(WindowId id);
    static QString windowName(WindowId id);

private:
    Services services_;
    platform::WindowManager& windows_;
    QString programFolder_;
    record::AppState state_;
    std::map<WindowId, Factory> factories_;
    std::map<WindowId, std::unique_ptr<platform::Window>> objects_;
};

// Registers every window of the program that exists so far.
void RegisterWindows(Shell& shell);

}  // namespace app

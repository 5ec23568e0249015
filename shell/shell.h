// The application as every window sees it: the records of the run, the
// platform services, and the window objects, one per window kind, created on
// first use.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include <QString>

#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/settings.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/services.h"
#include "platform/ui/window.h"
#include "record/test_record.h"
#include "shell/window_links.h"

namespace platform {
class Clipboard;
class FileSystems;
}  // namespace platform
namespace platform::print {
class PrinterChooser;
}
namespace platform::sheet {
class SheetApplication;
}

namespace app {

enum class WindowId {
    StartForm,    // start-up: splash clip and crash recovery
    Form1,        // main menu
    Form3,        // load-stage plan
    Form4,        // anchor test conditions
    Form5,        // point editor (tool window of the plan)
    Form6,        // readings editor
    Form7,        // graph window with its scale boxes
    Form8,        // averages editor
    Form9,        // file operations: a choice of the save and load windows
    Form10,       // creep coefficient
    Form11,       // displacement correction (tool window of the graph)
    Form12,       // friction loss (tool window of the graph)
    Form13,       // help
    Form14,       // plan print dialog (load-cycle chart)
    Form15,       // conditions print dialog
    Form16,       // version
    Form17,       // load-stage table editor
    SaveForm,     // save window, owner of the automatic backup
    ReadForm,     // load window
    FileSForm,    // text export of logger readings
    LPrintsForm,  // graph print settings
    Calculator,   // always-on-top calculator
    TDSForm1,     // logger memory read
    TDSForm2,     // serial-line and logger settings
    TDSForm4,     // memory-read commands
    TDSForm16,    // instrument menu
    TDSForm17,    // control panel
    TDSForm18,    // small control panel
};

// Every service with an outside effect that a window uses. The program's
// main makes the real ones once; the tests give doubles.
struct Services {
    platform::MessageBoxes& messages;
    platform::Beeper& beeper;
    platform::Clock& clock;
    platform::EventPump& pump;
    platform::DocumentOpener& opener;
    platform::ProgramControl& program;
    platform::print::PrinterChooser& printers;  // the print dialog before every print
    platform::Clipboard& clipboard;
    platform::FileSystems& fileSystems;         // the drives of the file windows
    platform::Files& files;                     // the files the windows check, remove and write
    platform::sheet::SheetApplication& sheets;  // the spreadsheet of the exports
    platform::SerialPortFactory ports;          // the serial ports of the instrument windows
    platform::Settings& settings;               // the settings files
    platform::Screen& screen;                   // the screen the windows open on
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

    // Registers the factory of a window kind's object; the program
    // registers every kind before the first window is shown.
    void registerWindow(WindowId id, Factory factory);
    // The window object of a kind, created on first use.
    platform::Window& window(WindowId id);
    template <class T>
    T& windowAs(WindowId id) {
        return dynamic_cast<T&>(window(id));
    }
    bool windowExists(WindowId id) const { return objects_.count(id) != 0; }
    // The link a window kind offers other windows (see window_links.h), or
    // null when the kind does not offer it. Creates the window on first use.
    template <class Link>
    Link* linkOf(WindowId id) {
        return dynamic_cast<Link*>(&window(id));
    }
    // The same, only when the window exists already.
    template <class Link>
    Link* existingLinkOf(WindowId id) {
        return windowExists(id) ? dynamic_cast<Link*>(&window(id)) : nullptr;
    }

    // Creates the window if needed and shows it modeless.
    void showWindow(WindowId id) { window(id).show(); }

    // Writes the whole test record to the automatic backup "AutoSave.cef";
    // the save window owns it.
    void AutoSaveTest();
    // The record's bytes to "AutoSave.cef" as they are now; the durable write
    // follows in the background. A backup that cannot be written leaves the
    // previous one as it was and is said once: later failures are silent
    // until a backup has been written again.
    void WriteBackup();

    // The name of a window kind ("Form7").
    static QString windowName(WindowId id);

private:
    struct BackupNotice;

    Services services_;
    platform::WindowManager& windows_;
    QString programFolder_;
    std::shared_ptr<BackupNotice> backupNotice_;
    record::AppState state_;
    std::map<WindowId, Factory> factories_;
    std::map<WindowId, std::unique_ptr<platform::Window>> objects_;
};

// The message of an automatic backup that could not be written into `folder`.
QString UnwrittenBackupText(const QString& folder);

// The save window offers the automatic backup to every other window.
class AutoSaver {
public:
    virtual ~AutoSaver() = default;
    virtual void AutoSaveTest() = 0;
};

// Registers every window kind of the program.
void RegisterWindows(Shell& shell);

}  // namespace app

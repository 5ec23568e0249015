// The window registry: one object per window kind, made on first use by the
// factory its folder registered, with the records and services of the run.
#include "shell/shell.h"

#include "record/crash_marker.h"
#include "record/record_file.h"

namespace app {

Shell::Shell(Services services, platform::WindowManager& windows, QString programFolder)
    : services_(services), windows_(windows), programFolder_(std::move(programFolder)) {
    if (!programFolder_.endsWith(u'/')) programFolder_ += u'/';
}

Shell::~Shell() {
    // Windows go before the state they show.
    for (auto& [id, window] : objects_) window->destroyWithoutHandlers();
    objects_.clear();
}

void Shell::registerWindow(WindowId id, Factory factory) {
    factories_[id] = std::move(factory);
}

platform::Window& Shell::window(WindowId id) {
    auto found = objects_.find(id);
    if (found != objects_.end()) return *found->second;
    auto factory = factories_.find(id);
    if (factory == factories_.end()) qFatal("No window is registered for %s", qUtf8Printable(windowName(id)));
    std::unique_ptr<platform::Window> created = factory->second(*this);
    auto& ref = *created;
    objects_.emplace(id, std::move(created));
    return ref;
}

void Shell::AutoSaveTest() {
    if (auto* saver = dynamic_cast<AutoSaver*>(&window(WindowId::SaveForm))) {
        saver->AutoSaveTest();
        return;
    }
    WriteBackup();
}

void Shell::WriteBackup() {
    const std::string bytes = record::EncodeTestRecord(state_.record);
    if (!bytes.empty()) services_.files.replaceInBackground(programFile(record::kAutoSaveFile), bytes);
}

QString Shell::windowName(WindowId id) {
    static const char* const names[] = {
        "StartForm",  "Form1",    "Form3",    "Form4",    "Form5",     "Form6",     "Form7",
        "Form8",      "Form9",    "Form10",   "Form11",   "Form12",    "Form13",    "Form14",
        "Form15",     "Form16",   "Form17",   "SaveForm", "ReadForm",  "FileSForm", "LPrintsForm",
        "Calculator", "TDSForm1", "TDSForm2", "TDSForm4", "TDSForm16", "TDSForm17", "TDSForm18",
    };
    const auto index = static_cast<std::size_t>(id);
    return index < std::size(names) ? QString::fromLatin1(names[index]) : QString();
}

}  // namespace app

// The window registry: one object per window kind, made on first use by the
// factory its folder registered, with the records and services of the run.
#include "shell/shell.h"

#include "record/crash_marker.h"
#include "record/record_file.h"

namespace app {

// Whether the failure of the backup has been said since it was last written.
// Told by the writes in the background; gone with the shell, so that an
// outcome told after it is passed over.
struct Shell::BackupNotice {
    platform::MessageBoxes& messages;
    QString folder;
    bool said = false;

    void told(bool written) {
        if (written) {
            said = false;
            return;
        }
        if (said) return;
        said = true;
        messages.show({UnwrittenBackupText(folder), QStringLiteral("Rilvanto"), platform::MsgButtons::OK,
                       platform::MsgIcon::Exclamation});
    }
};

QString UnwrittenBackupText(const QString& folder) {
    return QStringLiteral("自動バックアップを書き込めませんでした。\r\n保存先：") + folder +
           QStringLiteral(
               "\r\n前回の自動バックアップは、そのまま残っています。\r\n"
               "保存先のフォルダ、空き容量、書き込みの許可を確認して下さい。");
}

Shell::Shell(Services services, platform::WindowManager& windows, QString programFolder)
    : services_(services), windows_(windows), programFolder_(std::move(programFolder)) {
    if (!programFolder_.endsWith(u'/')) programFolder_ += u'/';
    backupNotice_ = std::make_shared<BackupNotice>(BackupNotice{services_.messages, programFolder_});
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
    if (bytes.empty()) {
        backupNotice_->told(false);
        return;
    }
    std::weak_ptr<BackupNotice> notice = backupNotice_;
    services_.files.replaceInBackground(programFile(record::kAutoSaveFile), bytes, [notice](bool written) {
        if (const auto alive = notice.lock()) alive->told(written);
    });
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

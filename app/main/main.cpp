// Rilvanto: load tests on ground anchors.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <memory>

#include "app/start_window.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/folder_lock.h"
#include "platform/core/settings.h"
#include "platform/print/print_dialog.h"
#include "platform/serial/serial_port.h"
#include "platform/sheet/xlsx_workbook.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/services.h"
#include "shell/shell.h"

namespace {

// The program's own data files: beside the program, or in the build tree.
QString ShippedDataFolder() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/data");
    // A data folder beside the program wins. If that path is missing or is a plain file, the
    // folder fixed at build time is used.
    if (QFileInfo(beside).isDir()) return beside;
    return QStringLiteral(RILVANTO_BUILD_DATA_DIR);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Follows the QApplication constructor, which on Unix adopts the system locale and could undo
    // a number format chosen earlier.
    platform::UseCNumberFormats();
    QApplication::setApplicationName(QStringLiteral("Rilvanto"));
    // A main window closes before the next one opens, so for a moment none may be left. Qt must
    // not take that as the end of the program.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::InstallJapaneseTranslations(application);
    platform::InstallFontSubstitutions();

    platform::WindowManager windows;
    platform::QtProgramControl program(windows);
    platform::QtWindowMessageBoxes messages(windows);

    // The program folder is this run's alone until the program ends; a
    // second start ends here.
    const QString folder = platform::DefaultProgramFolder();
    platform::SystemFolderLock folderLock(folder);
    // Without the folder the program ends here, before the shell or any window of it exists.
    if (!app::OpenProgramFolder(folderLock, messages, folder, ShippedDataFolder())) return 0;
    platform::print::SystemPrinterChooser printers;
    platform::SystemClipboard clipboard;
    platform::SystemFileSystems fileSystems;
    platform::SystemFiles files;
    platform::IniSettings settings;
    // Each export is a workbook of its own in the export folder, named by the clock.
    platform::sheet::XlsxWorkbooks workbooks(platform::sheet::ExportFolderIn(folder),
                                             platform::DesktopOpener(), platform::SystemClock());
    app::Services services{messages,
                           platform::SystemBeeper(),
                           platform::SystemClock(),
                           platform::QtEventPump(),
                           platform::DesktopOpener(),
                           program,
                           printers,
                           clipboard,
                           fileSystems,
                           files,
                           workbooks,
                           [&settings] { return platform::MakeSystemSerialPort(settings); },
                           settings,
                           platform::PrimaryScreen()};
    // Held by pointer so that it can be destroyed at a chosen point below. It works with the
    // services above, which therefore have to outlive it.
    auto shell = std::make_unique<app::Shell>(services, windows, folder);
    app::RegisterWindows(*shell);

    // Runs as soon as exec starts the event loop. The reference to shell stays valid, as shell is
    // reset only after exec returns.
    QTimer::singleShot(0, &application, [&shell] { shell->showWindow(app::WindowId::StartForm); });
    const int result = QApplication::exec();
    // Windows have to go while the application object, the services and the folder lock still
    // exist.
    shell.reset();
    return result;
}

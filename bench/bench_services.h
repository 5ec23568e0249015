// Platform services for the benchmarks of whole windows: message boxes that
// answer at once (OK unless told otherwise), a silent beep, a program end that does nothing, the
// services taken from the system as the program takes them, and the main function that runs the
// benchmarks on the offscreen platform.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/settings.h"
#include "platform/print/print_dialog.h"
#include "platform/serial/serial_port.h"
#include "platform/sheet/xlsx_workbook.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/services.h"
#include "shell/shell.h"

namespace bench {

class SilentMessages : public platform::MessageBoxes {
public:
    explicit SilentMessages(platform::MsgResult answer = platform::MsgResult::OK) : answer_(answer) {}
    platform::MsgResult show(const platform::MessageSpec&) override { return answer_; }

private:
    platform::MsgResult answer_;
};
class SilentBeeper : public platform::Beeper {
public:
    void beep() override {}
};
class NoProgramEnd : public platform::ProgramControl {
public:
    void endProgram() override {}
};

// The whole set of a program's services on the given message boxes, beep,
// program end and clipboard; the rest are the system's, with the workbooks in
// the program folder.
struct BenchServices {
    BenchServices(const QString& programFolder, platform::MessageBoxes& messages, platform::Beeper& beeper,
                  platform::ProgramControl& program, platform::Clipboard* clipboard = nullptr)
        : workbooks(platform::sheet::ExportFolderIn(programFolder), platform::DesktopOpener(),
                    platform::SystemClock()),
          services{messages,
                   beeper,
                   platform::SystemClock(),
                   platform::QtEventPump(),
                   platform::DesktopOpener(),
                   program,
                   printers,
                   clipboard ? *clipboard : systemClipboard,
                   fileSystems,
                   files,
                   workbooks,
                   [this] { return platform::MakeSystemSerialPort(settings); },
                   settings,
                   platform::PrimaryScreen()} {}
    platform::print::SystemPrinterChooser printers;
    platform::SystemClipboard systemClipboard;
    platform::SystemFileSystems fileSystems;
    platform::SystemFiles files;
    platform::IniSettings settings;
    platform::sheet::XlsxWorkbooks workbooks;
    app::Services services;
};

inline int RunBenchmarks(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench

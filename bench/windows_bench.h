// What the window benchmarks share: platform services that answer at once and
// show nothing, the program on them, and the main function that runs the benchmarks on the
// offscreen platform.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "app/shell/shell.h"
#include "platform/core/clock.h"
#include "platform/ui/services.h"
#include "platform/ui/window.h"

namespace bench {

class SilentMessages : public platform::MessageBoxes {
public:
    platform::MsgResult show(const platform::MessageSpec&) override { return platform::MsgResult::No; }
};
class SilentBeeper : public platform::Beeper {
public:
    void beep() override {}
};
class NoProgramEnd : public platform::ProgramControl {
public:
    void endProgram() override {}
};

// The whole program on those services, the real clock and event pump, with
// a program folder of its own and every window registered.
struct QuietProgram {
    QuietProgram() {
        shell = std::make_unique<app::Shell>(services, windows, folder.path() + QStringLiteral("/"));
        app::RegisterWindows(*shell);
    }
    QTemporaryDir folder;
    SilentMessages messages;
    SilentBeeper beeper;
    NoProgramEnd program;
    platform::WindowManager windows;
    app::Services services{messages, beeper, platform::SystemClock(), platform::QtEventPump(),
                           platform::DesktopOpener(), program};
    std::unique_ptr<app::Shell> shell;
};

inline int RunWindowBenchmarks(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench

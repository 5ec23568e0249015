// What the window benchmarks share: the whole program on the quiet services
// of bench_services.h, with every question answered No.
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "bench/bench_services.h"
#include "platform/core/clock.h"
#include "platform/ui/window.h"
#include "shell/shell.h"

namespace bench {

// The whole program on those services, the real clock and event pump, with
// a program folder of its own and every window registered.
struct QuietProgram {
    QuietProgram() {
        shell = std::make_unique<app::Shell>(services.services, windows, folder.path() + QStringLiteral("/"));
        app::RegisterWindows(*shell);
    }
    QTemporaryDir folder;
    SilentMessages messages{platform::MsgResult::No};
    SilentBeeper beeper;
    NoProgramEnd program;
    platform::WindowManager windows;
    BenchServices services{folder.path(), messages, beeper, program};
    std::unique_ptr<app::Shell> shell;
};

inline int RunWindowBenchmarks(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}

}  // namespace bench

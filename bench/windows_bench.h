// What the window benchmarks share: the whole program on the quiet services
// of bench_services.h, with every question answered No.
#pragma once

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/bench_services.h"
#include "platform/core/clock.h"
#include "platform/ui/window.h"
#include "record/record_file.h"
#include "shell/shell.h"
#include "tools/thousand_point_test.h"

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

// The test of 1,000 points with 4 head and 4 reaction gauges that the
// drawing recordings and the first-showing measurement load as well, built on
// the first shipped sample.
inline void LoadThousandPointTest(record::TestRecord& record) {
    if (!record::ReadTestRecord(record, QStringLiteral(RILVANTO_BENCH_SAMPLE))) {
        std::fprintf(stderr, "cannot read %s\n", RILVANTO_BENCH_SAMPLE);
        std::exit(1);
    }
    samples::MakeThousandPointTest(record);
}

inline int RunWindowBenchmarks(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}

}  // namespace bench

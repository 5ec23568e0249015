// What the window benchmarks share: platform services that answer at once and
// show nothing, and the main function that runs the benchmarks on the
// offscreen platform.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "platform/ui/services.h"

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

// Platform services for the benchmarks of whole windows: message boxes that
// answer at once (OK unless told otherwise), a silent beep, a program end that does nothing, and the
// main function that runs the benchmarks on the offscreen platform.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "platform/ui/services.h"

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

// Platform services that do nothing, for benchmarks that drive windows: every
// message box answers OK, the beep is silent and the program never ends.
#pragma once

#include "platform/ui/services.h"

namespace bench {

class SilentMessages : public platform::MessageBoxes {
public:
    platform::MsgResult show(const platform::MessageSpec&) override { return platform::MsgResult::OK; }
};
class SilentBeeper : public platform::Beeper {
public:
    void beep() override {}
};
class NoProgramEnd : public platform::ProgramControl {
public:
    void endProgram() override {}
};

}  // namespace bench

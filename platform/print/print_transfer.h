// The closing steps shared by the print dialogs: one print command at a
// time, and the transfer notice shown before the dialog closes.
#pragma once

class QLabel;

namespace platform {
class Clock;
class EventPump;
}  // namespace platform

namespace platform::print {

// Holds `flag` set while a print command runs and clears it however the
// command ends, so that a click while its waits pump events is refused.
class RunningPrint {
public:
    explicit RunningPrint(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningPrint() { flag_ = false; }
    RunningPrint(const RunningPrint&) = delete;
    RunningPrint& operator=(const RunningPrint&) = delete;

private:
    bool& flag_;
};

// The notice turns red and says that the data goes to the printer, and
// stays so for two seconds of `clock`, events pumped meanwhile.
void ShowPrintTransfer(QLabel& notice, Clock& clock, EventPump* pump);

}  // namespace platform::print

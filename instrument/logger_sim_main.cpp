// rilvanto_logger_sim: a simulated data logger on a pseudo-terminal, for
// trying the instrument windows without a logger. It prints the device to
// put under SerialPorts/Com1 in Rilvanto/Rilvanto.ini and answers until it
// is stopped.
//
//     rilvanto_logger_sim [model 0|1|2] [channels]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "instrument/simulated_logger.h"

namespace {

// Up to two optional arguments choose the simulated logger, whose device path goes to the standard
// output; a loop then serves the line and echoes each received command to the error output. The
// exit code is 0 after the help text or once the loop ends, 1 without a pseudo-terminal and 2 for
// unusable arguments.
constexpr const char* kUsage =
    "Usage: rilvanto_logger_sim [MODEL] [CHANNELS]\n"
    "A simulated data logger on a pseudo-terminal. It prints the device to put under\n"
    "SerialPorts/Com1 in Rilvanto/Rilvanto.ini, answers the program until it is stopped\n"
    "(Ctrl+C) and prints the commands it receives on the error output.\n"
    "\n"
    "  MODEL     0 TC-31K (the default), 1 TDS-303, 2 TDS-302\n"
    "  CHANNELS  how many channels each record and scan reply carries, CH0 to\n"
    "            CH(CHANNELS-1); 9 by default. CH0 is the channel the control panels'\n"
    "            monitor shows; the readings take CH1 onwards, first the head gauges,\n"
    "            then the reaction gauges, so a test with h head and r reaction gauges\n"
    "            needs at least 1 + h + r.\n"
    "  --help    shows this text\n";

// A whole number within first .. last, or nothing.
std::optional<int> WholeNumber(const char* text, int first, int last) {
    char* end = nullptr;
    // Text without digits leaves end at the start, and trailing characters as in "9x" leave it
    // short of the terminator. An overflowing number comes back as the limit of long, which the
    // range test refuses before the cast.
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < first || value > last) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    // A missing argument takes its default, while one that is present but unusable gives no value
    // and ends in the usage text. "1 12" simulates model 1 with CH0 to CH11.
    const auto model = argc > 1 ? WholeNumber(argv[1], 0, 2) : std::optional<int>(0);
    const auto channels = argc > 2 ? WholeNumber(argv[2], 1, 99) : std::optional<int>(9);
    if (argc > 3 || !model || !channels) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    instrument::SimulatedLogger logger(*model, *channels);
    if (!logger.ok()) {
        std::fprintf(stderr, "no pseudo-terminal available\n");
        return 1;
    }
    std::printf("%s\n", logger.devicePath().toLocal8Bit().constData());
    // Output to a pipe is buffered, so without the flush a reader would not get the path while the
    // loop runs.
    std::fflush(stdout);
    // Kept across passes, so a command already echoed is not printed again.
    std::size_t shown = 0;
    while (logger.service(200)) {
        for (; shown < logger.commands.size(); ++shown)
            std::fprintf(stderr, "<- %s\n", logger.commands[shown].constData());
    }
    return 0;
}

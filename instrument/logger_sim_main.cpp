// rilvanto_logger_sim: a simulated data logger on a pseudo-terminal, for
// trying the instrument windows without a logger. It prints the device to
// put under SerialPorts/Com1 in Rilvanto/Rilvanto.ini and answers until it
// is stopped.
//
//     rilvanto_logger_sim [model 0|1|2] [channels]
#include <cstdio>
#include <cstdlib>

#include "instrument/simulated_logger.h"

int main(int argc, char** argv) {
    const int model = argc > 1 ? std::atoi(argv[1]) : 0;
    const int channels = argc > 2 ? std::atoi(argv[2]) : 9;
    instrument::SimulatedLogger logger(model, channels);
    if (!logger.ok()) {
        std::fprintf(stderr, "no pseudo-terminal available\n");
        return 1;
    }
    std::printf("%s\n", logger.devicePath().toLocal8Bit().constData());
    std::fflush(stdout);
    std::size_t shown = 0;
    while (logger.service(200)) {
        for (; shown < logger.commands.size(); ++shown)
            std::fprintf(stderr, "<- %s\n", logger.commands[shown].constData());
    }
    return 0;
}

// Registration of the instrument windows on one session of the run; a test
// hands in a session whose serial ports it scripts.
#pragma once

#include <memory>

#include "instrument/instrument_session.h"
#include "shell/shell.h"

namespace instrument {

// The run's own session, on the system's serial ports.
void RegisterWindows(app::Shell& shell);
void RegisterWindows(app::Shell& shell, std::shared_ptr<InstrumentSession> session);

}  // namespace instrument

// Registration of the instrument windows on one session of the run; a test
// hands in a session whose serial ports it scripts.
#pragma once

#include <memory>

#include "app/shell/shell.h"
#include "instrument/instrument_session.h"

namespace instrument {

void RegisterWindows(app::Shell& shell, std::shared_ptr<InstrumentSession> session);

}  // namespace instrument

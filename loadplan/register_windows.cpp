// The windows of the load-stage plan.
#include "app/windows.h"

namespace loadplan {

void RegisterWindows(app::Shell&) {}

}  // namespace loadplan

// The windows of the anchor test conditions.
#include "app/windows.h"

namespace conditions {

void RegisterWindows(app::Shell&) {}

}  // namespace conditions

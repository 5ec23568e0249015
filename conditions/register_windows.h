// The window kinds of the anchor test conditions, registered with the shell.
#pragma once

namespace app {
class Shell;
}

namespace conditions {

void RegisterWindows(app::Shell& shell);

}  // namespace conditions

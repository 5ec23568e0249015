// The window kinds of the readings editor, registered with the shell.
#pragma once

namespace app {
class Shell;
}

namespace readings {

void RegisterWindows(app::Shell& shell);

}  // namespace readings

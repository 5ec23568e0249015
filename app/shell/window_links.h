// What one window offers the windows of other folders. A window implements
// the link of its kind, and another window reaches it through the shell:
//
//     if (auto* graphs = shell.linkOf<app::GraphWindowLink>(app::WindowId::Form7)) ...
//
// so that windows are joined by typed member functions, never by finding a
// control by its name or by clicking another window's button in code, and so
// that no folder's library needs another folder's windows.
#pragma once

namespace app {

// Each link is an abstract class, named after the window's job and declared
// here, with only the operations and shared places that other windows use.

}  // namespace app

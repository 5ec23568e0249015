// Tool windows that stay above every other window: a window's outer frame is
// placed at a position and size in screen pixels, kept above all other
// windows or released, and shown, all without activating it.
#pragma once

namespace platform {

class Window;

// Places the outer frame of the window at (left, top) with the size
// width × height in screen pixels, puts it into the band of windows that stay
// above all others (onTop) or takes it out of it, brings it to the front of
// its band and shows it if it was hidden. The window is not activated: the
// active window stays as it was. A window that is not loaded is loaded first,
// as showing it would; one that has not been shown yet has no frame, and the
// size is taken for its inner area.
void SetWindowTopmost(Window& window, int left, int top, int width, int height, bool onTop);

// Whether the window is in the band of windows that stay above all others.
bool IsTopmost(const Window& window);

}  // namespace platform

// Work done once while the start window shows, so that the first showing of
// each window does not wait for it: the fonts of the windows opened and their
// glyphs drawn, the style's first polish and pictures, the message box and
// the grid drawn once, all off the screen.
#pragma once

namespace platform {

class WarmUp {
public:
    // Does the next piece of the work; false once everything is done. Each
    // piece is short, so that the caller can let its window's events run
    // between two pieces.
    bool step();

private:
    int next_ = 0;
};

}  // namespace platform

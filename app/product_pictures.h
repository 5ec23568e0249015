// The product's pictures, drawn in code: its emblem (the program's icon) and
// the picture of an anchor under test that the version window shows.
#pragma once

#include <QPixmap>

namespace app {

// Sizes are in logical pixels; the pixmaps hold `ratio` device pixels for
// each, so that a screen of a higher density shows them sharp.

// A square emblem: an anchor head with its bearing plate on a blue ground.
QPixmap ProductEmblem(int size, double ratio = 1.0);
// An anchor set into a slope, with the jack pulling at its head and a dial
// gauge beside the jack.
QPixmap ProductPicture(int width, int height, double ratio = 1.0);

}  // namespace app

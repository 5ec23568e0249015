// The product's pictures, drawn in code: its emblem (the program's icon) and
// the picture of an anchor under test that the version window shows.
#pragma once

#include <QPixmap>

namespace app {

// A square emblem: an anchor head with its bearing plate on a blue ground.
QPixmap ProductEmblem(int size);
// An anchor set into a slope, with the jack pulling at its head.
QPixmap ProductPicture(int width, int height);

}  // namespace app

#pragma once
// The program's icons as image files, for a desktop's icon theme: the build
// draws icon 128 at the sizes that the theme holds, from the same drawing
// that the windows show.
#include <string>

#include "platform/base/WinTypes.h"

// Writes `icon` as a PNG image of `size` × `size` pixels to the native path;
// false when it cannot be written. Enlarging keeps the drawing's pixels
// square and sharp (each becomes a block, the blocks then smoothed down to
// the size); shrinking averages them.
bool SaveIconAsPng(HICON icon, int size, const std::string& nativePath);

#pragma once

// Reading and writing images. The readers throw for a broken file, leaving the bitmap with whatever it had reached.

#include "base/core/YString.h"
#include "gui/graphics/YBitmap.h"

namespace ondrima {

class YStream;

/// Palette images, and grey ones without alpha, become paletted bitmaps; all others true colour in system storage.
void LoadPNG(YBitmap& bitmap, YStream& stream);
void SavePNG(const YBitmap& bitmap, YStream& stream);

/// Colour-mapped images become paletted bitmaps; `storage` is for the others.
void LoadTGA(YBitmap& bitmap, YStream& stream, BitmapStorage storage);

/// The icon of a file or folder: for a folder the PNG file ".directoryicon" in it or in the nearest folder above it,
/// otherwise the shell's icon nearest to `size` pixels. Without either, `bitmap` stays as it is.
void LoadFileIconBitmap(const YString& path, YBitmap& bitmap, int size);

}  // namespace ondrima

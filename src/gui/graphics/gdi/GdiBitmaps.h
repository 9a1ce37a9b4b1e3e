#pragma once

// Between YBitmap and GDI's bitmaps.

#include "gui/graphics/YBitmap.h"
#include "gui/graphics/gdi/YWin32DC.h"

namespace ondrima {

/// The header that describes our rows to GDI: top row first, uncompressed.
BITMAPINFOHEADER TopDownHeader(YSize size, int bitsPerPixel);

/// The DIB section that holds the pixels; null for a bitmap in plain memory.
const YSysBitmap* GetSysBitmap(const YBitmap& bitmap);

/// Copies the part `rect` of a back buffer to the same place in `context`. It is quickest from system storage.
void CopyToDevice(YWin32DC& context, const YBitmap& bitmap, const YRect& rect);

/// Makes `bitmap` a copy of `source`, opaque if that has no alpha at all. False, with `bitmap` empty, on failure.
bool FromHBITMAP(YBitmap& bitmap, const YSysBitmap& source);

/// The same for an icon, transparent where its mask says so.
bool FromIcon(YBitmap& bitmap, HICON icon);

}  // namespace ondrima

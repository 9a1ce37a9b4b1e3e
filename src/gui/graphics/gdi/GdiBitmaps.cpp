/*
 * Moves pixels between GDI objects and YBitmap, in both directions. Reading goes from a shell icon
 * to its colour and mask bitmaps and then to 32-bit pixels, with handles freed where they were
 * obtained; drawing goes through a memory context that holds the bitmap's section.
 */
#include "gui/graphics/gdi/GdiBitmaps.h"

#include <shellapi.h>

#include <algorithm>

#include "base/core/Guarded.h"
#include "gui/graphics/SystemSurface.h"

namespace ondrima {
namespace {

/// Makes `bitmap` the pixels of `source` as GDI converts them to 32 bits. False, with `bitmap` empty, on failure.
bool FetchPixels(YBitmap& bitmap, const YSysBitmap& source) {
    bitmap.Free();
    return Guarded("YBitmap::FromHBITMAP", false, [&] {
        // The pixels go into a local first, so that a failure at any later step leaves `bitmap`
        // empty.
        YBitmap fetched(source.GetSize());
        if (fetched.IsEmpty()) return false;
        BITMAPINFO format{TopDownHeader(fetched.GetSize(), 32)};
        const YWin32DC screen = YWin32DC::CreateForWindow(nullptr);
        if (!GetDIBits(screen.GetHandle(), source.GetHandle(), 0, fetched.GetHeight(), fetched.Pixels().data(), &format,
                       DIB_RGB_COLORS))
            return false;
        bitmap = std::move(fetched);
        return true;
    });
}

}  // namespace

BITMAPINFOHEADER TopDownHeader(YSize size, int bitsPerPixel) {
    // A negative height means that the first row in memory is the top one: 16 rows give -16.
    return {.biSize = sizeof(BITMAPINFOHEADER),
            .biWidth = size.width,
            .biHeight = -size.height,
            .biPlanes = 1,
            .biBitCount = static_cast<WORD>(bitsPerPixel),
            .biCompression = BI_RGB};
}

void CopyToDevice(YWin32DC& context, const YBitmap& bitmap, const YRect& rect) {
    const YRect area = rect.Intersection(bitmap.GetBounds());
    if (area.IsEmpty()) return;
    YBitmap copy;
    if (!bitmap.GetSystemBitmap()) {
        copy = bitmap;
        if (!copy.CreateSystemBitmap()) throw YException(u"Could not create system bitmap with direct access.");
    }
    YWin32DC source = YWin32DC::CreateCompatible(context);
    // `area` is not empty, so the bitmap is not either, and an empty `copy` can only mean that
    // none was needed.
    const YWin32DC::Selection selection = source.Select(*GetSysBitmap(copy.IsEmpty() ? bitmap : copy));
    context.BitBlt(area, source, area.TopLeft());
    GdiFlush();  // The caller may change the pixels as soon as we return.
}

bool FromHBITMAP(YBitmap& bitmap, const YSysBitmap& source) {
    if (!FetchPixels(bitmap, source)) return false;
    // GDI leaves alpha at 0 for bitmaps that carry none; a single other value is taken as real
    // alpha and nothing changes.
    if (std::ranges::all_of(bitmap.Pixels(), [](YColor pixel) { return pixel.a == 0; }))
        for (YColor& pixel : bitmap.Pixels()) pixel.a = 255;
    return true;
}

bool FromIcon(YBitmap& bitmap, HICON icon) {
    bitmap.Free();
    ICONINFO parts;
    if (!GetIconInfo(icon, &parts)) return false;
    // GetIconInfo creates both bitmaps for the caller, who must delete them.
    const YSysBitmap colors(parts.hbmColor, HandleOwnership::Owned);
    const YSysBitmap mask(parts.hbmMask, HandleOwnership::Owned);
    if (!FromHBITMAP(bitmap, colors)) return false;

    YBitmap holes;
    FetchPixels(holes, mask);
    const YRect masked = bitmap.GetBounds().Intersection(holes.GetBounds());
    // White in the mask means transparent; alpha is left out of the comparison so that only colour
    // decides.
    for (int y = 0; y <= masked.bottom; ++y)
        for (int x = 0; x <= masked.right; ++x)
            if (holes.At(x, y).WithAlpha(0) != YColor{}) bitmap.At(x, y).a = 0;
    return true;
}

void LoadShellIcon(const YString& path, ShellIconSize size, YBitmap& bitmap) {
    SHFILEINFOW file{};
    const UINT request = SHGFI_ICON | (size == ShellIconSize::Small ? SHGFI_SMALLICON : SHGFI_LARGEICON);
    if (!SHGetFileInfoW(reinterpret_cast<const wchar_t*>(path.Data()), 0, &file, sizeof file, request) || !file.hIcon)
        return;
    // The pixels are copied out, so the icon can be destroyed right after.
    FromIcon(bitmap, file.hIcon);
    DestroyIcon(file.hIcon);
}

}  // namespace ondrima

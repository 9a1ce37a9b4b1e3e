#pragma once

#include <span>

#include "gui/graphics/Tiling.h"
#include "gui/graphics/gdi/YGDIObject.h"

namespace ondrima {

/// A device context. Rectangles are inclusive. Every failure throws, that of a drawing call with YErrorCode::Drawing.
/// Used on the thread that paints.
class YWin32DC {
public:
    /// Keeps an object selected for as long as it lives. The context and the object must outlive it.
    class Selection {
    public:
        Selection(const Selection&) = delete;
        Selection& operator=(const Selection&) = delete;
        ~Selection() { SelectObject(context, displaced); }

    private:
        friend class YWin32DC;
        Selection(HDC context, HGDIOBJ displaced) : context(context), displaced(displaced) {}

        HDC context;
        HGDIOBJ displaced;
    };

    YWin32DC(HDC handle, HandleOwnership ownership)
        : handle(handle), release(ownership == HandleOwnership::Owned ? Release::Delete : Release::None) {}
    YWin32DC(const YWin32DC&) = delete;
    YWin32DC& operator=(const YWin32DC&) = delete;
    ~YWin32DC();

    // Memory contexts.
    static YWin32DC CreateCompatibleWithDesktop();
    static YWin32DC CreateCompatible(const YWin32DC& other);
    /// The window's own context, or for null the whole screen's.
    static YWin32DC CreateForWindow(HWND window);

    HDC GetHandle() const { return handle; }

    [[nodiscard]] Selection Select(const YGDIObject& object);
    /// The context keeps a copy of the region.
    void SelectClipRegion(const YWin32Region& region);

    // Outlined with the selected pen and filled with the selected brush.
    void Rectangle(const YRect& rect);
    void RoundRect(const YRect& rect, YSize cornerEllipse);
    void Ellipse(const YRect& rect);
    void Polygon(std::span<const YPoint> points);

    /// Drawing it a second time erases it.
    void DrawFocusRect(const YRect& rect);

    void BitBlt(const YRect& to, const YWin32DC& source, YPoint from, DWORD rasterOperation = SRCCOPY);
    void StretchBlt(const YRect& to, const YWin32DC& source, const YRect& from, DWORD rasterOperation = SRCCOPY);

    enum class SourceAlpha { Ignored, Premultiplied };
    /// Does nothing for an empty destination.
    void AlphaBlend(const YRect& to, const YWin32DC& source, const YRect& from, std::uint8_t alpha,
                    SourceAlpha sourceAlpha);
    /// Does nothing for an empty source either.
    void TileAlphaBlend(const YRect& to, const YWin32DC& source, const YRect& from, std::uint8_t alpha,
                        SourceAlpha sourceAlpha, Tiling tiling = kTileBothWays);

protected:
    /// A new memory context compatible with the screen.
    YWin32DC();

private:
    enum class Release { None, Delete, GiveBackToWindow };

    YWin32DC(HDC handle, HWND window) : handle(handle), release(Release::GiveBackToWindow), window(window) {}

    HDC handle;
    Release release;
    HWND window = nullptr;
};

/// A memory context that draws into a bitmap, or from it.
class YWin32BitmapDC : public YWin32DC {
public:
    explicit YWin32BitmapDC(const YSysBitmap& bitmap) : selection(Select(bitmap)) {}
    /// Draws only inside `clip`.
    YWin32BitmapDC(const YSysBitmap& bitmap, const YRect& clip);
    /// The bitmap's pixels are up to date afterwards.
    ~YWin32BitmapDC() { GdiFlush(); }

private:
    Selection selection;
};

}  // namespace ondrima

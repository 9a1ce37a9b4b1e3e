#pragma once

// Owners of GDI objects. Rectangles are inclusive, as everywhere; GDI never sees the alpha of a colour. What cannot be
// created throws. Used on the thread that paints.

#include <windows.h>

#include <cstdint>
#include <utility>

#include "base/core/YColor.h"
#include "gui/graphics/raster/Geometry.h"

namespace ondrima {

class YAlphaMask;

enum class HandleOwnership { Owned, Borrowed };

/// With GDI's exclusive right and bottom.
RECT ToGdiRect(const YRect& rect);

class YGDIObject {
public:
    YGDIObject(YGDIObject&& other) noexcept
        : handle(std::exchange(other.handle, nullptr)), ownership(other.ownership) {}
    YGDIObject& operator=(YGDIObject&&) = delete;

    HGDIOBJ GetObjectHandle() const { return handle; }
    /// For when Windows takes the object over, as SetWindowRgn does.
    void Disown() { ownership = HandleOwnership::Borrowed; }

protected:
    YGDIObject(HGDIOBJ handle, HandleOwnership ownership) : handle(handle), ownership(ownership) {}
    ~YGDIObject();

private:
    HGDIOBJ handle;
    HandleOwnership ownership;
};

class YSysBitmap : public YGDIObject {
public:
    /// A null handle gives an object of no size that cannot be selected.
    YSysBitmap(HBITMAP handle, HandleOwnership ownership);

    HBITMAP GetHandle() const { return static_cast<HBITMAP>(GetObjectHandle()); }
    YSize GetSize() const { return size; }

private:
    YSize size;
};

class YWin32Pen : public YGDIObject {
public:
    YWin32Pen(int width, YColor color, int style = PS_SOLID);
};

class YWin32Brush : public YGDIObject {
public:
    /// The hollow brush, which fills nothing.
    YWin32Brush();
    explicit YWin32Brush(YColor color);
};

class YWin32Region : public YGDIObject {
public:
    enum class Shape { Rectangular, Elliptic };

    explicit YWin32Region(const YRect& rect, Shape shape = Shape::Rectangular);

    HRGN GetHandle() const { return static_cast<HRGN>(GetObjectHandle()); }
};

/// The pixels whose coverage is at least `threshold`: the outline of a shaped window.
YWin32Region CreateRegionFromAlphaMask(const YAlphaMask& mask, std::uint8_t threshold);

}  // namespace ondrima

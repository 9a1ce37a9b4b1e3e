#include "gui/graphics/gdi/YGDIObject.h"

#include "base/core/YException.h"
#include "gui/graphics/YAlphaMask.h"

namespace ondrima {
namespace {

HGDIOBJ Created(HGDIOBJ handle, const char16_t* failure) {
    if (!handle) throw YException(failure);
    return handle;
}

COLORREF ToColorRef(YColor color) {
    return RGB(color.r, color.g, color.b);
}

HRGN CreateRegion(const YRect& rect, YWin32Region::Shape shape) {
    const RECT box = ToGdiRect(rect);
    return shape == YWin32Region::Shape::Rectangular ? CreateRectRgnIndirect(&box) : CreateEllipticRgnIndirect(&box);
}

}  // namespace

RECT ToGdiRect(const YRect& rect) {
    return {rect.left, rect.top, SaturatingSum(rect.right, 1), SaturatingSum(rect.bottom, 1)};
}

YGDIObject::~YGDIObject() {
    if (handle && ownership == HandleOwnership::Owned) DeleteObject(handle);
}

YSysBitmap::YSysBitmap(HBITMAP handle, HandleOwnership ownership) : YGDIObject(handle, ownership) {
    BITMAP description;
    if (handle && GetObjectW(handle, sizeof description, &description))
        size = {description.bmWidth, description.bmHeight};
}

YWin32Pen::YWin32Pen(int width, YColor color, int style)
    : YGDIObject(Created(CreatePen(style, width, ToColorRef(color)), u"Could not create system pen."),
                 HandleOwnership::Owned) {}

YWin32Brush::YWin32Brush()
    : YGDIObject(Created(GetStockObject(NULL_BRUSH), u"Could not create hollow brush."), HandleOwnership::Borrowed) {}

YWin32Brush::YWin32Brush(YColor color)
    : YGDIObject(Created(CreateSolidBrush(ToColorRef(color)), u"Could not create solid brush."),
                 HandleOwnership::Owned) {}

YWin32Region::YWin32Region(const YRect& rect, Shape shape)
    : YGDIObject(Created(CreateRegion(rect, shape), u"Could not create rectangular region."), HandleOwnership::Owned) {}

YWin32Region CreateRegionFromAlphaMask(const YAlphaMask& mask, std::uint8_t threshold) {
    YWin32Region region(mask.GetBounds());
    const YWin32Region gap(YRect{});
    for (int y = 0; y < mask.GetHeight(); ++y) {
        for (int x = 0; x < mask.GetWidth(); ++x) {
            const int gapStart = x;
            while (x < mask.GetWidth() && mask.GetCoverage(x, y) < threshold) ++x;
            if (x == gapStart) continue;
            SetRectRgn(gap.GetHandle(), gapStart, y, x, y + 1);
            CombineRgn(region.GetHandle(), region.GetHandle(), gap.GetHandle(), RGN_DIFF);
        }
    }
    return region;
}

}  // namespace ondrima

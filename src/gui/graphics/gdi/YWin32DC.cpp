#include "gui/graphics/gdi/YWin32DC.h"

#include <vector>

#include "base/core/YException.h"

namespace ondrima {
namespace {

HDC Created(HDC handle, const char16_t* failure) {
    if (!handle) throw YException(failure);
    return handle;
}

void Check(bool succeeded) {
    if (!succeeded) throw YException(u"GDI operation error.", YErrorCode::Drawing);
}

}  // namespace

YWin32DC::YWin32DC()
    : YWin32DC(Created(CreateCompatibleDC(nullptr), u"Could not create device context compatible with desktop."),
               HandleOwnership::Owned) {}

YWin32DC::~YWin32DC() {
    if (release == Release::Delete && handle) DeleteDC(handle);
    if (release == Release::GiveBackToWindow) ReleaseDC(window, handle);
}

YWin32DC YWin32DC::CreateCompatibleWithDesktop() {
    return YWin32DC();
}

YWin32DC YWin32DC::CreateCompatible(const YWin32DC& other) {
    return {Created(CreateCompatibleDC(other.handle), u"Could not close a device context."), HandleOwnership::Owned};
}

YWin32DC YWin32DC::CreateForWindow(HWND window) {
    return {Created(GetDC(window), u"Could not create a device context for a window."), window};
}

YWin32DC::Selection YWin32DC::Select(const YGDIObject& object) {
    if (!object.GetObjectHandle()) throw YException(u"Not initialized GDI object specified to select.");
    // The result tells of every failure; the thread's last error only of some.
    const HGDIOBJ displaced = SelectObject(handle, object.GetObjectHandle());
    Check(displaced && displaced != HGDI_ERROR);
    return {handle, displaced};
}

void YWin32DC::SelectClipRegion(const YWin32Region& region) {
    if (!region.GetHandle()) throw YException(u"Not initialized clipping region specified to select.");
    Check(SelectClipRgn(handle, region.GetHandle()) != ERROR);
}

void YWin32DC::Rectangle(const YRect& rect) {
    const RECT box = ToGdiRect(rect);
    Check(::Rectangle(handle, box.left, box.top, box.right, box.bottom));
}

void YWin32DC::RoundRect(const YRect& rect, YSize cornerEllipse) {
    const RECT box = ToGdiRect(rect);
    Check(::RoundRect(handle, box.left, box.top, box.right, box.bottom, cornerEllipse.width, cornerEllipse.height));
}

void YWin32DC::Ellipse(const YRect& rect) {
    const RECT box = ToGdiRect(rect);
    Check(::Ellipse(handle, box.left, box.top, box.right, box.bottom));
}

void YWin32DC::Polygon(std::span<const YPoint> points) {
    std::vector<POINT> corners;
    for (const YPoint& point : points) corners.push_back({point.x, point.y});
    Check(::Polygon(handle, corners.data(), static_cast<int>(corners.size())));
}

void YWin32DC::DrawFocusRect(const YRect& rect) {
    const RECT box = ToGdiRect(rect);
    Check(::DrawFocusRect(handle, &box));
}

void YWin32DC::BitBlt(const YRect& to, const YWin32DC& source, YPoint from, DWORD rasterOperation) {
    Check(::BitBlt(handle, to.left, to.top, to.Width(), to.Height(), source.handle, from.x, from.y, rasterOperation));
}

void YWin32DC::StretchBlt(const YRect& to, const YWin32DC& source, const YRect& from, DWORD rasterOperation) {
    Check(::StretchBlt(handle, to.left, to.top, to.Width(), to.Height(), source.handle, from.left, from.top,
                       from.Width(), from.Height(), rasterOperation));
}

void YWin32DC::AlphaBlend(const YRect& to, const YWin32DC& source, const YRect& from, std::uint8_t alpha,
                          SourceAlpha sourceAlpha) {
    if (to.IsEmpty()) return;
    const BYTE format = sourceAlpha == SourceAlpha::Premultiplied ? AC_SRC_ALPHA : 0;
    Check(::AlphaBlend(handle, to.left, to.top, to.Width(), to.Height(), source.handle, from.left, from.top,
                       from.Width(), from.Height(), {AC_SRC_OVER, 0, alpha, format}));
}

void YWin32DC::TileAlphaBlend(const YRect& to, const YWin32DC& source, const YRect& from, std::uint8_t alpha,
                              SourceAlpha sourceAlpha, Tiling tiling) {
    RECT box;
    Check(GetClipBox(handle, &box) != ERROR);
    ForEachTile(to, from, tiling, {box.left, box.top, box.right - 1, box.bottom - 1},
                [&](const YRect& tile, const YRect& part) { AlphaBlend(tile, source, part, alpha, sourceAlpha); });
}

YWin32BitmapDC::YWin32BitmapDC(const YSysBitmap& bitmap, const YRect& clip) : YWin32BitmapDC(bitmap) {
    // GDI would turn an inverted rectangle round and draw inside it.
    if (clip != YRect::FromSize(bitmap.GetSize())) SelectClipRegion(YWin32Region(clip.IsEmpty() ? YRect{} : clip));
}

}  // namespace ondrima

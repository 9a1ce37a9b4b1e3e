// On Windows, a system surface is a device-independent bitmap section.

#include <algorithm>

#include "gui/graphics/SystemSurface.h"
#include "gui/graphics/gdi/GdiBitmaps.h"

namespace ondrima {
namespace {

using ColorTable = std::array<RGBQUAD, std::tuple_size_v<YPalette>>;

ColorTable ToColorTable(const YPalette& palette) {
    ColorTable table;
    // RGBQUAD stores blue first, and its fourth byte is reserved and must be 0, so the palette's
    // alpha is dropped.
    std::ranges::transform(palette, table.begin(), [](YColor color) { return RGBQUAD{color.b, color.g, color.r, 0}; });
    return table;
}

/// Every call makes its own contexts, pen and brush, so that a bitmap holds no more than one GDI handle.
class DibSurface final : public SystemSurface {
public:
    // `bits` points into memory that GDI frees along with the section, so the two have to stay
    // together.
    DibSurface(YSysBitmap section, void* bits) : section(std::move(section)), bits(bits) {}

    /// There is no other kind of surface.
    static const YSysBitmap& SectionOf(const SystemSurface& surface) {
        return static_cast<const DibSurface&>(surface).section;
    }

    void* GetBits() const override { return bits; }

    void SetPalette(const YPalette& palette) override {
        const ColorTable table = ToColorTable(palette);
        // GDI reaches a section's colour table only through a context in which it is selected; the
        // temporary one lasts until the end of the statement.
        SetDIBColorTable(YWin32BitmapDC(section).GetHandle(), 0, table.size(), table.data());
    }

    void AlphaBlend(const YRect& clip, const YRect& to, const SystemSurface& source, const YRect& from,
                    std::uint8_t alpha, Tiling tiling) override {
        // Nothing would show, so no contexts are made.
        if (!to.Intersects(clip)) return;
        YWin32BitmapDC(section, clip)
            .TileAlphaBlend(to, YWin32BitmapDC(SectionOf(source)), from, alpha, YWin32DC::SourceAlpha::Premultiplied,
                            tiling);
    }

    void StretchCopy(const YRect& clip, const YRect& to, const SystemSurface& source, const YRect& from) override {
        // GDI would mirror into or out of an inverted rectangle, which nine-part images have when they are squeezed.
        if (to.IsEmpty() || from.IsEmpty()) return;
        YWin32BitmapDC(section, clip).StretchBlt(to, YWin32BitmapDC(SectionOf(source)), from);
    }

    void Rectangle(const YRect& clip, const YRect& rect, YColor color) override {
        DrawShape(clip, color, ShapeStyle::Outline, [&](YWin32DC& context) { context.Rectangle(rect); });
    }

    void RoundRectangle(const YRect& clip, const YRect& rect, int corner, YColor color, ShapeStyle style) override {
        DrawShape(clip, color, style, [&](YWin32DC& context) { context.RoundRect(rect, {corner, corner}); });
    }

    void Ellipse(const YRect& clip, const YRect& rect, YColor color, ShapeStyle style) override {
        DrawShape(clip, color, style, [&](YWin32DC& context) { context.Ellipse(rect); });
    }

    void Polygon(const YRect& clip, std::span<const YPoint> points, YColor color, ShapeStyle style) override {
        DrawShape(clip, color, style, [&](YWin32DC& context) { context.Polygon(points); });
    }

private:
    template <class Draw>
    void DrawShape(const YRect& clip, YColor color, ShapeStyle style, Draw draw) {
        // Locals are destroyed in reverse order: the selections end first, then brush and pen, and
        // the context last. GDI does not delete a pen or brush that is still selected, so keep the
        // declarations in this order.
        YWin32BitmapDC context(section, clip);
        const YWin32Pen pen(1, color);
        const YWin32Brush brush = style == ShapeStyle::Filled ? YWin32Brush(color) : YWin32Brush();
        const YWin32DC::Selection penSelection = context.Select(pen);
        const YWin32DC::Selection brushSelection = context.Select(brush);
        draw(context);
    }

    YSysBitmap section;
    void* bits;
};

}  // namespace

bool SystemSurface::IsAvailable() {
    return true;
}

std::unique_ptr<SystemSurface> SystemSurface::Create(YSize size, const YPalette* palette) {
    // BITMAPINFO is declared with room for one colour, so this puts the whole table right behind
    // the header, where GDI looks for it. Without a palette the table stays zero and the format is
    // 32 bits, which has none to read.
    struct {
        BITMAPINFOHEADER header;
        ColorTable colors;
    } format{TopDownHeader(size, palette ? 8 : 32)};
    if (palette) {
        format.header.biClrUsed = format.colors.size();
        format.colors = ToColorTable(*palette);
    }
    void* bits = nullptr;
    YSysBitmap section(
        CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&format), DIB_RGB_COLORS, &bits, nullptr, 0),
        HandleOwnership::Owned);
    // The section already owns its handle, so an early return releases it.
    if (!section.GetHandle() || !bits) return nullptr;
    return std::make_unique<DibSurface>(std::move(section), bits);
}

// The pointer leads into the bitmap's surface and is good only while that surface exists; a bitmap
// outside system storage gives null.
const YSysBitmap* GetSysBitmap(const YBitmap& bitmap) {
    const SystemSurface* surface = bitmap.GetSystemBitmap();
    return surface ? &DibSurface::SectionOf(*surface) : nullptr;
}

}  // namespace ondrima

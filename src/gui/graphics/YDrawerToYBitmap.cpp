/*
 * Paints into a YBitmap, deciding call by call whether the system draws on the target's surface or
 * a kernel writes its pixels. Bitmap transfers make that choice in Transfer, outlines and filled
 * shapes in SurfaceForOpaque or SurfaceForShape; a null surface means the kernel. Clip rectangle
 * and current points live in the target, so drawers over one bitmap share them. System blending
 * reads a snapshot of the source, so after a bitmap's pixels change, even by drawing into it here,
 * UpdateBitmap must be called before it is used as a source again.
 */
#include "gui/graphics/YDrawerToYBitmap.h"

#include "base/core/Guarded.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/SystemSurface.h"
#include "gui/graphics/YFont.h"
#include "gui/graphics/raster/BlockTransfer.h"
#include "gui/graphics/raster/Lines.h"
#include "gui/graphics/raster/MaskTransfer.h"
#include "gui/graphics/raster/Polygons.h"
#include "gui/graphics/raster/RoundShapes.h"
#include "gui/graphics/raster/StretchTransfer.h"

// Whatever allocates or calls the system is guarded; the other primitives cannot throw.

namespace ondrima {
namespace {

/// From this alpha on, a colour is drawn as opaque by the system.
constexpr int kNearlyOpaque = 240;
/// A shadow would blur smaller text.
constexpr int kMinShadowedLineHeight = 11;
constexpr YPoint kShadowOffset{1, 1};

YRect BoxAround(YPoint center, int radius) {
    // Starts from the centre pixel itself, so a radius of 3 gives a box 7 pixels across.
    return YRect::FromSize(center, {1, 1}).Grown(radius, radius);
}

/// The system refuses a transfer that reads past its source and draws nothing, where the kernels draw the part that
/// the source has.
bool SystemCanRead(const YBitmap& source, const YRect& from) {
    return source.GetBounds().Contains(from);
}

}  // namespace

// A true-colour bitmap that already has this size is kept with its contents and its storage. After
// a failure the bitmap is empty, which PrepareBitmap reports as false.
void YDrawerToYBitmap::CreateBitmap(YBitmap& bitmap, YSize size) {
    Guarded("YDrawerToYBitmap::CreateBitmap", [&] { bitmap.Create(size, BitmapStorage::System); });
}

void YDrawerToYBitmap::UpdateBitmap(const YBitmap& bitmap) {
    // Only drops the snapshot; the next PrepareBitmap takes a new one.
    bitmap.ReleaseAlphaBitmap();
}

bool YDrawerToYBitmap::PrepareBitmap(const YBitmap& bitmap) {
    return !bitmap.IsEmpty() && Guarded("YDrawerToYBitmap::PrepareBitmap", false, [&] {
        // An existing snapshot is used again without checking whether it is still current. Where
        // the system does not draw, there is none even after this call, yet the result is true,
        // because the kernels read the pixels themselves.
        if (!bitmap.GetAlphaBitmap()) bitmap.CreateWithAlpha();
        return true;
    });
}

/// With nothing inside the clip rectangle, the kernels are the quicker way to draw nothing.
SystemSurface* YDrawerToYBitmap::SurfaceToDrawOn() const {
    // A paletted target can have a system surface too, but nothing may draw into it. The null
    // sends callers to the kernels, which get an empty view from it.
    return target->IsPaletted() || target->GetClipRect().IsEmpty() ? nullptr : target->GetSystemBitmap();
}

SystemSurface* YDrawerToYBitmap::SurfaceForOpaque(YColor color, YColorOp op) const {
    // Copy counts as opaque whatever the alpha is. Alphablend does from 240 on, so a colour with
    // alpha 239 is still blended by a kernel. All other operations go to the kernels.
    const bool opaque = op == YColorOp::Copy || (op == YColorOp::Alphablend && color.a >= kNearlyOpaque);
    return opaque ? SurfaceToDrawOn() : nullptr;
}

SystemSurface* YDrawerToYBitmap::SurfaceForShape(YColor color, YColorOp op) const {
    // Round shapes, circles and polygons need this extra permission; Rectangle asks
    // SurfaceForOpaque directly.
    return systemDrawsShapes ? SurfaceForOpaque(color, op) : nullptr;
}

template <class Kernel>
void YDrawerToYBitmap::Transfer(const YRect& to, const YBitmap& source, const YRect& from, Tiling tiling,
                                std::uint8_t alpha, YColorOp op, Kernel kernel) {
    // Comes before the choice below because the system path dereferences the snapshot. An empty
    // source draws nothing.
    if (!PrepareBitmap(source)) return;
    // The system takes over only for Alphablend, only if the source has all of `from`, and only on
    // a target with a usable surface. If one of these is missing, the kernel draws.
    if (SystemSurface* surface =
            op == YColorOp::Alphablend && SystemCanRead(source, from) ? SurfaceToDrawOn() : nullptr)
        return surface->AlphaBlend(GetClipRect(), to, *source.GetAlphaBitmap(), from, alpha, tiling);
    // Must live until the kernel returns, since for a paletted source the view points into it.
    std::vector<YColor> expanded;
    kernel(source.SourceView(expanded));
}

YRect YDrawerToYBitmap::GetClipRect() const {
    return target->GetClipRect();
}

void YDrawerToYBitmap::SetClipRect(const YRect& rect) {
    target->SetClipRect(rect);
}

void YDrawerToYBitmap::PatBlt(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha,
                              YColorOp op) {
    Guarded("YDrawerToYBitmap::PatBlt", [&] {
        // Replaces the tile-by-tile version of the base class: system or kernel gets the whole
        // area in one call. The pattern is anchored at the corner of `to`, so clipping does not
        // shift it.
        Transfer(to, source, from, kTileBothWays, alpha, op, [&](ConstPixelView pixels) {
            PatBltKernel(target->View(), to, pixels, from, alpha, to.TopLeft(), op);
        });
    });
}

void YDrawerToYBitmap::BitBlt(const YRect& to, const YBitmap& source, YPoint from, std::uint8_t alpha, YColorOp op) {
    Guarded("YDrawerToYBitmap::BitBlt", [&] {
        const auto kernel = [&](ConstPixelView pixels) { BitBltKernel(target->View(), to, pixels, from, alpha, op); };
        // Source and destination have the same size here, so nothing is scaled.
        if (op != YColorOp::Copy)
            return Transfer(to, source, YRect::FromSize(from, to.Size()), kNoTiling, alpha, op, kernel);
        // Back buffers are copied on every paint, and must not be given an alpha bitmap for it.
        std::vector<YColor> expanded;
        kernel(source.SourceView(expanded));
    });
}

// Masks are drawn by the kernel even on a target with a system surface.
void YDrawerToYBitmap::AlphaMask(const YRect& to, const YAlphaMask& mask, YPoint from, YColor color, YColorOp op) {
    AlphaMaskKernel(target->View(), to, mask.View(), from, color, op);
}

void YDrawerToYBitmap::StretchBlt(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha,
                                  YColorOp op) {
    Guarded("YDrawerToYBitmap::StretchBlt", [&] {
        // A plain copy between two system bitmaps reads the source's own surface, because the
        // snapshot's premultiplied colours would be wrong here. It therefore needs no
        // PrepareBitmap. Every other case goes through Transfer, where Copy ends up in the kernel.
        const bool bySystem = op == YColorOp::Copy && source.GetSystemBitmap() && SystemCanRead(source, from);
        if (SystemSurface* surface = bySystem ? SurfaceToDrawOn() : nullptr)
            return surface->StretchCopy(GetClipRect(), to, *source.GetSystemBitmap(), from);
        Transfer(to, source, from, kNoTiling, alpha, op,
                 [&](ConstPixelView pixels) { StretchBltKernel(target->View(), to, pixels, from, alpha, op); });
    });
}

void YDrawerToYBitmap::StretchBltH(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha,
                                   YColorOp op) {
    Guarded("YDrawerToYBitmap::StretchBltH", [&] {
        // The tiling tells the system to repeat downwards, as StretchBltHKernel does, so both
        // paths must be changed together.
        Transfer(to, source, from, kTileVertically, alpha, op,
                 [&](ConstPixelView pixels) { StretchBltHKernel(target->View(), to, pixels, from, alpha, op); });
    });
}

void YDrawerToYBitmap::StretchBltV(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha,
                                   YColorOp op) {
    Guarded("YDrawerToYBitmap::StretchBltV", [&] {
        // The counterpart of StretchBltH: here the repetition runs sideways.
        Transfer(to, source, from, kTileHorizontally, alpha, op,
                 [&](ConstPixelView pixels) { StretchBltVKernel(target->View(), to, pixels, from, alpha, op); });
    });
}

void YDrawerToYBitmap::AlignedTextOut(const YFont& font, const YRect& rect, std::u16string_view text, YTextFlags flags,
                                      YColor color, YColorOp op) {
    // Invisible text is left out before the layout is computed, even for Copy.
    if (color.a == 0 || !Draws(op)) return;
    Guarded("YDrawerToYBitmap::AlignedTextOut", [&] {
        // Computed once and walked up to twice, for the shadow and for the text, so both have the
        // same line breaks and positions.
        const AlignedTextLayout layout(font, rect, text, flags);
        const PixelView view = target->View();
        const auto draw = [&](YPoint offset, YColor ink) {
            layout.ForEachGlyph([&](const YGlyph& glyph, YPoint position) {
                GlyphKernel(view, position + offset, glyph.mask->View(), ink, op);
            });
        };
        const YColor shadow = ScaledAlpha(Inverted(color), shadowAlpha);
        // The shadow must come first, or it would cover the letters. It is the same glyphs in the
        // inverted colour, one pixel to the right and down.
        if (shadow.a != 0 && font.GetLineHeight() >= kMinShadowedLineHeight) draw(kShadowOffset, shadow);
        draw({}, color);
    });
}

void YDrawerToYBitmap::MoveTo(YPoint point) {
    // Kept apart from the point that MoveToF sets, so whole and fractional lines can be mixed.
    target->currentPoint = point;
}

void YDrawerToYBitmap::LineTo(YPoint point, YColor color, YColorOp op) {
    LineToThunk(target->View(), target->currentPoint, point, color, op);
}

void YDrawerToYBitmap::MoveToF(YPointF point) {
    target->currentPointF = point;
}

void YDrawerToYBitmap::LineToF(YPointF point, YColor color, YColorOp op) {
    LineToFThunk(target->View(), target->currentPointF, point, color, op);
}

void YDrawerToYBitmap::Rectangle(const YRect& rect, YColor color, YColorOp op) {
    Guarded("YDrawerToYBitmap::Rectangle", [&] {
        // The system is given the clip rectangle with each call, while the kernel finds it in the
        // view.
        if (SystemSurface* surface = SurfaceForOpaque(color, op)) return surface->Rectangle(GetClipRect(), rect, color);
        RectangleKernel(target->View(), rect, color, op);
    });
}

void YDrawerToYBitmap::FillRectangle(const YRect& rect, YColor color, YColorOp op) {
    // Has no system path, unlike the outline above, and so needs no guard.
    FillRectangleKernel(target->View(), rect, color, op);
}

void YDrawerToYBitmap::FillRectangleGradient(const YRect& rect, YColor from, YColor to, GradientDirection direction,
                                             YColorOp op) {
    FillRectangleGradientKernel(target->View(), rect, from, to, direction, op);
}

void YDrawerToYBitmap::RoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op) {
    Guarded("YDrawerToYBitmap::RoundRectangle", [&] {
        // A translucent colour, or a target without a surface, falls through to the kernel.
        if (SystemSurface* surface = SurfaceForShape(color, op))
            return surface->RoundRectangle(GetClipRect(), rect, radius, color, ShapeStyle::Outline);
        RoundRectangleKernel(target->View(), rect, radius, color, op);
    });
}

void YDrawerToYBitmap::FillRoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op) {
    Guarded("YDrawerToYBitmap::FillRoundRectangle", [&] {
        if (SystemSurface* surface = SurfaceForShape(color, op))
            return surface->RoundRectangle(GetClipRect(), rect, radius, color, ShapeStyle::Filled);
        FillRoundRectangleKernel(target->View(), rect, radius, color, op);
    });
}

void YDrawerToYBitmap::Circle(YPoint center, int radius, YColor color, YColorOp op) {
    Guarded("YDrawerToYBitmap::Circle", [&] {
        // The system wants the enclosing box, the kernel the centre and the radius.
        if (SystemSurface* surface = SurfaceForShape(color, op))
            return surface->Ellipse(GetClipRect(), BoxAround(center, radius), color, ShapeStyle::Outline);
        CircleKernel(target->View(), center, radius, color, op);
    });
}

void YDrawerToYBitmap::FillCircle(YPoint center, int radius, YColor color, YColorOp op) {
    Guarded("YDrawerToYBitmap::FillCircle", [&] {
        if (SystemSurface* surface = SurfaceForShape(color, op))
            return surface->Ellipse(GetClipRect(), BoxAround(center, radius), color, ShapeStyle::Filled);
        FillCircleKernel(target->View(), center, radius, color, op);
    });
}

void YDrawerToYBitmap::PolyLine(std::span<const YPoint> points, YColor color, YColorOp op) {
    Guarded("YDrawerToYBitmap::PolyLine", [&] {
        // Only the kernel path is handed the current point; the system path leaves it alone.
        if (SystemSurface* surface = SurfaceForShape(color, op))
            return surface->Polygon(GetClipRect(), points, color, ShapeStyle::Outline);
        PolyLineThunk(target->View(), target->currentPoint, points, color, op);
    });
}

void YDrawerToYBitmap::FillPolygon(std::span<const YPoint> points, YColor color, YColorOp op) {
    Guarded("YDrawerToYBitmap::FillPolygon", [&] {
        if (SystemSurface* surface = SurfaceForShape(color, op))
            return surface->Polygon(GetClipRect(), points, color, ShapeStyle::Filled);
        FillPolygonKernel(target->View(), points, color, op);
    });
}

YColor YDrawerToYBitmap::GetPixel(YPoint point) const {
    // The clip rectangle never reaches outside the bitmap, so this one test also keeps ColorAt in
    // range. Paletted targets can be read as well.
    return GetClipRect().Contains(point) ? target->ColorAt(point.x, point.y) : YColor::FromRgb(0, 0, 0);
}

void YDrawerToYBitmap::SetPixel(YPoint point, YColor color) {
    // Stores the colour as it is, alpha included, without blending. The clip test also keeps At
    // inside the pixels.
    if (const PixelView view = target->View(); view.clip.Contains(point)) view.At(point.x, point.y) = color;
}

YDrawerUsingStyle::YDrawerUsingStyle(YBitmap& target, const YDrawerStyle& style, YDrawState state, YStdFont ownFont)
    : YDrawerToYBitmap(target) {
    // Keeps a pointer to the style, which must therefore outlive the drawer.
    SetLook({&style, state, ownFont});
}

// No bitmap is given, so `nothing` serves as the target. The style queries work all the same, as
// they read only the look.
YDrawerUsingStyle::YDrawerUsingStyle(const YDrawerStyle& style, YDrawState state, YStdFont ownFont)
    : YDrawerUsingStyle(nothing, style, state, ownFont) {}

}  // namespace ondrima

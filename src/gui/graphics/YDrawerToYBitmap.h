#pragma once

#include "gui/graphics/Tiling.h"
#include "gui/graphics/YBitmap.h"
#include "gui/graphics/YDrawer.h"

namespace ondrima {

/// The software rasteriser. Into a bitmap in system storage it lets the system draw the alpha-blended transfers that
/// read only inside their source, and the opaque rectangle outlines, which gives slightly other pixels than the kernels
/// do.
class YDrawerToYBitmap : public YDrawer {
public:
    explicit YDrawerToYBitmap(YBitmap& target) : target(&target) {}

    YBitmap& GetTarget() const { return *target; }
    void SetTarget(YBitmap& bitmap) { target = &bitmap; }

    /// Gives `bitmap` that size, in system storage. It is left empty when that fails.
    static void CreateBitmap(YBitmap& bitmap, YSize size);
    /// To be called after changing the pixels of a bitmap that has been drawn before.
    static void UpdateBitmap(const YBitmap& bitmap);
    /// Makes a bitmap ready to be drawn; false if it cannot be.
    static bool PrepareBitmap(const YBitmap& bitmap);

    int GetWidth() const override { return target->GetWidth(); }
    int GetHeight() const override { return target->GetHeight(); }
    YRect GetClipRect() const override;
    void SetClipRect(const YRect& rect) override;

    void PatBlt(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha, YColorOp op) override;
    void BitBlt(const YRect& to, const YBitmap& source, YPoint from, std::uint8_t alpha, YColorOp op) override;
    void AlphaMask(const YRect& to, const YAlphaMask& mask, YPoint from, YColor color, YColorOp op) override;
    void StretchBlt(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha,
                    YColorOp op) override;
    void StretchBltH(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha,
                     YColorOp op) override;
    void StretchBltV(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha,
                     YColorOp op) override;
    void AlignedTextOut(const YFont& font, const YRect& rect, std::u16string_view text, YTextFlags flags, YColor color,
                        YColorOp op) override;

    void MoveTo(YPoint point) override;
    void LineTo(YPoint point, YColor color, YColorOp op) override;
    void MoveToF(YPointF point) override;
    void LineToF(YPointF point, YColor color, YColorOp op) override;

    void Rectangle(const YRect& rect, YColor color, YColorOp op) override;
    void FillRectangle(const YRect& rect, YColor color, YColorOp op) override;
    void FillRectangleGradient(const YRect& rect, YColor from, YColor to, GradientDirection direction,
                               YColorOp op) override;
    void RoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op) override;
    void FillRoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op) override;
    void Circle(YPoint center, int radius, YColor color, YColorOp op) override;
    void FillCircle(YPoint center, int radius, YColor color, YColorOp op) override;
    void PolyLine(std::span<const YPoint> points, YColor color, YColorOp op) override;
    void FillPolygon(std::span<const YPoint> points, YColor color, YColorOp op) override;

    YColor GetPixel(YPoint point) const override;
    void SetPixel(YPoint point, YColor color) override;

    /// Lets the system draw opaque rounded rectangles, circles and polygons too, without anti-aliasing.
    bool systemDrawsShapes = false;
    /// The opacity of the shadow under text of more than 10 pixels' line height, relative to the text's.
    std::uint8_t shadowAlpha = 0;

private:
    // Each gives the system's surface if the system is to draw, and null if a kernel is.
    SystemSurface* SurfaceToDrawOn() const;
    SystemSurface* SurfaceForOpaque(YColor color, YColorOp op) const;
    SystemSurface* SurfaceForShape(YColor color, YColorOp op) const;

    /// Lets the system blend `source`, or else hands its pixels to `kernel`.
    template <class Kernel>
    void Transfer(const YRect& to, const YBitmap& source, const YRect& from, Tiling tiling, std::uint8_t alpha,
                  YColorOp op, Kernel kernel);

    YBitmap* target;
};

/// A bitmap drawer that answers the style queries: what a control is given to paint with.
class YDrawerUsingStyle : public YDrawerToYBitmap {
public:
    /// `ownFont` is what YStdFont::Own stands for.
    YDrawerUsingStyle(YBitmap& target, const YDrawerStyle& style, YDrawState state,
                      YStdFont ownFont = YStdFont::Normal);
    /// For measuring: it has no size and draws nothing.
    YDrawerUsingStyle(const YDrawerStyle& style, YDrawState state, YStdFont ownFont = YStdFont::Normal);

private:
    YBitmap nothing;
};

}  // namespace ondrima

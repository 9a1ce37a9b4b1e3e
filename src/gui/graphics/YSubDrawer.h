#pragma once

#include <vector>

#include "gui/graphics/YDrawer.h"

namespace ondrima {

/// A view of another drawer with its origin moved: what is drawn at p lands at p + offset. It shares the target's
/// style, state and clip rectangle, and does not clip to its own size. Its text is always alpha-blended.
class YSubDrawer : public YDrawer {
public:
    /// A width or height of 0 stands for what the target has beyond the offset.
    YSubDrawer(YDrawer& target, YPoint offset, YSize size = {});

    int GetWidth() const override;
    int GetHeight() const override;
    YRect GetClipRect() const override;
    void SetClipRect(const YRect& rect) override;

    void BitBlt(const YRect& to, const YBitmap& source, YPoint from, std::uint8_t alpha, YColorOp op) override;
    void AlphaMask(const YRect& to, const YAlphaMask& mask, YPoint from, YColor color, YColorOp op) override;
    void StretchBlt(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha,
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

private:
    std::vector<YPoint> Moved(std::span<const YPoint> points) const;

    YDrawer& target;
    YPoint offset;
    YSize fixedSize;
};

}  // namespace ondrima

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/core/YColor.h"
#include "base/core/YObject.h"
#include "gui/graphics/TextLayout.h"
#include "gui/graphics/YDrawerStyle.h"
#include "gui/graphics/raster/Geometry.h"
#include "gui/graphics/raster/Rectangles.h"
#include "gui/graphics/raster/YColorOp.h"

namespace ondrima {

class YAlphaMask;

/// Where YDrawer::DrawBitmapFitted puts an image, joined with |. It is centred along an axis that has no flag.
enum class YFitFlags : int { Center = 0, Left = 1, Right = 2, FullWidth = 4, Top = 8, Bottom = 16, FullHeight = 32 };

constexpr YFitFlags operator|(YFitFlags a, YFitFlags b) {
    return static_cast<YFitFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Has(YFitFlags flags, YFitFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// The interface through which everything paints. Coordinates are pixels from the top-left corner, and all drawing is
/// cut to the clip rectangle. `alpha` scales the opacity of a source bitmap. Drawing never throws. A drawer owns
/// nothing, and is used by the thread that paints.
class YDrawer : public YObject {
public:
    YDrawer(const YDrawer&) = delete;
    YDrawer& operator=(const YDrawer&) = delete;

    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    YRect GetBounds() const { return YRect::FromSize({GetWidth(), GetHeight()}); }

    // The style's answers for the control being drawn. They throw in a drawer that has no style.
    const YBitmap& GetStdIcon(YStdIcon icon) const { return Style().GetStdIcon(icon); }
    const YBitmap& GetStdBitmap(YStdBitmap bitmap) const { return Style().GetStdBitmap(bitmap); }
    const YFont& GetStdFont(YStdFont font) const;
    YColor GetColor(YStdColor color) const { return Style().GetColor(color, GetState()); }
    int GetMetric(YStyleMetric metric) const { return Style().GetMetric(metric); }
    /// The opacity, 0 to 255, of what is enabled or of what is disabled, as the state says.
    int GetStateMetric() const;
    int ScaleX(int size) const { return Style().ScaleX(size); }
    int ScaleY(int size) const { return Style().ScaleY(size); }

    YDrawState GetState() const { return look->state; }
    void SetState(YDrawState state) { look->state = state; }

    virtual YRect GetClipRect() const = 0;
    virtual void SetClipRect(const YRect& rect) = 0;

    /// Repeats the part `from` of `source`, starting at the top-left corner of `to`.
    virtual void PatBlt(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha, YColorOp op);
    /// Pixel for pixel. Copy transfers all four bytes as they are, whatever `alpha` is.
    virtual void BitBlt(const YRect& to, const YBitmap& source, YPoint from, std::uint8_t alpha, YColorOp op) = 0;
    virtual void AlphaMask(const YRect& to, const YAlphaMask& mask, YPoint from, YColor color, YColorOp op) = 0;
    virtual void StretchBlt(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha,
                            YColorOp op) = 0;
    /// Stretches horizontally and repeats vertically.
    virtual void StretchBltH(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha,
                             YColorOp op);
    /// Stretches vertically and repeats horizontally.
    virtual void StretchBltV(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha,
                             YColorOp op);
    /// Fits the image into `to`, keeping its proportions and never enlarging it unless a Full flag says so.
    virtual void DrawBitmapFitted(const YRect& to, const YBitmap& source, const YRect& from, YFitFlags flags,
                                  std::uint8_t alpha, YColorOp op);

    /// `rect` places and wraps the text, but does not clip it.
    virtual void AlignedTextOut(const YFont& font, const YRect& rect, std::u16string_view text, YTextFlags flags,
                                YColor color, YColorOp op) = 0;

    // Whole and fractional lines each have a current point of their own.
    virtual void MoveTo(YPoint point) = 0;
    virtual void LineTo(YPoint point, YColor color, YColorOp op) = 0;
    virtual void MoveToF(YPointF point) = 0;
    virtual void LineToF(YPointF point, YColor color, YColorOp op) = 0;

    virtual void Rectangle(const YRect& rect, YColor color, YColorOp op) = 0;
    virtual void FillRectangle(const YRect& rect, YColor color, YColorOp op) = 0;
    virtual void FillRectangleGradient(const YRect& rect, YColor from, YColor to, GradientDirection direction,
                                       YColorOp op) = 0;
    virtual void RoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op) = 0;
    virtual void FillRoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op) = 0;
    virtual void Circle(YPoint center, int radius, YColor color, YColorOp op) = 0;
    virtual void FillCircle(YPoint center, int radius, YColor color, YColorOp op) = 0;
    virtual void PolyLine(std::span<const YPoint> points, YColor color, YColorOp op) = 0;
    virtual void FillPolygon(std::span<const YPoint> points, YColor color, YColorOp op) = 0;

    /// Opaque black outside the clip rectangle.
    virtual YColor GetPixel(YPoint point) const = 0;
    virtual void SetPixel(YPoint point, YColor color) = 0;

protected:
    /// What the style queries are answered from.
    struct Look {
        const YDrawerStyle* style = nullptr;
        YDrawState state;
        YStdFont ownFont = YStdFont::Normal;
    };

    YDrawer() = default;

    void SetLook(const Look& newLook) { *look = newLook; }
    /// From now on both drawers have the style and the state of `other`, which must outlive this one.
    void ShareLookOf(YDrawer& other) { look = other.look; }

private:
    const YDrawerStyle& Style() const;

    Look ownLook;
    Look* look = &ownLook;
};

/// Gives a drawer its clip rectangle back at the end of a scope.
class YClipRectangleSaver {
public:
    explicit YClipRectangleSaver(YDrawer& drawer) : drawer(drawer), saved(drawer.GetClipRect()) {}
    /// Until then, narrows it to its part inside `rect`.
    YClipRectangleSaver(YDrawer& drawer, const YRect& rect) : YClipRectangleSaver(drawer) {
        drawer.SetClipRect(saved.Intersection(rect));
    }
    YClipRectangleSaver(const YClipRectangleSaver&) = delete;
    YClipRectangleSaver& operator=(const YClipRectangleSaver&) = delete;
    ~YClipRectangleSaver() { drawer.SetClipRect(saved); }

private:
    YDrawer& drawer;
    YRect saved;
};

}  // namespace ondrima

/*
 * Keeps the markup values of three shapes, starting from defaults, and paints them. Measuring and
 * placing are left to the base class, which calls PaintObject with the final rectangle; the rule
 * alone replaces the natural size. The indicator paints a bar and a frame, which share one mapping
 * from numbers to pixels.
 */
#pragma once

// The objects that stand between paragraphs.

#include "gui/richtext/YSTMLObject.h"

namespace ondrima {

/// `<hline>`: a horizontal rule with margins, in unscaled pixels.
class YSTMLLine final : public YSTMLObject {
public:
    explicit YSTMLLine(const YSTMLAttributes& attributes);

    std::unique_ptr<YSTMLItem> Clone() const override { return std::make_unique<YSTMLLine>(*this); }
    YSize GetNaturalSize(const YSTMLContext& context) const override;

private:
    void PaintObject(const YSTMLContext& context, const YRect& rect, bool inverted) const override;

    int size = 1;
    YStdColor color = YStdColor::Shape;
    // Scales the opacity that the style's colour already has.
    std::uint8_t alpha = 200;
    // Taken off within the object's width: at the full width of a room of 300 pixels, the rule
    // itself is 288 long.
    int hspace = 6;
    int vspace = 6;
};

/// `<rectangle>`: a coloured box.
class YSTMLRectangle final : public YSTMLObject {
public:
    explicit YSTMLRectangle(const YSTMLAttributes& attributes);

    std::unique_ptr<YSTMLItem> Clone() const override { return std::make_unique<YSTMLRectangle>(*this); }

private:
    void PaintObject(const YSTMLContext& context, const YRect& rect, bool inverted) const override;

    YColor color = YColor::FromRgb(255, 0, 0);
    // With an alpha of 0 there is no frame, and the fill reaches the edges.
    YColor borderColor{};
};

/// `<indicator>`: a bar from a middle mark to a value, in a frame.
class YSTMLIndicator final : public YSTMLObject {
public:
    explicit YSTMLIndicator(const YSTMLAttributes& attributes);

    std::unique_ptr<YSTMLItem> Clone() const override { return std::make_unique<YSTMLIndicator>(*this); }

private:
    void PaintObject(const YSTMLContext& context, const YRect& rect, bool inverted) const override;
    void PaintBar(YDrawer& drawer, const YRect& rect) const;
    void PaintFrame(YDrawer& drawer, const YRect& rect) const;
    // Must hold before PositionOf is called, as that divides by the difference.
    bool HasRange() const { return max != min; }
    int PositionOf(double number, const YRect& rect) const;

    YColor color = YColor::FromRgb(255, 0, 0);
    YColor borderColor = YColor::FromRgb(0, 0, 0);
    double value = 0;
    double min = 0;
    double max = 1;
    // The bar starts here and not at min: with a range of -1 to 1, it grows to the left or right
    // from the centre.
    double middle = 0;
};

}  // namespace ondrima

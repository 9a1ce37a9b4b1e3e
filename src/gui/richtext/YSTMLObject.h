#pragma once

#include "gui/graphics/Alignment.h"
#include "gui/richtext/YSTMLAttributes.h"
#include "gui/richtext/YSTMLItem.h"

namespace ondrima {

/// An item that shows no text. It measures as its natural size, but as high as a height in pixels or a metric makes
/// it. Otherwise the markup's width and height only make it larger, within the room that it is painted in.
class YSTMLObject : public YSTMLItem {
public:
    virtual YSize GetNaturalSize(const YSTMLContext&) const { return {1, 1}; }

    YSize Measure(const YSTMLContext& context, int) const final;
    int GetMinimalWidth(const YSTMLContext& context) const final { return GetNaturalSize(context).width; }
    int GetMinimalHeight(const YSTMLContext& context) const final { return GetBlockHeight(context); }
    bool IsMultiLine() const final { return false; }
    void Paint(const YSTMLContext& context, const YRect& rect, bool inverted) const final;

protected:
    explicit YSTMLObject(const YSTMLAttributes& attributes, YSTMLSize defaultWidth = {});

    int Arrange(const YSTMLContext& context, YSize available) final;
    /// `rect` is the object's own, sized and aligned.
    virtual void PaintObject(const YSTMLContext& context, const YRect& rect, bool inverted) const = 0;

private:
    /// Between other items, where a percentage has no room to take its share of.
    int GetBlockHeight(const YSTMLContext& context) const;
    YRect Place(const YSTMLContext& context, const YRect& room) const;

    YSTMLSize widthSpec;
    YSTMLSize heightSpec;
    YHorizontalObjectLayout align = YHorizontalObjectLayout::Left;
    YVerticalObjectLayout valign = YVerticalObjectLayout::Center;
};

}  // namespace ondrima

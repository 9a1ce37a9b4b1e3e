#pragma once

#include "gui/graphics/Alignment.h"
#include "gui/richtext/YSTMLContainer.h"
#include "gui/richtext/YSTMLDecoration.h"

namespace ondrima {

/// `<td>`: a container with a frame and a background. Its row gives it its width. Sizes include the frame.
class YSTMLTableCell final : public YSTMLContainer {
public:
    explicit YSTMLTableCell(const YSTMLAttributes& attributes = YSTMLAttributes());

    /// Whether its width is a share of what the other cells leave.
    bool IsFlexible() const { return widthSpec.IsPercent() && !autoSize; }
    /// For a flexible cell, in percent; 0 if the markup leaves it to the row.
    int GetShare() const { return widthSpec.value; }
    /// For a cell that is not flexible.
    int GetFixedWidth(const YSTMLContext& context) const;

    std::unique_ptr<YSTMLItem> Clone() const override { return std::make_unique<YSTMLTableCell>(*this); }
    YSize Measure(const YSTMLContext& context, int width) const override;
    int GetMinimalWidth(const YSTMLContext& context) const override;
    int GetMinimalHeight(const YSTMLContext& context) const override;
    void Paint(const YSTMLContext& context, const YRect& rect, bool inverted) const override;

    YVerticalObjectLayout valign = YVerticalObjectLayout::Top;
    bool autoSize = false;  ///< As wide as its content, whatever width the markup gives.

private:
    int Arrange(const YSTMLContext& context, YSize available) override;
    int GetUnwrappedWidth(const YSTMLContext& context) const;
    int GetContentTop(const YRect& rect) const;
    int WithFrame(int extent) const { return SaturatingSum(extent, frame.GetInsets()); }
    int WithoutFrame(int extent) const { return SaturatingDifference(extent, frame.GetInsets()); }

    YSTMLSize widthSpec = YSTMLSize::Percent(0);
    YSTMLFrame frame{.padding = 2};
    YSTMLBackground background;
};

}  // namespace ondrima

#pragma once

#include <array>

#include "gui/controls/YLayoutClient.h"

namespace ondrima {

/// Frames its area with a strip of controls along each side and one control in each corner, and passes the inside on.
///
///     AddLayout<YLayoutCorner>().rightStrip.AddControl(scrollBar);
class YLayoutCorner final : public YLayout {
public:
    explicit YLayoutCorner(YControl& owner)
        : YLayout(owner), leftStrip(owner), rightStrip(owner), topStrip(owner), bottomStrip(owner) {}

    YLayoutVertical leftStrip, rightStrip;
    YLayoutHorizontal topStrip, bottomStrip;

    /// Does nothing: a control is given to a strip, or names its place in its description.
    void AddControl(YControl&) override {}
    /// For the corners' controls.
    void RemoveControl(YControl& control) override;
    /// Reads "target", and throws if it is missing or names no strip or corner.
    void LoadControlXml(YControl& control, const YXmlItem& element) override;

    YRect Arrange(const YRect& area) override;
    YGrowDirections GetGrowDirections() const override;

private:
    enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    struct Frame {
        int left, top, right, bottom;  ///< The thickness of each side.
        YSize inside;                  ///< What the strips need along their lengths.
    };

    void ComputeSize(LayoutSums& sums, SizeComputer computer) override;
    Frame MeasureFrame();
    void SetCorner(Corner corner, YControl& control);

    std::array<YControl*, 4> corners{};
};

}  // namespace ondrima

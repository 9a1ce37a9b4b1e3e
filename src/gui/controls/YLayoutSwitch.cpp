#include "gui/controls/YLayoutSwitch.h"

#include "gui/controls/LayoutArithmetic.h"

namespace ondrima {

YRect YLayoutSwitch::Arrange(const YRect& area) {
    const int index = GetControls().IndexWhere([](const YControl* control) { return control->IsVisible(); });
    if (index < 0) return area;
    YControl& shown = *GetControls()[index];

    const bool keepsWidth = RatioOf(shown.layoutHints, YDirection::Horizontal) == 0;
    const bool keepsHeight = RatioOf(shown.layoutHints, YDirection::Vertical) == 0;
    const YRect own = YRect::FromSize(area.TopLeft(), shown.GetCurrentSize());
    YRect slot = area;
    // The rest begins one pixel earlier than after a side layout's band; windows are drawn up with that.
    YRect rest = area;
    if (keepsWidth) {
        slot.right = std::min(area.right, own.right);
        rest.left = std::min(area.right, SaturatingSum(own.right, GetSpacing()));
    }
    if (keepsHeight) {
        slot.bottom = std::min(area.bottom, own.bottom);
        rest.top = std::min(area.bottom, SaturatingSum(own.bottom, GetSpacing()));
    }
    shown.PlaceInRectangle(slot);
    return keepsWidth || keepsHeight ? rest : YRect{};
}

void YLayoutSwitch::ComputeSize(LayoutSums& sums, SizeComputer computer) {
    int height = 0;
    for (const YControl* control : GetControls())
        height = std::max(height, MeasureControl(*control, YDirection::Vertical, computer));
    sums.clientHeight = std::max(sums.clientHeight, height);

    for (YControl* control : GetControls()) {
        const int width = control->flags.plastic ? control->ComputePlasticSizeWithFrame(YDirection::Vertical, height)
                                                 : MeasureControl(*control, YDirection::Horizontal, computer);
        sums.clientWidth = std::max(sums.clientWidth, width);
    }
    sums.ClearSpares();
}

YGrowDirections YLayoutSwitch::GetGrowDirections() const {
    YGrowDirections growth;
    for (YControl* control : GetControls()) growth = growth | control->GetGrowDirections();
    return growth;
}

}  // namespace ondrima

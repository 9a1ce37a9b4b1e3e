#include "gui/controls/YLayoutSideBase.h"

#include "base/text/YXmlItem.h"
#include "gui/controls/LayoutArithmetic.h"

namespace ondrima {
namespace {

/// The ratio by which a control shares the spare length. Collapsing fixes the height only.
int ShareOf(const YControl& control, YDirection direction) {
    return direction == YDirection::Vertical && control.IsCollapsed() ? 0 : RatioOf(control.layoutHints, direction);
}

int FitPlasticControl(YControl& control, YDirection direction, int thickness) {
    const YDirection across = Crosswise(direction);
    const std::int64_t border = Along(across, control.layoutHints.border);
    const int length = control.ComputePlasticSizeWithFrame(across, SaturatingInt(thickness - 2 * border));
    control.StoreSize(WithLength(control.GetSize(), direction, length));
    return length;
}

}  // namespace

void YLayoutSideBase::LoadControlXml(YControl& control, const YXmlItem& element) {
    control.layoutHints.space = element.GetAttributeInt(u"space", control.layoutHints.space);
}

YGrowDirections YLayoutSideBase::GetGrowDirections() const {
    YGrowDirections growth;
    for (YControl* control : GetControls()) growth = growth | GrowthOf(*control);
    return growth;
}

std::optional<int> YLayoutSideBase::GetThickness(YDirection direction, SizeComputer computer) const {
    std::optional<int> thickness;
    for (const YControl* control : GetControls()) {
        if (!control->IsVisible()) continue;
        thickness = std::max(thickness.value_or(0), MeasureControl(*control, Crosswise(direction), computer));
    }
    return thickness;
}

YLayoutSideBase::Totals YLayoutSideBase::Measure(YDirection direction, int thickness, SizeComputer computer) {
    const std::int64_t spacing = GetSpacing();
    Totals totals{.fixed = -spacing};  // None follows the last control.
    for (YControl* control : GetControls()) {
        if (!control->IsVisible()) continue;
        if (control->flags.plastic) {
            const int ratio = RatioOf(control->layoutHints, direction);
            const int length = FitPlasticControl(*control, direction, thickness);
            (ratio > 0 ? totals.plasticWithRatio : totals.plasticWithoutRatio) += length;
            totals.ratio += ratio;
        } else if (const int share = ShareOf(*control, direction)) {
            totals.ratio += share;
        } else {
            totals.fixed += MeasureControl(*control, direction, computer);
        }
        totals.fixed += spacing + control->layoutHints.space;
    }
    return totals;
}

void YLayoutSideBase::Stack(YDirection direction, const YRect& band, std::int64_t fixedTotal, std::int64_t ratioTotal) {
    const std::int64_t spacing = GetSpacing();
    RoomSharer spare(std::max<std::int64_t>(0, Along(direction, band.Size()) - fixedTotal), ratioTotal);
    std::int64_t start = Along(direction, band.TopLeft());
    for (YControl* control : GetControls()) {
        if (!control->IsVisible()) continue;
        const int share = ShareOf(*control, direction);
        const int length = share > 0 ? spare.Take(share) : Along(direction, control->GetCurrentSize());
        control->PlaceInRectangle(Slice(band, direction, start, length));
        start += length + spacing + control->layoutHints.space;
    }
}

int YLayoutSideBase::GetExtent(YDirection direction, std::int64_t fixedTotal, std::int64_t ratioTotal,
                               SizeComputer computer) const {
    int shared = 0;
    for (const YControl* control : GetControls()) {
        const int share = ShareOf(*control, direction);
        if (!control->IsVisible() || control->flags.plastic || share == 0) continue;
        shared = std::max(shared, Proportion(MeasureControl(*control, direction, computer), ratioTotal, share));
    }
    return std::max(0, SaturatingInt(fixedTotal + shared));
}

}  // namespace ondrima

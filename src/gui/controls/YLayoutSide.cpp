#include "gui/controls/YLayoutSide.h"

#include "base/core/YException.h"
#include "gui/controls/LayoutArithmetic.h"

namespace ondrima {
namespace {

YRect BandOf(const YRect& area, YSide side, int thickness) {
    const YDirection across =
        side == YSide::Left || side == YSide::Right ? YDirection::Horizontal : YDirection::Vertical;
    if (side == YSide::Left || side == YSide::Top) return Slice(area, across, Along(across, area.TopLeft()), thickness);
    return Slice(area, across, std::int64_t{Along(across, area.BottomRight())} - thickness + 1, thickness);
}

YRect WithoutBand(const YRect& area, YSide side, int thickness) {
    const auto on = [&](YSide edge) { return edge == side ? thickness : 0; };
    return area.Shrunk(on(YSide::Left), on(YSide::Top), on(YSide::Right), on(YSide::Bottom));
}

}  // namespace

YRect YLayoutSide::Arrange(const YRect& area) {
    if (GetControls().IsEmpty()) return area;
    FitLonePlasticControl(area.Size());

    const YDirection direction = GetDirection();
    const int thickness = GetThickness(direction, SizeComputer::Current).value_or(0);
    const Totals totals = Measure(direction, thickness, SizeComputer::Current);
    if (thickness == 0) return area;

    Stack(direction, BandOf(area, side, thickness), totals.fixed, totals.ratio);
    return WithoutBand(area, side, SaturatingSum(thickness, GetSpacing()));
}

void YLayoutSide::GetMinimalSize(LayoutSums& sums) {
    const YSize room = GetOwner().layoutHints.minClientSize;
    FitLonePlasticControl({GetOwner().ScaleX(room.width), GetOwner().ScaleY(room.height)});
    YLayoutSideBase::GetMinimalSize(sums);
}

void YLayoutSide::ComputeSize(LayoutSums& sums, SizeComputer computer) {
    if (GetControls().IsEmpty()) return;

    const YDirection direction = GetDirection();
    const int thickness = GetThickness(direction, computer).value_or(0);
    const Totals totals = Measure(direction, thickness, computer);
    if (thickness == 0) return;

    const int length = GetExtent(direction, totals.fixed + totals.plasticWithoutRatio, totals.ratio, computer);
    sums.AddBand(side, thickness, GetSpacing(), length);
}

YGrowDirections YLayoutSide::GetGrowDirections() const {
    const YGrowDirections growth = YLayoutSideBase::GetGrowDirections();
    return {growth.width && (side == YSide::Top || side == YSide::Bottom),
            growth.height && (side == YSide::Left || side == YSide::Right)};
}

YDirection YLayoutSide::GetDirection() const {
    if (side == YSide::Left || side == YSide::Right) return YDirection::Vertical;
    if (side == YSide::Top || side == YSide::Bottom) return YDirection::Horizontal;
    throw YException(Translate(u"Invalid side-layout direction."));
}

// A plastic control that has the band to itself decides its thickness: a wrapped text is as high as the width makes it.
void YLayoutSide::FitLonePlasticControl(YSize room) {
    if (GetControls().Count() != 1) return;
    YControl& control = *GetControls().First();
    if (!control.flags.plastic || !control.IsVisible()) return;

    const YDirection direction = GetDirection();
    const int thickness = control.ComputePlasticSizeWithFrame(direction, Along(direction, room));
    control.SetMinimumSize(WithLength(control.GetMinimumSize(), Crosswise(direction), thickness));
}

}  // namespace ondrima

/*
 * Keeps a layout's list of borrowed controls in step with each control's link back to its layout,
 * and measures controls together with their borders. Attaching first takes the control out of its
 * former layout, so that it is not listed twice. Measuring picks a bare length by the control's
 * flags and ratio, then adds the border on both sides.
 */
#include "gui/controls/YLayout.h"

#include "base/text/YXmlItem.h"
#include "gui/controls/LayoutArithmetic.h"
#include "gui/controls/YStyle.h"

namespace ondrima {
namespace {

int BareLength(const YControl& control, YDirection direction, SizeComputer computer) {
    const int minimum = Along(direction, control.GetMinimumSize());
    const int current = Along(direction, control.GetCurrentSize());
    if (control.flags.plastic) return minimum;
    if (computer == SizeComputer::Current) return current;
    // A control without a ratio is never resized, so it needs all that it has.
    return RatioOf(control.layoutHints, direction) == 0 ? std::max(minimum, current) : minimum;
}

}  // namespace

int MeasureControl(const YControl& control, YDirection direction, SizeComputer computer) {
    // Only the minimal height collapses, border included; the width and the current height still
    // count.
    if (computer == SizeComputer::Minimal && direction == YDirection::Vertical && control.IsCollapsed()) return 0;
    const std::int64_t border = Along(direction, control.layoutHints.border);
    // A bare length of 40 with a border of 3 gives 46. The border is held in 64 bits, so neither
    // the doubling nor the sum can overflow before the cut to int.
    return SaturatingInt(BareLength(control, direction, computer) + 2 * border);
}

YLayout::~YLayout() {
    for (YControl* control : controls) control->SetOwnerLayout(nullptr);
}

void YLayout::AttachControl(YControl& control) {
    // The call is virtual, so a grid or corner layout also clears its own place for the control.
    // The former layout may be this one; the control then moves to the end of the list.
    if (YLayout* former = control.GetOwnerLayout()) former->RemoveControl(control);
    controls.Append(&control);
    control.SetOwnerLayout(this);
    if (defaultBorderX >= 0) control.layoutHints.border.x = defaultBorderX;
    if (defaultBorderY >= 0) control.layoutHints.border.y = defaultBorderY;
}

void YLayout::AddControl(YControl& control) {
    AttachControl(control);
    control.layoutHints.space = 0;
}

void YLayout::RemoveControl(YControl& control) {
    // Throws for a control that is not listed, before the link to its real layout is touched.
    controls.RemoveAt(controls.IndexOf(&control));
    control.SetOwnerLayout(nullptr);
}

void YLayout::LoadXml(const YXmlItem& element) {
    space = element.GetAttributeInt(u"layoutspace", space);
    defaultBorderX = element.GetAttributeInt(u"deflayoutborderx", defaultBorderX);
    defaultBorderY = element.GetAttributeInt(u"deflayoutbordery", defaultBorderY);
}

int YLayout::GetSpacing() const {
    if (controls.IsEmpty()) return 0;
    return SaturatingSum(controls.First()->GetStyle().GetMetric(YStyleMetric::DefLayoutSpace), space);
}

YGrowDirections YLayout::GrowthOf(YControl& control) {
    if (!control.IsVisible()) return {};
    const YGrowDirections own = control.GetGrowDirections();
    const YPoint ratio = control.layoutHints.ratio;
    return {own.width && ratio.x > 0, own.height && ratio.y > 0};
}

}  // namespace ondrima

#include "gui/controls/YProgressBar.h"

#include "base/core/StringFormatter.h"
#include "base/text/YXmlItem.h"
#include "gui/controls/UsageHelp.h"
#include "gui/controls/YContentDataRef.h"

namespace ondrima {
namespace {

int Percent(double fraction) {
    return SaturatingInt(RoundHalfUp(100 * fraction));
}

}  // namespace

YProgressBar::YProgressBar(YControl* parent, const YString& id, double minimum, double maximum)
    : YControl(parent, id), minimum(minimum), maximum(maximum), value(minimum) {
    flags.focusable = false;
    flags.noStateRepaint = true;
    layoutHints.ratio.y = 0;
    SetControlType(YControlType::ProgressBar);
    SetDefaultSize();
}

void YProgressBar::SetValue(double newValue) {
    const auto lock = LockExclusive();
    if (newValue == value) return;
    const double before = GetRelativeValue(std::exchange(value, newValue));
    const double after = GetRelativeValue(value);
    if (Percent(before) != Percent(after)) return Invalidate();

    const YRect bar = YRect::FromSize(GetCurrentSize());
    InvalidateRect(
        YRect{SaturatingInt(bar.right * before), 0, SaturatingInt(bar.right * after), bar.bottom}.Normalized());
}

double YProgressBar::GetRelativeValue(double at) const {
    const auto lock = LockShared();
    return maximum == minimum ? 1 : (at - minimum) / (maximum - minimum);
}

double YProgressBar::GetFraction() const {
    const auto lock = LockShared();
    return GetRelativeValue(value);
}

void YProgressBar::LoadXml(const YXmlItem& element) {
    YControl::LoadXml(element);
    minimum = element.GetAttributeDouble("mmin", minimum);
    maximum = element.GetAttributeDouble("mmax", maximum);
    value = element.GetAttributeDouble("value", value);
}

void YProgressBar::PaintText(YDrawer& drawer) {
    CreateTextContent(Format("{0}%", Percent(GetFraction())), kCenteredTextFlags)->Draw(drawer, GetContentRect());
}

void YProgressBar::GetUsageHelp(YXmlItem& element) const {
    const auto lock = LockShared();
    YControl::GetUsageHelp(element);
    WriteUsageHelp(element, "Progress-bar",
                   "A progress bar shows how far a time-consuming operation has got. The operation finishes when the "
                   "percentage reaches 100%.");
}

}  // namespace ondrima

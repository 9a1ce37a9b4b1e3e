#include "gui/inputs/YSwitcher.h"

#include "gui/controls/UsageHelp.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YLayoutSide.h"

namespace ondrima {

using Type = YSystemEvent::Type;

YSwitcher::YSwitcher(YControl* parent, const YString& id, YValuePointer value)
    : YControlValue(parent, id, std::move(value)) {
    SetControlType(YControlType::Switcher);
    layoutHints.ratio.y = 0;
    SetDefaultSize();
    AddArrow(u"Up", YStdIcon::Right, &YSwitcher::OnUpClick);
    AddArrow(u"Down", YStdIcon::Left, &YSwitcher::OnDownClick);
}

void YSwitcher::AddArrow(const YString& id, YStdIcon icon, void (YSwitcher::*onClick)()) {
    auto& arrow = AddLayout<YLayoutRight>().Add<YButton>(id, CreateIconContent(icon));
    arrow.SetControlType(YControlType::NoBackground);
    arrow.flags.useParentHelp = true;
    // The switcher itself steps with Up and Down, and an arrow without a background cannot show the focus.
    arrow.flags.focusable = false;
    arrow.OnClick.Connect(this, onClick);
}

void YSwitcher::ArrowClicked(int direction) {
    // The switcher takes the focus, as a press on its field gives it, so that the keys step what the click stepped. The
    // control that loses the focus hears of it first, and may end this one.
    const ControlRef self(this);
    SetFocus();
    if (self) StepOnce(direction);
}

void YSwitcher::StepOnce(int direction) {
    const auto lock = LockExclusive();
    if (GetValue() && GetValue()->Step(direction, 0)) RedrawAndClick();
}

bool YSwitcher::ProcessEvent(YSystemEvent& event) {
    if (event.type == Type::LeftButtonUp && GetContentRect().Contains(ToLocal(event.position)) && HasItemList()) {
        ShowValueMenu();
        return true;
    }
    if (event.type == Type::MouseWheel) {
        StepValue(GetWheelSteps(event));
        return true;
    }
    return ProcessKey(event) || YControlValue::ProcessEvent(event);
}

bool YSwitcher::ProcessKey(const YSystemEvent& event) {
    const bool opensMenu = event.key == YKey::Enter && HasItemList();
    if (!opensMenu && event.key != YKey::Up && event.key != YKey::Down) return false;
    if (event.type == Type::KeyDown) opensMenu ? ShowValueMenu() : StepOnce(event.key == YKey::Up ? 1 : -1);
    return true;
}

YMouseCursor YSwitcher::GetMouseCursor(YPoint local) {
    return HasItemList() ? YStdCursor::Link : YControlValue::GetMouseCursor(local);
}

void YSwitcher::GetUsageHelp(YXmlItem& element) const {
    const auto lock = LockShared();
    YControl::GetUsageHelp(element);
    WriteUsageHelp(
        element, "Switcher",
        "A switcher is an alternative to trackers and knobs for a value that has only a limited set of choices.",
        {"<control>Left mouse button</control> shows a menu of all the possible values. This may be "
         "unavailable if there are too many of them.",
         "<control>Up</control> and <control>Down</control> arrow keys, the <control>buttons</control> in the "
         "control and the <control>mouse wheel</control> increase or decrease the value."});
}

}  // namespace ondrima

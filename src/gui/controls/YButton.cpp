#include "gui/controls/YButton.h"

#include "base/core/NamedEnum.h"
#include "base/core/YException.h"
#include "base/core/YLocker.h"
#include "base/text/YXmlItem.h"
#include "gui/graphics/ColorArithmetic.h"

namespace ondrima {
namespace {

// The opacity of the highlight of a button without a background.
constexpr std::uint8_t kPressedOpacity = 230;
constexpr std::uint8_t kHoveredOpacity = 30;

struct StandardButton {
    const char16_t* caption;
    YStdIcon icon;
    YModalValue modalValue;
};

/// In the order of YButton::StandardKind.
constexpr StandardButton kStandardButtons[] = {
    {u"OK", YStdIcon::Ok, YModalValue::Ok},
    {u"Cancel", YStdIcon::Cancel, YModalValue::Cancel},
    {u"Close", YStdIcon::Cancel, YModalValue::Cancel},
    {u"Yes", YStdIcon::Ok, YModalValue::Yes},
    {u"No", YStdIcon::Cancel, YModalValue::No},
    {u"Process", YStdIcon::Process, YModalValue::None},
};

}  // namespace

YButton::YButton(YControl* parent, const YString& id, YContentDataRef shown) : YControlContent(parent, id, {}) {
    flags.lookDependsOnState = true;
    SetControlType(YControlType::Button);
    SetContent(std::move(shown));
}

YButton::YButton(YControl* parent, const YString& id, StandardKind kind) : YButton(parent, id, YContentDataRef()) {
    if (static_cast<std::size_t>(kind) >= std::size(kStandardButtons)) return;
    const StandardButton& standard = kStandardButtons[kind];
    SetContent(CreateTextIconContent(Translate(standard.caption), standard.icon));
    modalValue = standard.modalValue;
}

void YButton::PerformClick(YPoint position) {
    if (switchable) {
        SetSwitched(!IsSwitched());
        FireClick();
    }
    OnClick.Post({this, position.x, position.y});
    if (modalValue != YModalValue::None) EndModal(modalValue);
}

// ---- The switched state ----

bool YButton::IsSwitched() const {
    const auto lock = LockShared();
    return groupVariable ? *groupVariable == switchedValue : switched.Get();
}

void YButton::SetSwitched(bool on) {
    const auto lock = LockExclusive();
    if (!groupVariable) {
        BindSwitchedState(on);
    } else if (!IsSwitched()) {
        SelectInGroup();
    } else if (unswitchable) {
        *groupVariable = unswitchedValue;
        Invalidate();
    }
}

void YButton::BindSwitchedState(const YBinding<bool>& state) {
    const auto lock = LockExclusive();
    if (switched.Bind(state)) Invalidate();
}

void YButton::SetGroupVariable(int* variable) {
    const auto lock = LockExclusive();
    groupVariable = variable;
    Invalidate();
}

void YButton::SetSwitchedValue(int value) {
    const auto lock = LockExclusive();
    switchedValue = value;
    Invalidate();
}

void YButton::SetUnswitchedValue(int value) {
    const auto lock = LockExclusive();
    unswitchedValue = value;
    Invalidate();
}

void YButton::SelectInGroup() {
    InvalidateGroupSelection(GetWindow());
    *groupVariable = switchedValue;
    Invalidate();
}

void YButton::InvalidateGroupSelection(YControl& control) const {
    const auto* button = dynamic_cast<const YButton*>(&control);
    if (button && button->groupVariable == groupVariable && button->IsSwitched()) control.Invalidate();
    for (YControl* child : control.GetChildren()) InvalidateGroupSelection(*child);
}

// ---- Content and painting ----

void YButton::PrepareContentChange(YContentDataRef& shown) {
    shown.Edit().alignment = YAlignment::Center;
}

void YButton::SetSwitchedContent(YContentDataRef shown) {
    if (shown) PrepareContentChange(shown);
    const auto lock = LockExclusive();
    {
        const YLocker locker(contentLock);
        switchedContent = std::move(shown);
    }
    Invalidate();
}

YContentDataRef YButton::GetContent() const {
    const auto lock = LockShared();
    if (const YLocker locker(contentLock); switchedContent && switched.Get()) return switchedContent;
    return YControlContent::GetContent();
}

YDrawState YButton::GetDrawState() const {
    const auto lock = LockShared();
    YDrawState drawState = YControlContent::GetDrawState();
    drawState.clicked = IsSwitched() || mouseHeld || keyHeld;
    return drawState;
}

void YButton::PaintContent(YDrawer& drawer, YDrawState drawState) {
    if (GetControlType() != YControlType::NoBackground) return YControlContent::PaintContent(drawer, drawState);

    flags.selectedLook = drawState.clicked;
    const YColor shape = drawer.GetColor(YStdColor::Shape);
    if (drawState.clicked)
        FillBackground(drawer, ScaledAlpha(Inverted(shape), kPressedOpacity));
    else if (drawState.highlighted)
        FillBackground(drawer, ScaledAlpha(shape, kHoveredOpacity));
}

// ---- Input. A click may close the window and so destroy the button: nothing follows one here. ----

bool YButton::ProcessEvent(YSystemEvent& event) {
    using Type = YSystemEvent::Type;
    if (event.type == Type::LeftButtonDown || event.type == Type::LeftButtonUp) {
        const auto lock = LockExclusive();
        SetHeld(mouseHeld, event.IsButtonDown());
        if (!mouseHeld)
            OnMouseRelease(event.position);
        else if (clicksOnPress)
            PerformClick(event.position);
        else
            OnMousePress(event.position);
        return true;
    }
    if (event.type == Type::MouseLeave) CancelPress(mouseHeld);
    if (event.type == Type::FocusLost) CancelKeyPress();
    return ProcessEnterKey(event) || YControlContent::ProcessEvent(event);
}

bool YButton::ProcessUnhandledEvent(YSystemEvent& event) {
    return (IsDefaultButton() && ProcessEnterKey(event)) || YControlContent::ProcessUnhandledEvent(event);
}

bool YButton::CancelByEscape(YPoint position) {
    if (!IsCancelButton() || !IsEnabledForInput() || !IsShown()) return false;
    PerformClick(position);
    return true;
}

bool YButton::ProcessEnterKey(const YSystemEvent& event) {
    if (!IsEnabledForInput() || !IsShown()) {
        CancelKeyPress();
        return false;
    }
    const bool down = event.IsKeyDown(YKey::Enter);
    if (!down && !event.IsKeyUp(YKey::Enter)) return false;
    // Menus and lists act as Enter goes down, so its release may arrive in a window that the user never meant.
    if (!down && !keyHeld) return true;
    const auto lock = LockExclusive();
    SetHeld(keyHeld, down);
    down ? OnKeyPress(event.position) : OnKeyRelease(event.position);
    return true;
}

void YButton::OnMouseRelease(YPoint position) {
    if (!clicksOnPress && HitTest(position)) PerformClick(position);
}

void YButton::SetHeld(bool& held, bool down) {
    if (std::exchange(held, down) != down) Invalidate();
}

void YButton::CancelPress(bool& held) {
    if (!held) return;
    const auto lock = LockExclusive();
    SetHeld(held, false);
    OnPressCancelled();
}

// ---- Descriptions and saved state ----

void YButton::LoadXml(const YXmlItem& element) {
    YControlContent::LoadXml(element);
    if (element.GetAttributeBool("defaultbutton")) MakeDefaultButton();
    switchable = element.GetAttributeBool("switchable", switchable);
    unswitchable = element.GetAttributeBool("unswitchable", unswitchable);
    if (element.FindAttribute("switched")) SetSwitched(element.GetAttributeBool("switched"));
    SetSwitchedValue(element.GetAttributeInt("switchedvalue", switchedValue));
    SetUnswitchedValue(element.GetAttributeInt("unswitchedvalue", unswitchedValue));
    if (const YString* name = element.FindAttribute("modalvalue")) modalValue = ParseEnum<YModalValue>(*name);
    if (element.FindAttribute("showbackground")) SelectControlType(element.GetAttributeBool("showbackground"));
}

bool YButton::SaveXmlState(YXmlItem& element) {
    const bool baseSaved = YControlContent::SaveXmlState(element);
    if (!groupVariable && !switchable) return baseSaved;
    element.SetAttributeBool("switched", IsSwitched());
    return true;
}

void YButton::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YControlContent::LoadXmlState(element);
    if (groupVariable) {
        if (element.GetAttributeBool("switched")) SelectInGroup();
    } else if (switchable) {
        SetSwitched(element.GetAttributeBool("switched", IsSwitched()));
    }
}

}  // namespace ondrima

/*
 * Turns mouse and key events on one small box of text into changes of its value. The mouse handler
 * sees an event first, then the value keys, then the base class, and the first to return true ends
 * the search. A left press starts a drag only where it is not meant for a popup, so the release
 * can tell the two apart by whether a drag is running.
 */
#include "gui/inputs/YValueButton.h"

#include "gui/controls/UsageHelp.h"
#include "gui/inputs/ValueGestures.h"

namespace ondrima {
namespace {

using Type = YSystemEvent::Type;

constexpr int kMostMenuItems = 19;
constexpr std::uint8_t kBarOpacity = 50;

// A null value counts as 0 items and gets no menu. With 19 items a click still opens one; with 20
// the button is dragged instead.
bool SuitsMenu(const YValue* value) {
    const int count = value ? value->GetItemCount() : 0;
    return count > 0 && count <= kMostMenuItems;
}

}  // namespace

// The base is constructed before `menuMode`, so GetValue() already returns the value here, while
// the parameter has been moved from.
YValueButton::YValueButton(YControl* parent, const YString& id, YValuePointer value)
    : DraggedValueControl(parent, id, std::move(value)), menuMode(SuitsMenu(GetValue())) {
    barOpacity = kBarOpacity;
    flags.lookDependsOnState = true;
    SetControlType(YControlType::Edit);
    layoutHints.ratio.y = 0;
    SetDefaultSize();
}

bool YValueButton::ProcessEvent(YSystemEvent& event) {
    return ProcessMouse(event) || ProcessValueKey(event) || DraggedValueControl::ProcessEvent(event);
}

bool YValueButton::ProcessMouse(const YSystemEvent& event) {
    switch (event.type) {
        case Type::LeftButtonDown:
            // A press meant for a popup starts nothing yet but is still consumed;
            // ReleaseLeftButton opens the popup.
            if (!OpensPopup(event.modifiers)) BeginDrag(event);
            return true;
        case Type::LeftButtonUp: ReleaseLeftButton(event); return true;
        case Type::LeftDoubleClick:
            if (!textEntryAllowed) return false;
            EnterValue();
            return true;
        case Type::MiddleButtonDown: BeginDrag(event); return true;
        case Type::MiddleButtonUp: EndDrag(); return true;
        case Type::RightButtonDown: ResetToDefault(); return true;
        case Type::MouseWheel: StepValue(GetWheelSteps(event)); return true;
        case Type::MouseMove:
            if (!IsDragging()) return false;
            DragTo(event, GetStepsPerPixel(event));
            return true;
        default: return false;
    }
}

void YValueButton::ReleaseLeftButton(const YSystemEvent& event) {
    // A running drag comes first, so pressing Shift halfway through it opens no text entry. Shift
    // is read again at the release: letting go of it before the button opens nothing, unless the
    // button is in menu mode.
    if (IsDragging())
        EndDrag();
    else if (menuMode)
        ShowValueMenu();
    else if (OpensPopup(event.modifiers))
        EnterValue();
}

YMouseCursor YValueButton::GetMouseCursor(YPoint) {
    return OpensPopup(GetInputState()) ? YStdCursor::Link : GetDragCursor();
}

void YValueButton::GetUsageHelp(YXmlItem& element) const {
    using namespace value_gestures;
    const auto lock = LockShared();
    YControl::GetUsageHelp(element);
    WriteUsageHelp(element, "Value button",
                   "A value button is an alternative to a tracker, and its main advantage is its very small size. In "
                   "some places it only serves as an item that shows a menu when you click it; the mouse wheel and the "
                   "other gestures still work there.",
                   {kChange, kDefault, kFine, kLimits});
    if (textEntryAllowed)
        AddUsageGesture(element,
                        "<control>Shift + left mouse button</control> or <control>double-click using left mouse "
                        "button</control> lets you edit the value as text.");
}

}  // namespace ondrima

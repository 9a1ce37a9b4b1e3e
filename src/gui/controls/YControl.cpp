/*
 * Builds and takes down the tree of controls, and keeps what each control carries, such as its
 * style, help and timer. A control without a parent owns the window state, and those below it
 * reach the lock, the focus and the style through their window pointer. Destruction runs from the
 * outside in: a control lets go of layouts and style, deletes its children, and then leaves its
 * parent or destroys its native window. Changes of style go through the window, which detaches the
 * tree from the old style before the new one is stored.
 */
#include "gui/controls/YControl.h"

#include <algorithm>

#include "base/core/Guarded.h"
#include "base/text/YXmlItem.h"
#include "gui/controls/WindowState.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YLayout.h"
#include "gui/controls/YStyle.h"
#include "gui/controls/YWindows.h"

namespace ondrima {
namespace {

// The counter has no lock of its own and relies on controls being made on the user-interface
// thread. It advances only for controls without an id.
YString NextAutomaticId() {
    static std::int64_t counter = 0;
    return YString::FromInteger(counter++);
}

}  // namespace

YControl::YControl(YControl* parent, const YString& id)
    : id(id.IsEmpty() ? NextAutomaticId() : id),
      parent(parent),
      window(parent ? parent->window : this),
      life(std::make_shared<char>()),
      windowState(parent ? nullptr : std::make_unique<WindowState>()) {
    if (parent) parent->children.push_back(this);
}

YControl::~YControl() {
    // What derived from this is gone, so from here on its handlers must not run, and those who hold it see it dead.
    // The new token serves the steps below.
    DisconnectAll();
    life = std::make_shared<char>();

    // The lock is a local, so it is released at the end of this body, before the members and with
    // them a window's state are destroyed.
    const auto lock = LockExclusive();
    // The former value is put back at the end, so children deleted below leave the flag set and
    // the outermost destructor clears it.
    const bool wasDismantling = std::exchange(Shared().dismantling, true);
    if (IsWindow()) Guarded("YControl::~YControl", [&] { CloseForGood(); });
    StopTimer();
    if (ownerLayout) ownerLayout->RemoveControl(*this);
    RemoveLayouts();
    ReleaseFromStyle();
    RemoveCaptionButtons();
    while (!children.empty()) delete children.front();
    LeaveCollapseRing();
    if (parent)
        LeaveParent();
    else
        DestroyNativeWindow();
    Shared().dismantling = wasDismantling;
    life.reset();
}

// Clears the pointers that the window and the parent hold to this control. Removing it from the
// parent's children is also what lets the parent's deleting loop come to an end.
void YControl::LeaveParent() {
    WindowState& shared = Shared();
    if (shared.focusedControl == this) shared.focusedControl = nullptr;
    std::erase(shared.registeredControls, this);
    std::erase(parent->children, this);
    if (parent->clientControl == this) parent->clientControl = nullptr;
    if (parent->hoveredChild == this) parent->hoveredChild = nullptr;
    if (parent->capturedChild == this) parent->ReleaseCapturedChild();
}

// The layouts and the client control go whatever `start` is. The focus is held by a reference that
// turns null when its control dies, which is how the result is found.
bool YControl::DeleteChildren(int start) {
    const auto lock = LockExclusive();
    const ControlRef focused(GetFocusedControl());
    const bool hadFocus = focused;

    SetClientControl(nullptr);
    RemoveLayouts();
    // The style deletes the caption that it added, and must not find it gone later.
    if (start <= 0) ReleaseFromStyle();
    // Deleting one child may delete others, so the loop runs over a copy whose entries turn null,
    // not over the list that shrinks meanwhile.
    const auto doomed = WeakCopy(children);
    for (size_t index = std::max(start, 0); index < doomed.size(); ++index) {
        YControl* child = doomed[index];
        // With `start` at 2, children 0 and 1 stay, and so do later ones flagged as kept. From 0
        // or below, the flag is ignored and all go.
        if (child && (start <= 0 || !child->flags.keptOnPartialDelete)) delete child;
    }
    geometry.contentOffset = {};
    return hadFocus && !focused;
}

bool YControl::IsAncestorOf(const YControl* other) const {
    while (other && other != this) other = other->parent;
    return other != nullptr;
}

ControlLock YControl::LockShared() const {
    return {Shared().lock, Access::Shared};
}

ControlLock YControl::LockExclusive() const {
    return {Shared().lock, Access::Exclusive};
}

YWindowSystem& YControl::System() {
    return YWindows::Instance().GetWindowSystem();
}

void YControl::SetControlType(YControlType type) {
    const auto lock = LockExclusive();
    controlType = type;
    Invalidate();
}

void YControl::SelectControlType(bool framed) {
    controlType = framed ? YControlType::Button : YControlType::NoBackground;
}

void YControl::SetFont(YStdFont newFont) {
    const auto lock = LockExclusive();
    font = newFont;
    Invalidate();
}

YStyle& YControl::GetStyle() const {
    YStyle* own = GetOwnStyle();
    return own ? *own : YWindows::Instance().GetDefaultStyle();
}

YStyle* YControl::GetOwnStyle() const {
    return Shared().style;
}

// Styles are compared as they take effect, so null changes nothing while the default is in use.
// Detaching must come before the new style is stored, because releasing a control looks up the
// current style and has to find the old one.
void YControl::SetStyle(YStyle* style) {
    const auto lock = LockExclusive();
    const YStyle* wanted = style ? style : &YWindows::Instance().GetDefaultStyle();
    if (wanted == &GetStyle()) return;
    window->DetachFromStyle();
    Shared().style = style;
    window->OnStyleChanged();
}

void YControl::InheritStyle(const YControl* other) {
    if (other) SetStyle(other->GetOwnStyle());
}

// The walk ends at a control that is not registered, and does not look below it.
void YControl::DetachFromStyle() {
    const auto lock = LockExclusive();
    if (!state.registeredWithStyle) return;
    ReleaseFromStyle();
    for (YControl* child : children) child->DetachFromStyle();
}

void YControl::ReleaseFromStyle() {
    state.registeredWithStyle = false;
    YRenderer::ReleaseBackBuffer(*this);
    // A control that was never shown may live and die without a registry.
    if (GetOwnStyle() || YWindows::Find()) GetStyle().ReleaseControl(*this);
}

void YControl::OnStyleChanged() {
    const auto lock = LockExclusive();
    windowFlags.minimumSizeDetected = false;
    Refresh();
}

void YControl::SetHelp(const YString& text) {
    const auto lock = LockExclusive();
    help = text;
}

void YControl::GetUsageHelp(YXmlItem& element) const {
    if (!help.IsEmpty()) element.SetAttribute(u"info", help);
}

// A child passes the request up to its window, so an override there sees it, with the original
// control still as the subject.
void YControl::ShowHelp(YHelpRequest request, YControl& subject) {
    if (parent) return window->ShowHelp(request, subject);
    if (const auto& show = YWindows::Instance().showControlHelp) show(request, subject);
}

void YControl::FireClick() {
    OnNotify.Post({this});
}

void YControl::FireNotify() {
    OnNotify.Fire({this});
}

void YControl::FireClose() {
    OnClose.Fire({this});
}

bool YControl::NotifyParent(const YStringList& droppedFiles) {
    return parent && parent->NotifyParent(droppedFiles);
}

// Zero or less counts as stopped, and is still handed to the window system.
void YControl::StartTimer(int milliseconds) {
    const auto lock = LockExclusive();
    state.timerRunning = milliseconds > 0;
    System().SetTimer(*this, milliseconds);
}

// Without a running timer the window system is not asked for, which spares a control that was
// never shown from needing the registry when it dies.
void YControl::StopTimer() {
    if (state.timerRunning) StartTimer(0);
}

}  // namespace ondrima

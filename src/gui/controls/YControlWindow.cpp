// The life of a control that is its own window: opened, shown, run, hidden, closed.

#include <algorithm>

#include "base/core/YException.h"
#include "gui/controls/ControlState.h"
#include "gui/controls/WindowState.h"
#include "gui/controls/YStyle.h"
#include "gui/controls/YWindows.h"
#include "gui/graphics/YAlphaMask.h"

namespace ondrima {
namespace {

/// Clears a flag of a control for a scope. The control may die meanwhile.
class FlagSuspension {
public:
    FlagSuspension(YControl& control, bool& flag) : control(&control), flag(flag), saved(std::exchange(flag, false)) {}
    FlagSuspension(const FlagSuspension&) = delete;
    FlagSuspension& operator=(const FlagSuspension&) = delete;
    ~FlagSuspension() {
        if (control) flag = saved;
    }

private:
    const ControlRef<> control;
    bool& flag;
    const bool saved;
};

/// False if that was the end of the window itself.
template <class Action>
bool ForEachOwned(YControl& window, Action action) {
    const ControlRef alive(&window);
    for (const auto& owned : WeakCopy(window.GetOwnedWindows()))
        if (owned) std::invoke(action, *owned);
    return alive;
}

bool IsOwnedBy(const YControl* window, const YControl& owner) {
    while (window && window != &owner) window = window->GetOwnerWindow();
    return window != nullptr;
}

/// In tab order. Until its window is on the screen a hidden control may be given the focus, but nobody would want it.
YControl* FindFirstFocusable(YControl& control) {
    if (control.IsShown() && control.CanTakeFocus()) return &control;
    for (YControl* child : control.GetChildren())
        if (YControl* found = FindFirstFocusable(*child)) return found;
    return nullptr;
}

bool IsTypeOfChildOnly(YControlType type) {
    return type == YControlType::Empty || type == YControlType::NoBackground || type == YControlType::Control;
}

}  // namespace

void YControl::OpenWindow(const YWindowOptions& options) {
    if (parent || HasNativeWindow())
        throw YException(u"Only a new control without a parent can be opened as a window.");
    Shared().lock = std::make_shared<YERWLock>();
    const auto lock = LockExclusive();
    YControl* owner = options.owner ? options.owner->window : nullptr;
    if (owner && owner->GetOwnStyle()) SetStyle(owner->GetOwnStyle());

    flags.focusable = false;
    windowFlags.resizableHorizontally = windowFlags.resizableVertically = true;
    if (IsTypeOfChildOnly(controlType)) controlType = YControlType::Window;
    if (captionType == YCaptionType::None) captionType = YCaptionType::Large;
    caption = options.caption;
    geometry.position = options.position;
    geometry.size = {std::max(ScaleX(options.size.width), 1), std::max(ScaleY(options.size.height), 1)};

    System().CreateNativeWindow(*this, caption, options.appWindow, geometry.position, geometry.size);
    Shared().hasNativeWindow = true;
    LinkToOwner(owner);
    RegisterDefaultButton();  // Presses that nothing consumes drag the frame.
}

void YControl::AttachToHostWindow(WindowHandle host) {
    const auto lock = LockExclusive();
    Shared().attachedToHost = host != WindowHandle::None;
    System().SetNativeParent(*window, host);
}

void YControl::CloseForGood() {
    const auto orphans = WeakCopy(Shared().ownedWindows);
    for (const auto& owned : orphans) owned->LinkToOwner(nullptr);
    for (const auto& owned : orphans)
        if (owned) owned->Close();
    if (IsWindowVisible()) CloseWindow();
}

void YControl::DestroyNativeWindow() {
    LinkToOwner(nullptr);
    // A close handler may have opened a window over this one.
    while (!Shared().ownedWindows.empty()) Shared().ownedWindows.back()->LinkToOwner(nullptr);
    if (std::exchange(Shared().hasNativeWindow, false)) System().DestroyNativeWindow(*this);
}

bool YControl::HasNativeWindow() const {
    return Shared().hasNativeWindow;
}

bool YControl::IsWindowOpen() const {
    return Shared().open;
}

bool YControl::IsWindowVisible() const {
    return HasNativeWindow() && System().IsVisible(*window);
}

bool YControl::IsWindowActive() const {
    return Shared().active;
}

bool YControl::IsShownAsWindow() const {
    return Shared().shownAsWindow;
}

bool YControl::IsAttachedToHostWindow() const {
    return Shared().attachedToHost;
}

bool YControl::IsFreeStanding() const {
    if (IsAttachedToHostWindow()) return false;
    return !IsModalRunning() || !GetOwnerWindow() || GetOwnerWindow()->IsFreeStanding();
}

const YBitmap* YControl::GetWindowBitmap() const {
    return Shared().bitmap;
}

void YControl::SetWindowBitmap(const YBitmap* bitmap) {
    const auto lock = LockExclusive();
    Shared().bitmap = bitmap;
    window->Invalidate();
}

YControl* YControl::GetOwnerWindow() const {
    return Shared().owner;
}

const std::vector<YControl*>& YControl::GetOwnedWindows() const {
    return Shared().ownedWindows;
}

void YControl::SetOwner(YControl* owner) {
    const auto lock = LockExclusive();
    if (owner) owner = owner->window;
    if (owner == GetOwnerWindow() || IsOwnedBy(owner, *window)) return;
    window->LinkToOwner(owner);
    InheritStyle(owner);
}

void YControl::LinkToOwner(YControl* owner) {
    if (YControl* previous = std::exchange(Shared().owner, owner)) std::erase(previous->Shared().ownedWindows, this);
    if (owner) owner->Shared().ownedWindows.push_back(this);
}

YModalValue YControl::ShowModal(YShowOver over) {
    if (parent) return window->ShowModal(over);
    const ControlRef self(this);
    try {
        BeginRun(over, true);
        if (self) System().RunModal(*this);
    } catch (...) {
        if (self) EndLoopRun();
        throw;
    }
    if (!self) return YModalValue::Cancel;
    const YModalValue result = GetModalResult();
    EndLoopRun();
    return result;
}

void YControl::Show(YShowOver over) {
    if (parent) return window->Show(over);
    BeginRun(over, false);
}

void ShowModeless(YControl& window) {
    const ControlRef alive(&window);
    window.Show();
    if (alive) window.FocusWindow();
    if (alive) window.UpdateNow();
}

void YControl::BeginRun(YShowOver over, bool withLoop) {
    const auto lock = LockExclusive();
    if (!over.keepsOwner) SetOwner(over.control);
    Shared().run = withLoop ? WindowState::Run::InLoop : WindowState::Run::WithoutLoop;
    Shared().modalResult = YModalValue::None;

    // Showing moves the focus to and fro, which must not end a popup.
    const FlagSuspension patience(*this, windowFlags.endModalOnFocusLoss);
    const ControlRef self(this);
    ShowAsWindow();
    if (self) FocusWindow();
}

void YControl::EndLoopRun() {
    const auto lock = LockExclusive();
    Shared().run = WindowState::Run::None;
    Shared().shownAsWindow = false;
    const ControlRef owner(GetOwnerWindow());
    HideWindow();
    if (!owner) return;
    // A question that was asked amid the owner's ending puts that ending off; being closed, it cannot refuse.
    if (owner->GetModalResult() != YModalValue::Cancel) owner->SetModalResult(YModalValue::None);
    owner->FocusWindow();
}

void YControl::ShowAsWindow() {
    if (parent) return window->ShowAsWindow();
    const auto lock = LockExclusive();
    const ControlRef self(this);
    Shared().shownAsWindow = true;
    state.visible = true;
    {
        const FlagSuspension notYetOpen(*this, Shared().open);
        ReadWindowRectangle(true);
    }
    RefreshWindow();
    // Wherever the window was made, centred or last left, it opens where the user can reach it.
    if (self) KeepOnScreen();
    if (YControl* first = self && !GetFocusedControl() ? FindFirstFocusable(*this) : nullptr) first->SetFocus();
    if (self) System().Show(*this);
    if (!self) return;
    ForEachOwned(*this, [](YControl& owned) {
        if (owned.IsShownAsWindow()) owned.ShowAsWindow();
    });
}

void YControl::RefreshWindow() {
    if (parent) return window->RefreshWindow();
    const auto lock = LockExclusive();
    const ControlRef self(this);
    const bool loadsState = windowFlags.autoSaveState && !std::exchange(Shared().stateLoaded, true);
    YSize savedSize;
    {
        // Otherwise each of these steps would place and paint the window for itself.
        const FlagSuspension notYetOpen(*this, Shared().open);
        if (loadsState) LoadControlStateFile(*this);
        if (!self) return;
        savedSize = GetSize();
        BuildTabOrder();
        PrepareSizes();
    }
    Shared().open = true;
    ApplyWindowShape();
    MarkLayoutDirty();

    const bool restored = loadsState && windowFlags.positionRestored;
    const bool centers = std::exchange(windowFlags.centerOnFirstShow, false) && !restored;
    if (!IsAttachedToHostWindow()) {
        if (centers) MoveToScreenCenter();
        // Windows of one name share their place, so it may be that of a smaller one.
        if (restored && GetSize() != savedSize) MoveWindowOnScreen(GetPosition());
    }
    Invalidate();
    UpdateCursorAtMouse();
}

void YControl::PrepareSizes() {
    // The caption's buttons are set up as the window will show them before it is measured, so that its width counts
    // them, the same on the first show as on every later refresh.
    PrepareForStyle();
    if (state.collapsed) {
        geometry.collapsedSize = GetStyle().GetCollapsedSize(*this);
        System().SetSize(*this, GetCurrentSize());
    }
    if (!windowFlags.sizeAdapted) {
        AdaptSizes();
        windowFlags.sizeAdapted = true;
    }
    if (!flags.detectMinimumSize || windowFlags.minimumSizeDetected) return;
    // True if the window grows otherwise than it was thought to.
    const auto detect = [&] {
        ApplyDefaultSizes();
        UpdateLayout();
        const YGrowDirections grows = GetGrowDirections();
        const bool changed =
            grows.width != windowFlags.resizableHorizontally || grows.height != windowFlags.resizableVertically;
        windowFlags.resizableHorizontally = grows.width;
        windowFlags.resizableVertically = grows.height;
        return changed;
    };
    // Only a window that grows both ways shows the maximize button, so a window that turns out otherwise has its
    // caption set up again and is measured anew.
    if (detect()) {
        PrepareForStyle();
        detect();
    }
    windowFlags.minimumSizeDetected = true;
}

void YControl::ApplyWindowShape() {
    if (GetWindowBitmap()) return;
    YAlphaMask shape;
    GetStyle().GetWindowShape(*this, shape);
    if (!shape.IsEmpty()) System().SetWindowRegion(*this, shape);
}

void YControl::HideWindow() {
    // Nobody could end the run of a window that has hidden itself.
    if (Shared().run == WindowState::Run::InLoop) System().EndModal(*window, YModalValue::None);
    window->HideWithOwnedWindows();
}

void YControl::HideWithOwnedWindows() {
    const auto lock = LockExclusive();
    const ControlRef self(this);
    if (IsShownWithoutModalLoop()) Shared().run = WindowState::Run::None;
    const bool confirmed = GetModalResult() == YModalValue::None || GetModalResult() == YModalValue::Ok;
    // A window that was never shown has not read its file, and would overwrite it with defaults.
    if (windowFlags.autoSaveState && IsWindowOpen() && (confirmed || !windowFlags.saveStateOnlyWhenConfirmed))
        Shared().dismantling ? SaveWindowPlaceFile(*this) : SaveControlStateFile(*this);

    if (!ForEachOwned(*this, &YControl::HideWithOwnedWindows)) return;
    ReleaseMouse();
    if (self) System().Hide(*this);
    if (!self) return;
    state.visible = false;
    NotifyHidden();
}

void YControl::CloseWindow() {
    if (parent) return window->CloseWindow();
    const auto lock = LockExclusive();
    if (!ForEachOwned(*this, &YControl::CloseWindow)) return;
    if (Shared().run == WindowState::Run::InLoop) System().EndModal(*this, YModalValue::Cancel);
    Shared().shownAsWindow = false;
    if (!state.visible) return;

    const ControlRef self(this);
    HideWithOwnedWindows();
    if (self && GetOwnerWindow()) GetOwnerWindow()->FocusWindow();
    if (self) FireClose();
}

void YControl::EndModal(YModalValue result) {
    const auto lock = LockExclusive();
    if (Shared().run == WindowState::Run::InLoop) return System().EndModal(*window, result);
    if (IsModalRunning()) SetModalResult(result);
    CloseWindow();
}

void YControl::Close() {
    const auto lock = LockExclusive();
    const ControlRef closing(window);
    if (ForEachOwned(*window, &YControl::Close)) closing->EndModal(YModalValue::Cancel);
}

bool YControl::QueryClose() {
    const auto& ask = YWindows::Instance().askQuestion;
    return !windowFlags.confirmClose || !ask ||
           ask(*this, Translate(u"Are you sure you want to close the application?"));
}

void CloseButtonClicked(YControl& window) {
    const ControlRef alive(&window);
    if (window.QueryClose() && alive) window.Close();
}

bool YControl::IsModalRunning() const {
    return Shared().run != WindowState::Run::None;
}

bool YControl::IsShownWithoutModalLoop() const {
    return Shared().run == WindowState::Run::WithoutLoop;
}

YModalValue YControl::GetModalResult() const {
    return Shared().modalResult;
}

void YControl::SetModalResult(YModalValue result) {
    Shared().modalResult = result;
}

YControl* YControl::FindModalWindow() const {
    const auto lock = LockShared();
    const YControl* base = window;
    while (!base->IsModalRunning() && base->GetOwnerWindow()) base = base->GetOwnerWindow();
    return base->FindInnermostOpenModal();
}

YControl* YControl::FindOpenModalOwned() const {
    for (YControl* owned : GetOwnedWindows()) {
        if (owned->IsModalRunning() && owned->IsShown()) return owned;
        if (YControl* deeper = owned->FindOpenModalOwned()) return deeper;
    }
    return nullptr;
}

YControl* YControl::FindInnermostOpenModal() const {
    YControl* modal = FindOpenModalOwned();
    YControl* inner = modal ? modal->FindInnermostOpenModal() : nullptr;
    return inner ? inner : modal;
}

}  // namespace ondrima

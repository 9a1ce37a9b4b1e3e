// Windows draw their own frames, so moving and resizing them with the mouse is done here, as is their place on screen.

#include <algorithm>

#include "gui/controls/WindowState.h"
#include "gui/controls/YStyle.h"
#include "gui/controls/YWindowSystem.h"

namespace ondrima {
namespace {

constexpr int kFrameBorder = 6;
/// Corners are hard to hit, so near them the border counts as this much wider.
constexpr int kCornerZone = 4 * kFrameBorder;

/// Along one axis of the screen: where a window that would start at `start` lies within the work area's stretch from
/// `first` to `last`, moved as little as that takes, or from `first` if it is longer.
int KeepWithin(int first, int last, int start, int length) {
    return std::max(std::min(start, SaturatingInt(std::int64_t{last} - length + 1)), first);
}

YPoint KeepWithin(const YRect& area, YPoint corner, YSize size) {
    return {KeepWithin(area.left, area.right, corner.x, size.width),
            KeepWithin(area.top, area.bottom, corner.y, size.height)};
}

/// One direction of a window that is being resized, on the screen.
struct DragAxis {
    int start;
    int length;
    int minimum;
    int maximum;

    /// `pointer` counts from `start`.
    void Follow(int pointer, bool byStartEdge, bool byEndEdge) {
        if (byStartEdge) {
            const int shift = std::min(pointer, SaturatingDifference(length, minimum));
            start = SaturatingSum(start, shift);
            length = SaturatingDifference(length, shift);
        } else if (byEndEdge) {
            length = pointer;
        }
        length = std::max(minimum, std::min(length, maximum));
    }
};

/// Where the window is to lie on the screen, with those edges dragged to the pointer.
YRect ComputeDragRectangle(const YControl& window, YResizeEdges edges, YPoint pointer) {
    const YPoint corner = window.GetPosition();
    const YSize size = window.GetSize();
    const YSize least = window.GetMinimumSize();
    const YSize most = window.GetMaximumSize();
    const YWindowFlags& may = window.windowFlags;
    DragAxis x{corner.x, size.width, least.width, may.resizableHorizontally ? most.width : least.width};
    DragAxis y{corner.y, size.height, least.height, may.resizableVertically ? most.height : least.height};
    x.Follow(pointer.x, edges.left, edges.right);
    y.Follow(pointer.y, edges.top, edges.bottom);
    return YRect::FromSize({x.start, y.start}, {x.length, y.length});
}

void ApplyDragRectangle(YControl& window, const YRect& rect) {
    if (window.IsAttachedToHostWindow())
        window.SetSize(rect.Size());
    else
        window.SetWindowRectangle(rect);
}

}  // namespace

YResizeEdges YControl::GetResizeEdges(YPoint local) {
    const auto lock = LockShared();
    if (state.collapsed || GetWindowBitmap() || IsMaximized()) return {};
    const auto [x, y] = local;
    const auto [width, height] = GetCurrentSize();
    const bool nearCorner = std::min(x, SaturatingDifference(width, x)) <= kCornerZone &&
                            std::min(y, SaturatingDifference(height, y)) <= kCornerZone;
    const int zone = nearCorner ? kCornerZone : kFrameBorder;

    YResizeEdges edges;
    if (windowFlags.resizableHorizontally) {
        edges.right = x > width - zone;
        edges.left = !edges.right && x < zone && !IsAttachedToHostWindow();
    }
    if (windowFlags.resizableVertically) {
        edges.bottom = y > height - zone;
        edges.top = !edges.bottom && y < zone && !IsAttachedToHostWindow();
    }
    return edges.Any() && GetChildAt(local + geometry.absolutePosition) ? YResizeEdges{} : edges;
}

bool YControl::IsMovable() const {
    return windowFlags.movable && !IsAttachedToHostWindow();
}

bool YControl::IsInCaption(YPoint local) const {
    const auto lock = LockShared();
    return GetStyle().IsPointInCaption(*this, local);
}

bool YControl::ProcessUnhandledEvent(YSystemEvent& event) {
    if (!IsWindow() || event.type != YSystemEvent::Type::LeftButtonDown) return false;
    const auto lock = LockShared();
    const YResizeEdges edges = GetResizeEdges(event.position);
    const bool moves = IsMovable() && (!windowFlags.moveByCaptionOnly || IsInCaption(event.position));
    if (!edges.Any() && !moves) return false;

    const ControlRef self(this);
    ReleaseCapturedChild();
    if (!self) return true;
    if (edges.Any())
        BeginWindowResize(event.position, edges);
    else
        BeginWindowMove(event.position);
    return true;
}

void YControl::BeginWindowResize(YPoint pointer, YResizeEdges edges) {
    BeginFrameDrag(pointer, edges);
}

void YControl::BeginWindowMove(YPoint pointer) {
    BeginFrameDrag(pointer, {});
}

void YControl::BeginFrameDrag(YPoint pointer, YResizeEdges edges) {
    const auto lock = LockExclusive();
    if (IsMaximized()) return;
    window->ReadWindowRectangle(false);
    CancelFrameDrag();
    Shared().drag = {.edges = edges, .grabPoint = pointer};
    if (edges.Any() && !YWindowSystem::GetCapabilities().movesWindowsLive)
        ShowDragOutline(ComputeDragRectangle(*window, edges, pointer));
    window->CaptureMouse();
}

bool YControl::DragFrameTo(YPoint pointer) {
    const auto lock = LockExclusive();
    const auto drag = Shared().drag;
    if (!drag) return false;
    if (!drag->edges.Any())
        System().SetPosition(*this, geometry.position + pointer - drag->grabPoint);
    else if (YWindowSystem::GetCapabilities().movesWindowsLive)
        ApplyDragRectangle(*this, ComputeDragRectangle(*this, drag->edges, pointer));
    else
        ShowDragOutline(ComputeDragRectangle(*this, drag->edges, pointer));
    return true;
}

bool YControl::EndFrameDrag(YPoint pointer) {
    const auto lock = LockExclusive();
    const auto drag = Shared().drag;
    if (!drag) return false;
    CancelFrameDrag();
    if (drag->edges.Any()) {
        ApplyDragRectangle(*this, ComputeDragRectangle(*this, drag->edges, pointer));
        Invalidate();
        UpdateNow();
    }
    ReleaseMouse();
    return true;
}

void YControl::CancelFrameDrag() {
    if (Shared().drag) ShowDragOutline(std::nullopt);
    Shared().drag.reset();
}

void YControl::ShowDragOutline(std::optional<YRect> outline) {
    // Drawing inverts, so the first of these erases.
    for (const auto& rect : {std::exchange(Shared().drag->outline, outline), outline})
        if (rect) System().DrawFocusRect(rect->TopLeft(), rect->Size());
}

void YControl::OnFrameResized(YSize size) {
    const auto lock = LockExclusive();
    if (size == geometry.size) return;
    if (!state.collapsed)
        geometry.size = {std::max(size.width, geometry.minimumSize.width),
                         std::max(size.height, geometry.minimumSize.height)};
    Refresh();
}

void YControl::Minimize() {
    const auto lock = LockExclusive();
    if (!IsFreeStanding()) return;
    CancelFrameDrag();
    std::vector<ControlRef<>> chain{window};
    while (chain.back()->IsModalRunning() && chain.back()->GetOwnerWindow())
        chain.emplace_back(chain.back()->GetOwnerWindow());
    for (const auto& link : chain) {
        if (link) link->ReleaseMouse();
        if (link) System().Minimize(*link);
    }
}

void YControl::Maximize() {
    ChangeShowState(&YWindowSystem::Maximize);
}

void YControl::Restore() {
    ChangeShowState(&YWindowSystem::Restore);
}

void YControl::ChangeShowState(void (YWindowSystem::*change)(YControl&)) {
    const auto lock = LockExclusive();
    if (!window->windowFlags.IsResizable()) return;
    CancelFrameDrag();
    const ControlRef top(window);
    top->ReleaseMouse();
    if (top) (System().*change)(*top);
}

bool YControl::IsMaximized() const {
    return HasNativeWindow() && System().IsMaximized(*window);
}

void YControl::SetWindowRectangle(const YRect& onScreen) {
    const auto lock = LockShared();
    System().SetPositionAndSize(*window, onScreen);
}

void YControl::ReadWindowRectangle(bool updateSize) {
    if (parent) return window->ReadWindowRectangle(updateSize);
    const auto lock = LockExclusive();
    const YRect rect = System().GetWindowRect(*this);
    geometry.position = rect.TopLeft();
    if (!updateSize) return;
    if (!state.collapsed)
        SetSize(
            {std::max(rect.Width(), geometry.minimumSize.width), std::max(rect.Height(), geometry.minimumSize.height)});
    else if (std::exchange(geometry.collapsedSize, rect.Size()) == rect.Size())
        return;
    Refresh();
}

void YControl::MoveWindowOnScreen(YPoint onScreen) {
    const auto lock = LockShared();
    System().SetPosition(*window, KeepWithin(System().GetWorkArea(onScreen), onScreen, window->GetCurrentSize()));
}

void YControl::MoveToScreenCenter() {
    const auto lock = LockShared();
    const YRect area = GetWorkArea(GetOwnerWindow());
    const YSize size = window->GetCurrentSize();
    System().SetPosition(*window, KeepWithin(area, area.Center() - YPoint{size.width / 2, size.height / 2}, size));
}

void YControl::KeepOnScreen(bool horizontally, bool vertically) {
    const auto lock = LockShared();
    if (!window->IsShownAsWindow() || IsAttachedToHostWindow() || IsMaximized()) return;
    const YPoint corner = window->GetPosition();
    const YPoint kept = KeepWithin(GetWindowWorkArea(), corner, window->GetCurrentSize());
    const YPoint moved{horizontally ? kept.x : corner.x, vertically ? kept.y : corner.y};
    if (moved != corner) System().SetPosition(*window, moved);
}

YRect YControl::GetWorkArea(const YControl* control) {
    return control ? System().GetWorkArea(control->GetRectInParent().Center()) : System().GetWorkArea();
}

}  // namespace ondrima

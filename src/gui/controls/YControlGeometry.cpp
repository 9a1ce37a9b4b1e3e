// Where a control lies, and the top-down pass that places a tree.

#include <algorithm>

#include "gui/controls/WindowState.h"
#include "gui/controls/YLayout.h"
#include "gui/controls/YStyle.h"
#include "gui/controls/YWindowSystem.h"

namespace ondrima {
namespace {

/// A stretch of one axis.
struct Span {
    int start;
    int length;
};

enum class Anchor { Start, End, Center, Fill };

Anchor AnchorOf(YAlignment placement, YAlignment start, YAlignment end) {
    const auto has = [&](YAlignment side) { return (static_cast<int>(placement) & static_cast<int>(side)) != 0; };
    return has(start) ? Anchor::Start : has(end) ? Anchor::End : Anchor::Center;
}

Span PlaceOnAxis(std::int64_t first, std::int64_t last, std::int64_t border, int length, Anchor anchor) {
    const std::int64_t room = last - first + 1;
    if (anchor == Anchor::Fill) return {SaturatingInt(first + border), SaturatingInt(room - 2 * border)};
    if (anchor == Anchor::Start) return {SaturatingInt(first + border), length};
    // This leaves one pixel more than the border free. All layouts are designed with it.
    if (anchor == Anchor::End) return {SaturatingInt(last - border - length), length};
    return {SaturatingInt(first + (room - length) / 2), length};
}

}  // namespace

YSize YControl::GetCurrentSize() const {
    if (!state.collapsed) return geometry.size;
    const auto [width, height] = geometry.collapsedSize;
    return {width != 0 ? width : geometry.size.width, height != 0 ? height : geometry.size.height};
}

YRect YControl::GetRectInParent() const {
    YPoint corner = geometry.position;
    if (!flags.overlay && !(flags.placedByLayout && flags.fixed)) corner += geometry.contentOffset;
    if (!flags.overlay && !flags.placedByLayout && parent) corner += parent->geometry.clientRect.TopLeft();
    return YRect::FromSize(corner, GetCurrentSize());
}

YRect YControl::GetContentRectangle() const {
    YRect rect = geometry.contentRect;
    GetStyle().OffsetPressedContent(*this, rect);
    return rect;
}

int YControl::ScaleX(int length) const {
    return GetStyle().ScaleX(length);
}

int YControl::ScaleY(int length) const {
    return GetStyle().ScaleY(length);
}

int YControl::ScaleMark(int pixels) const {
    constexpr int kTenths = 10;  // The style truncates, where a mark rounds.
    return std::max(1, (ScaleY(pixels * kTenths) + kTenths / 2) / kTenths);
}

void YControl::SetDefaultSize() {
    geometry.size = GetStyle().GetDefaultSize(*this);
    geometry.minimumSize = {};
}

void YControl::SetSize(YSize size) {
    const auto lock = LockExclusive();
    if (size == geometry.size) return;
    const YRect oldRect = GetRectInParent();
    const YSize oldSize = std::exchange(geometry.size, size);

    if (!parent) return ResizeNativeWindow(oldSize);
    if (!IsWindowOpen()) return;
    if (flags.placedByLayout) {
        parent->MarkLayoutDirty();
        parent->Invalidate();
    } else if (state.visible) {
        parent->InvalidateRect(oldRect);
        MarkLayoutDirty();
        Invalidate();
    }
}

void YControl::ResizeNativeWindow(YSize oldSize) {
    Refresh();
    if (!HasNativeWindow()) return;
    const YSize newSize = GetCurrentSize();
    System().SetSize(*this, newSize);
    // A window that grows as its content does keeps in reach what it grew by, as far as it fits.
    if (IsWindowVisible()) KeepOnScreen(newSize.width > oldSize.width, newSize.height > oldSize.height);
    OnResized(oldSize, newSize);
}

YLayout& YControl::AdoptLayout(std::unique_ptr<YLayout> layout) {
    const auto lock = LockExclusive();
    return *layouts.emplace_back(std::move(layout));
}

void YControl::MoveLayoutToFront(const YLayout& layout) {
    const auto lock = LockExclusive();
    std::stable_partition(layouts.begin(), layouts.end(),
                          [&](const auto& candidate) { return candidate.get() == &layout; });
}

void YControl::RemoveLayouts() {
    const auto lock = LockExclusive();
    layouts.clear();
}

void YControl::SetOwnerLayout(YLayout* layout) {
    ownerLayout = layout;
    flags.placedByLayout = layout != nullptr;
}

void YControl::SetClientControl(YControl* child) {
    const auto lock = LockExclusive();
    if (child == clientControl) return;
    if (clientControl) clientControl->flags.placedByLayout = true;
    if (child) child->flags.placedByLayout = true;
    clientControl = child;
}

void YControl::MarkLayoutDirty() {
    const auto lock = LockExclusive();
    if (!IsWindowOpen()) return;
    Arrange();
    // By index, because arranging a child may add to the list.
    for (size_t index = 0; index < children.size(); ++index)
        if (children[index]->state.visible) children[index]->MarkLayoutDirty();
    state.laidOut = true;
}

void YControl::PrepareForStyle() {
    UpdateHelpButton();
    GetStyle().PrepareControl(*this);
    state.registeredWithStyle = true;
}

void YControl::Arrange() {
    PrepareForStyle();
    UpdateClientArea();
    UpdateVisibleRect();
}

void YControl::UpdateClientRects() {
    const auto lock = LockExclusive();
    auto [content, client] = GetStyle().GetContentRects(*this);
    AdjustClientRects(content, client);
    geometry.contentRect = content;
    geometry.layoutArea = geometry.clientRect = client;
    UpdateAbsolutePosition();
    for (YControl* child : children)
        if (child->state.collapsed) child->geometry.collapsedSize = GetStyle().GetCollapsedSize(*child);
}

void YControl::UpdateClientArea() {
    const auto lock = LockExclusive();
    UpdateClientRects();
    YRect rest = geometry.clientRect;
    for (const auto& layout : layouts) rest = layout->Arrange(rest);
    geometry.clientRect = rest;
    geometry.contentRect = geometry.contentRect.Intersection(rest);
    if (clientControl) clientControl->PlaceInRectangle(rest);
}

void YControl::UpdateAbsolutePosition() {
    const auto lock = LockExclusive();
    geometry.absolutePosition = parent ? parent->geometry.absolutePosition + GetRectInParent().TopLeft() : YPoint{};
}

void YControl::UpdateVisibleRect() {
    if (!parent) {
        geometry.visibleRect = YRect::FromSize(GetCurrentSize());
        return;
    }
    const Geometry& outer = parent->geometry;
    const YRect rect = GetRectInParent();
    YRect visible = rect.Intersection(outer.visibleRect);
    if (!flags.overlay) visible = visible.Intersection(flags.placedByLayout ? outer.layoutArea : outer.clientRect);
    geometry.visibleRect = visible.Moved(-rect.TopLeft());
}

void YControl::PlaceInRectangle(const YRect& slot) {
    const auto anchor = [&](int ratio, YAlignment start, YAlignment end) {
        return ratio > 0 || flags.plastic ? Anchor::Fill : AnchorOf(layoutHints.placement, start, end);
    };
    const YSize size = GetCurrentSize();
    const Span x = PlaceOnAxis(slot.left, slot.right, layoutHints.border.x, size.width,
                               anchor(layoutHints.ratio.x, YAlignment::Left, YAlignment::Right));
    const Span y = PlaceOnAxis(slot.top, slot.bottom, layoutHints.border.y, size.height,
                               anchor(layoutHints.ratio.y, YAlignment::Top, YAlignment::Bottom));
    geometry.position = {x.start, y.start};
    geometry.size.width = x.length;
    if (!state.collapsed) geometry.size.height = y.length;
    UpdateAbsolutePosition();
}

void YControl::SetCollapsed(bool collapsed) {
    const auto lock = LockExclusive();
    if (collapsed == state.collapsed) return;
    const ControlRef self(this);
    const YSize before = GetCurrentSize();
    state.collapsed = collapsed;
    OnCollapsedChanged();
    if (!self) return;
    for (YControl* other = collapseLink; other != this; other = other->collapseLink) other->state.collapsed = collapsed;

    if (!IsWindowOpen()) return;
    SendEvent({.type = YSystemEvent::Type::CollapsedChanged});
    if (!self) return;
    if (parent) {
        parent->MarkLayoutDirty();
        parent->Invalidate();
    } else {
        if (collapsed) geometry.collapsedSize = GetStyle().GetCollapsedSize(*this);
        // A window that opens out below the screen's edge comes back into reach.
        ResizeNativeWindow(before);
    }
}

void YControl::CollapseWith(YControl& other) {
    LeaveCollapseRing();
    collapseLink = std::exchange(other.collapseLink, this);
}

void YControl::LeaveCollapseRing() {
    YControl* previous = this;
    while (previous->collapseLink != this) previous = previous->collapseLink;
    previous->collapseLink = std::exchange(collapseLink, this);
}

}  // namespace ondrima

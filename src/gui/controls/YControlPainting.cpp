// Dirty areas, and what a control paints unless it knows better.

#include "base/core/YLocker.h"
#include "gui/controls/WindowState.h"
#include "gui/controls/YStyle.h"
#include "gui/controls/YWindowSystem.h"

namespace ondrima {

void YControl::Invalidate() {
    const auto lock = LockShared();
    InvalidateRect(geometry.visibleRect);
}

void YControl::InvalidateRect(const YRect& area) {
    if (!IsWindowOpen() || !IsShown()) return;
    const YRect visible = area.Intersection(geometry.visibleRect);
    // The system wants window coordinates: a local area at (5, 5) in a control at (100, 40) is
    // passed on at (105, 45).
    if (AddDirtyArea(visible)) System().Invalidate(*this, visible.Moved(geometry.absolutePosition));
}

// Marks the whole control but, unlike InvalidateRect, neither asks whether it is shown nor
// notifies the system.
void YControl::InvalidateAll() {
    const auto lock = LockShared();
    AddDirtyArea(YRect::FromSize(GetCurrentSize()));
}

bool YControl::AddDirtyArea(const YRect& area) {
    // A window that paints everything keeps no dirty areas. The false also keeps InvalidateRect
    // from notifying the system.
    if (area.IsEmpty() || window->windowFlags.paintEverything) return false;
    const YLocker painting(System().GetPaintLock());
    return GetStyle().GetRenderer().Invalidate(*this, area);
}

void YControl::Refresh() {
    const auto lock = LockExclusive();
    if (!IsWindowOpen()) return;
    if (IsWindow()) {
        RefreshWindow();
    } else if (state.visible) {
        Invalidate();
        MarkLayoutDirty();
    }
}

void YControl::RedrawAndRefresh() {
    Redraw();
    Refresh();
}

void YControl::UpdateNow() {
    if (IsWindowOpen()) System().Update(*this);
}

void YControl::RepaintNow() {
    Invalidate();
    UpdateNow();
}

void YControl::SpreadDirtyAreas(std::optional<YRect> fromParent) {
    const auto lock = LockShared();
    if (window->windowFlags.paintEverything) return;
    const YLocker painting(System().GetPaintLock());
    const YRect retry = paintState.retryRect;
    // The old state is read before it is overwritten. Its dirty marks move into the paint fields
    // and are thereby reset, while the retry area is kept.
    paintState = {.retryRect = retry,
                  .paintRect = paintState.dirtyRect.Union(retry).Union(fromParent.value_or(YRect{})),
                  .paintPending = paintState.dirty || !retry.IsEmpty() || fromParent.has_value()};

    for (YControl* child : children) {
        if (!child->IsShown()) {
            // A hidden child drops what it had pending.
            child->paintState = {};
            continue;
        }
        const YRect rect = child->GetRectInParent();
        const YRect covered = rect.Intersection(paintState.paintRect);
        // The overlap is passed on in the child's own coordinates: a child at (10, 10) under a
        // paint area that ends at (15, 15) gets (0, 0) to (5, 5). Without overlap it is still
        // visited, for its own dirty areas.
        child->SpreadDirtyAreas(covered.IsEmpty() ? std::nullopt : std::optional(covered.Moved(-rect.TopLeft())));
    }
}

YDrawState YControl::GetDrawState() const {
    return {.enabled = IsEnabledForInput(),
            .focused = IsFocused(),
            .highlighted = state.hovered && flags.lookDependsOnState,
            .clicked = state.pressed.left && flags.pressedLook};
}

YColor YControl::GetColor(YStdColor color) const {
    return GetStyle().GetColor(color, this, GetDrawState());
}

const YFont& YControl::GetFont() const {
    return GetStyle().GetStdFont(font);
}

void YControl::PaintContent(YDrawer& drawer, YDrawState) {
    // A window's bitmap takes the place of the style's picture and is drawn in its own size.
    if (const YBitmap* bitmap = IsWindow() ? GetWindowBitmap() : nullptr)
        drawer.BitBlt(YRect::FromSize(bitmap->GetSize()), *bitmap, {}, 255, YColorOp::Copy);
    else
        GetStyle().DrawControl(*this, drawer);
}

}  // namespace ondrima

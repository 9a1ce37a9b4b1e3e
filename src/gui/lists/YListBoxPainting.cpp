// The rows of a list box. The style paints their backgrounds and check boxes.

#include "gui/controls/YStyle.h"
#include "gui/graphics/DrawStateScope.h"
#include "gui/lists/YListBoxBase.h"

namespace ondrima {

// Paints the showing rows under the shared lock, using the view and the counts that the last
// layout left. PaintText clips to each row that meets the area to be painted. PaintItem then has
// the style draw the background and any check box, and passes the rest of the row to
// PaintItemContent.
void YListBoxBase::PaintText(YDrawer& drawer) {
    const auto lock = LockShared();
    const YRect area = GetClientRect().Intersection(drawer.GetClipRect());
    // `visibleCount` may exceed the items that are left, so the index is checked as well.
    for (int index = firstVisibleIndex; index - firstVisibleIndex < visibleCount && IsValidIndex(index); ++index) {
        const YRect rect = GetItemRect(index);
        if (!rect.Intersects(area)) continue;
        const YClipRectangleSaver clip(drawer, rect.Intersection(area));
        PaintItem(drawer, rect, index);
    }
}

void YListBoxBase::PaintItem(YDrawer& drawer, const YRect& rect, int index) {
    const YListItemFlags item = GetItemFlags(index);
    const bool current = index == selectedIndex;
    // In single selection the cursor alone makes a row look selected, whatever its flag says.
    const bool selected = item.selected || (current && !listFlags.multiSelect);
    YDrawState state = GetDrawState();
    // A disabled list box makes all its items look disabled.
    state.enabled = state.enabled && item.enabled;
    const DrawStateScope scope(drawer, state);

    YStyle& style = GetStyle();
    style.DrawItemBackground(*this, drawer, rect, {.enabled = item.enabled, .selected = selected, .cursor = current});
    YRect room = rect;
    if (ShowsCheckBox(index)) {
        const YRect box = GetCheckBoxRect(index);
        style.DrawCheckIcon(*this, drawer, item.check, box);
        room.left = box.right + kMargin;
    }
    PaintItemContent(drawer, GetItemContent(index), room, state, index);
}

void YListBoxBase::PaintItemContent(YDrawer& drawer, const YContentDataRef& content, const YRect& rect,
                                    YDrawState state, int) {
    const DrawStateScope scope(drawer, state);
    content->Draw(drawer, rect.Shrunk(kContentInset, 0));
}

}  // namespace ondrima

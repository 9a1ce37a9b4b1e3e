// Where the items of a list box lie, and which of them show.

#include <algorithm>

#include "gui/controls/YScrollBar.h"
#include "gui/controls/YStyle.h"
#include "gui/lists/ScrollBarBesideRows.h"
#include "gui/lists/YListBoxBase.h"

namespace ondrima {
namespace {

/// Keeps what a description says of rows and columns far from where products of them would overflow.
constexpr int kLargestSetting = 0x3fff;

// Since only the last column can cut an item off, the items counted here are also the first ones
// of the list. An item that ends exactly at the client's bottom counts.
int CountFullyShown(const std::vector<YRect>& rects, const YRect& client) {
    return static_cast<int>(std::ranges::count_if(rects, [&](const YRect& r) { return r.bottom <= client.bottom; }));
}

}  // namespace

// ---- Rows and columns ----

int YListBoxBase::GetItemHeight() const {
    // Returns 0 for measured items before any limit is applied. Every other result is at least 1,
    // so the code for fixed rows can divide by it.
    if (!HasFixedHeight()) return 0;
    if (!itemHeight) return Limited(GetStyle().GetMetric(YStyleMetric::DefaultListBoxItemHeight), 1, kLargestSetting);
    return Limited(listFlags.unscaledItemHeight ? *itemHeight : ScaleY(*itemHeight), 1, kLargestSetting);
}

// While the style's height is in use `itemHeight` is empty and differs from any number, so the
// first height set always counts as a change.
void YListBoxBase::SetItemHeight(int height) {
    const auto lock = LockExclusive();
    if (std::exchange(itemHeight, height) != height && IsWindowOpen()) Redraw();
}

void YListBoxBase::SetColumnCount(int count) {
    const auto lock = LockExclusive();
    // At least 1, because UpdateColumns and the row arithmetic divide by it.
    columnCount = Limited(count, 1, kLargestSetting);
}

void YListBoxBase::SetColumnWidth(int pixels) {
    const auto lock = LockExclusive();
    // At least 1, because UpdateColumns and GetItemIndexAt divide by it.
    columnWidth = Limited(pixels, 1, kLargestSetting);
}

void YListBoxBase::SetMinVisibleRows(int rows) {
    const auto lock = LockExclusive();
    minVisibleRows = Limited(rows, 0, kLargestSetting);
}

// In a client 310 pixels wide, a column width of 100 gives 3 columns; a count of 3 gives a width
// of 103 and leaves one pixel over. A client narrower than one column still gets one, through the
// setter's lower limit.
void YListBoxBase::UpdateColumns() {
    const int width = GetClientRect().Width();
    if (listFlags.computeColumnCount)
        SetColumnCount(width / columnWidth);
    else
        SetColumnWidth(width / columnCount);
}

int YListBoxBase::GetCheckColumnWidth() const {
    return GetStyle().GetMetric(YStyleMetric::ListBoxItemCheckBoxSize) + 2 * kMargin;
}

YSize YListBoxBase::GetContentSize() {
    // Asks for the width of one check box per column, and for no height when the items are
    // measured, since GetItemHeight is 0 then.
    return {SaturatingInt(std::int64_t{GetCheckColumnWidth()} * columnCount), minVisibleRows * GetItemHeight()};
}

// Redraw comes last, because the columns and the visible counts depend on the client rectangle.
void YListBoxBase::Arrange() {
    const auto lock = LockExclusive();
    YControl::Arrange();
    FitScrollBarBesideRows(scrollBar, GetClientRect());
    Redraw();
}

int YListBoxBase::ComputeItemHeight(int index) const {
    const auto lock = LockShared();
    if (!IsValidIndex(index)) return 0;
    const int width = GetClientRect().Width() - (ShowsCheckBox(index) ? GetCheckColumnWidth() : 0);
    const YContentDataRef content = GetItemContent(index);
    const auto drawer = GetStyle().GetRenderer().CreateDrawer(*this);
    // Without a usable width the content cannot be wrapped, so its natural height is taken.
    const int height = width < 1 ? content->GetNaturalHeight(*drawer) : content->GetHeightForWidth(*drawer, width);
    // A row is at least as high as its check box's mark.
    return ShowsCheckBox(index) ? std::max(height, GetStyle().GetMetric(YStyleMetric::ListBoxItemCheckBoxSize))
                                : height;
}

/// The rectangles of the measured items that show when `first` is the first. Only the last column may cut one off.
std::vector<YRect> YListBoxBase::FlowItems(int first) const {
    const YRect client = GetClientRect();
    std::vector<YRect> rects;
    YPoint corner = client.TopLeft();
    int columnsLeft = columnCount - 1;
    // An item that would begin below the client ends the flow.
    for (int index = first; index < GetItemCount() && corner.y - 1 <= client.bottom; ++index) {
        const YSize size{columnWidth, ComputeItemHeight(index)};
        // An item that does not fit goes to the top of the next column. With a client height of
        // 100 and items of 40, each column takes two, and the last one also shows a third that is
        // cut off. An item higher than the client passes over all the columns up to the last.
        for (; columnsLeft > 0 && YRect::FromSize(corner, size).bottom > client.bottom; --columnsLeft)
            corner = {corner.x + columnWidth, client.top};
        rects.push_back(YRect::FromSize(corner, size));
        corner += {0, size.height};
    }
    return rects;
}

YRect YListBoxBase::GetItemRect(int index) const {
    const auto lock = LockShared();
    if (!IsValidIndex(index)) return {};
    const int place = index - firstVisibleIndex;
    if (place < 0 || place >= visibleCount) return {};
    if (!HasFixedHeight()) {
        const std::vector<YRect> rects = FlowItems(firstVisibleIndex);
        return place < std::ssize(rects) ? rects[place] : YRect{};
    }
    // When not even one fixed row fits, no item has a rectangle.
    if (fullyVisibleCount == 0) return {};
    const YSize cell{columnWidth, GetItemHeight()};
    // With three columns of 100 by 20 pixels, place 7 is in column 1 of row 2, at offset (100,
    // 40).
    const YPoint offset{place % columnCount * cell.width, place / columnCount * cell.height};
    return YRect::FromSize(GetClientRect().TopLeft() + offset, cell);
}

YRect YListBoxBase::GetCheckBoxRect(int index) const {
    const YRect row = GetItemRect(index);
    if (row.IsEmpty()) return row;
    const int side = GetStyle().GetMetric(YStyleMetric::ListBoxItemCheckBoxSize);
    // Centred in the row's height: a box of 16 in a row of 30 begins 7 pixels below its top.
    // Whether the item shows a box at all is for the caller to ask.
    return YRect::FromSize(row.TopLeft() + YPoint{kMargin, row.Height() / 2 - side / 2}, {side, side});
}

int YListBoxBase::GetItemIndexAt(YPoint point) const {
    const auto lock = LockShared();
    if (GetItemCount() == 0) return -1;
    const YPoint offset = point - GetClientRect().TopLeft();
    const int column = Limited(offset.x / columnWidth, 0, columnCount - 1);
    // The place may be negative or past the view, which lets a drag scroll. With three columns of
    // 100 by 20 pixels and item 12 first, the offset (150, 45) gives place 7 and item 19, and
    // (150, -30) gives place -2 and item 10.
    const int place = HasFixedHeight() ? SaturatingInt(std::int64_t{offset.y} / GetItemHeight() * columnCount + column)
                                       : FindFlowedItem(column, point.y);
    return Limited(SaturatingSum(firstVisibleIndex, place), 0, GetItemCount() - 1);
}

/// Counts from the first visible item. Above and below the rows, all items are taken to be as high as that one.
int YListBoxBase::FindFlowedItem(int column, int y) const {
    const YRect client = GetClientRect();
    const auto rowsFrom = [&](int edge) {
        // An item may measure 0 high, hence the lower limit of the divisor.
        return SaturatingDifference(y, edge) / std::max(ComputeItemHeight(firstVisibleIndex), 1);
    };
    if (y < client.top) return rowsFrom(client.top);
    if (y > client.bottom) return SaturatingSum(visibleCount, rowsFrom(client.bottom));

    const int left = client.left + column * columnWidth;
    const std::vector<YRect> rects = FlowItems(firstVisibleIndex);
    // The rectangles are ordered by column and then downwards, so the first one not before the
    // point is the hit. Below the last item of a column that is the first item of the next; after
    // all of them it is the size of the list, which the caller limits.
    const auto isBefore = [&](const YRect& rect) { return rect.left < left || (rect.left == left && rect.bottom < y); };
    return static_cast<int>(std::ranges::find_if_not(rects, isBefore) - rects.begin());
}

void YListBoxBase::InvalidateItem(int index) {
    const auto lock = LockShared();
    if (IsValidIndex(index)) InvalidateRect(GetItemRect(index));
}

// ---- Scrolling ----

void YListBoxBase::CountFixedRows() {
    const int room = std::max(GetClientRect().Height(), 0);
    // With 110 pixels of room, rows of 20 and three columns, 15 items show fully and 18 in all.
    // These counts are places and may exceed the number of items.
    fullyVisibleCount = SaturatingInt(std::int64_t{room} / GetItemHeight() * columnCount);
    visibleCount = SaturatingSum(fullyVisibleCount, room % GetItemHeight() != 0 ? columnCount : 0);
}

void YListBoxBase::CountFlowedItems() {
    const YRect client = GetClientRect();
    std::vector<YRect> rects = FlowItems(firstVisibleIndex);
    // Room that is left after the last item goes to the items before the first.
    while (firstVisibleIndex > 0 && firstVisibleIndex + std::ssize(rects) >= GetItemCount()) {
        // After items were removed, the first visible index can lie beyond the end; the search
        // then begins at the last item.
        const int earlier = std::min(firstVisibleIndex, GetItemCount()) - 1;
        std::vector<YRect> more = FlowItems(earlier);
        // Stops before the last item would be cut off. With ten items of 30 in a height of 100 and
        // one column, the view moves from item 8 to item 7, but not to 6.
        if (earlier + CountFullyShown(more, client) < GetItemCount()) break;
        firstVisibleIndex = earlier;
        rects = std::move(more);
    }
    // At least 1, even if the first item is higher than the client.
    fullyVisibleCount = std::max(CountFullyShown(rects, client), 1);
    visibleCount = std::max(static_cast<int>(rects.size()), fullyVisibleCount);
}

void YListBoxBase::UpdateScrollBar() {
    const int count = GetItemCount();
    if (count == 0) {
        firstVisibleIndex = visibleCount = fullyVisibleCount = 0;
        scrollBar.SetRange(0, 0, 0, 1);
        return;
    }
    if (HasFixedHeight())
        CountFixedRows();
    else
        CountFlowedItems();

    const int step = GetRowStep();
    // Ten items in three columns give 12, the next full row; in one column the maximum is the last
    // index, 9.
    const int maximum = step == 1 ? count - 1 : (count + step - 1) / step * step;
    scrollBar.SetRange(0, maximum, firstVisibleIndex, fullyVisibleCount);
    // With several columns the range is one unit longer than the rows, so its end lies inside a row.
    firstVisibleIndex = scrollBar.GetScrollPosition() / step * step;
}

void YListBoxBase::OnScrollBarChange() {
    // If the position is the index already shown, SetFirstVisibleIndex returns at once, so a
    // change that comes from UpdateScrollBar goes no further.
    SetFirstVisibleIndex(scrollBar.GetScrollPosition());
}

void YListBoxBase::SetFirstVisibleIndex(int index) {
    const auto lock = LockExclusive();
    const int count = GetItemCount();
    if (count == 0) return;
    const int step = GetRowStep();
    // With 20 items in three columns and 15 fully visible, this is 8, which is rounded down to 6:
    // the last five of seven rows show.
    const int furthest = count - fullyVisibleCount + (step == 1 ? 0 : step);
    index = Limited(std::min(index, furthest) / step * step, 0, count - 1);
    if (index == firstVisibleIndex) return;

    firstVisibleIndex = index;
    Invalidate();
    UpdateScrollBar();
    OnScroll.Post({this});
}

void YListBoxBase::EnsureVisible(int index) {
    const auto lock = LockExclusive();
    if (GetItemCount() == 0) return;
    index = Limited(index, 0, GetItemCount() - 1);
    // An item above the view becomes the first one, and so does any item when no full row fits.
    if (fullyVisibleCount == 0 || index < firstVisibleIndex) return SetFirstVisibleIndex(index);

    const auto isBelowView = [&] { return fullyVisibleCount > 0 && index - firstVisibleIndex >= fullyVisibleCount; };
    if (!isBelowView()) return;
    // The first guess falls short where it is rounded to the start of a row, or where the new items are higher.
    SetFirstVisibleIndex(index - fullyVisibleCount + 1);
    // With three columns, 15 fully visible items and item 0 first, item 16 gives a first guess of
    // 2, which rounds to 0; one more row makes 3, and the item shows. `before` ends the loop when
    // a step no longer moves the view.
    for (int before = -1; isBelowView() && firstVisibleIndex > before;) {
        before = firstVisibleIndex;
        SetFirstVisibleIndex(before + GetRowStep());
    }
}

}  // namespace ondrima

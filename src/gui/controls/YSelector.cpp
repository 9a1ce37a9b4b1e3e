/*
 * Lays out, paints and selects items in equal cells, and keeps the selection in step with a value
 * if there is one. Clicks and arrow keys pass through SelectIfPresent to SetSelectedItem, which
 * writes the value, repaints and posts. Redraw goes the other way and takes the selection from the
 * value. Painting and hit testing both rely on GetItemRect, so an item is hit exactly where its
 * cell is drawn.
 */
#include "gui/controls/YSelector.h"

#include <algorithm>

#include "base/text/YXmlItem.h"
#include "gui/controls/LayoutArithmetic.h"
#include "gui/controls/YStyle.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/FramedDrawing.h"

namespace ondrima {
namespace {

using Type = YSystemEvent::Type;

constexpr int kItemPadding = 2;  ///< Pixels, both sides together.

// Opacities of the shape colour, in 255ths.
constexpr std::uint8_t kFocusTint = 15;
constexpr std::uint8_t kHoverTint = 30;
constexpr std::uint8_t kSelectionTint = 90;
constexpr std::uint8_t kMarkerBevel = 40;  ///< Levels of brightness.

int NearestItemOf(const YValue& value) {
    const int count = value.GetItemCount();
    // With 5 items a value at 0.6 gives 0.6 * 4 = 2.4, so item 2.
    return count > 1 ? SaturatingInt(RoundHalfUp(value.Get01() * (count - 1))) : 0;
}

/// Where cell `index` of `count` begins. The last cells get the pixels that do not divide evenly, one each.
int CellStart(int length, int count, int index) {
    // For 103 pixels and 4 cells, 3 pixels are left over: the cells start at 0, 25, 51 and 77, so
    // the first has 25 pixels and the others 26. An index equal to `count` gives the whole length,
    // which GetItemRect needs for the end of the last cell.
    const int shortCells = count - length % count;
    return index * (length / count) + std::max(index - shortCells, 0);
}

}  // namespace

YSelector::YSelector(YControl* parent, const YString& id, YAutoPointer<YValue> shownValue) : YControl(parent, id) {
    flags.lookDependsOnState = true;
    SetControlType(YControlType::NoBackground);
    SetValue(std::move(shownValue));
}

void YSelector::SetValue(YAutoPointer<YValue> newValue) {
    const auto lock = LockExclusive();
    ClearItems();
    value = std::move(newValue);
    if (value) {
        for (int index = 0; index < value->GetItemCount(); ++index)
            AddItem(CreateValueContent(value->GetItemContent(index)));
        // Set directly, because SetSelectedItem would write to the value that has just been read.
        selected.Set(Limited(NearestItemOf(*value), 0, GetItemCount() - 1));
    }
    Refresh();
}

void YSelector::AddItem(YContentDataRef content) {
    const auto lock = LockExclusive();
    content.Edit().alignment = YAlignment::Center;
    items.push_back(std::move(content));
}

void YSelector::ClearItems() {
    const auto lock = LockExclusive();
    items.clear();
}

void YSelector::SetSelectedItem(const YBinding<int>& index, bool notify) {
    const auto lock = LockExclusive();
    if (!selected.Bind(index)) return;
    selected.Set(Limited(selected.Get(), 0, GetItemCount() - 1));
    // Before the post, so that a listener finds the new choice in the value.
    if (value) value->SetItemIndex(selected.Get());
    Invalidate();
    if (notify) FireClick();
}

YRect YSelector::GetItemRect(int index) const {
    const auto lock = LockShared();
    const YRect& area = GetContentRect();
    // This also keeps an item count of 0 away from CellStart, which divides by it.
    if (index < 0 || index >= GetItemCount() || area.IsEmpty()) return {};
    const int length = vertical ? area.Height() : area.Width();
    const int first = CellStart(length, GetItemCount(), index);
    // Rectangles include their last pixel, so a cell ends one before the next begins.
    const int last = CellStart(length, GetItemCount(), index + 1) - 1;
    return vertical ? YRect{area.left, area.top + first, area.right, area.top + last}
                    : YRect{area.left + first, area.top, area.left + last, area.bottom};
}

int YSelector::ItemAt(YPoint local) const {
    const auto lock = LockShared();
    for (int index = 0; index < GetItemCount(); ++index)
        if (GetItemRect(index).Contains(local)) return index;
    return -1;
}

bool YSelector::SaveXmlState(YXmlItem& element) {
    const auto lock = LockShared();
    YControl::SaveXmlState(element);
    element.SetAttributeInt("selected", GetSelectedItem());
    return true;
}

void YSelector::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YControl::LoadXmlState(element);
    // The restored selection reaches the value as well, but is not posted.
    SetSelectedItem(Limited(element.GetAttributeInt("selected", GetSelectedItem()), 0, GetItemCount() - 1));
}

YSize YSelector::GetContentSize() {
    const auto lock = LockShared();
    const auto drawer = GetStyle().GetRenderer().CreateDrawer(*this);
    YSize largest;
    for (const YContentDataRef& item : items) largest = Larger(largest, item->ComputeSize(*drawer));
    // The largest item sizes all cells: 3 items of up to 40 by 15 in a row need 126 by 17. In 64
    // bits, to saturate instead of overflowing.
    const auto lengthOf = [](std::int64_t item, int count) { return SaturatingInt((item + kItemPadding) * count); };
    return {lengthOf(largest.width, vertical ? 1 : GetItemCount()),
            lengthOf(largest.height, vertical ? GetItemCount() : 1)};
}

void YSelector::Arrange() {
    Redraw();
    YControl::Arrange();
}

void YSelector::Redraw() {
    Invalidate();
    if (value) SetSelectedItem(NearestItemOf(*value));
}

void YSelector::PaintText(YDrawer& drawer) {
    const auto lock = LockShared();
    const YColor color = GetColor(YStdColor::Shape);
    if (IsFocused() || IsDefaultButton())
        drawer.FillRectangle(GetContentRect(), ScaledAlpha(color, kFocusTint), YColorOp::Alphablend);
    for (int index = 0; index < GetItemCount(); ++index) PaintItem(drawer, index, color);
}

void YSelector::PaintItem(YDrawer& drawer, int index, YColor color) {
    const YRect cell = GetItemRect(index);
    const bool isSelected = index == GetSelectedItem();
    // In marker style hovering shows nothing. Otherwise the selected item keeps its stronger tint
    // under the pointer.
    if (markerStyle && isSelected)
        FillTwoBandGradient(drawer, cell, color, kMarkerBevel, YColorOp::Alphablend);
    else if (!markerStyle && (isSelected || index == hoveredItem))
        drawer.FillRectangle(cell, ScaledAlpha(color, isSelected ? kSelectionTint : kHoverTint), YColorOp::Alphablend);

    // Set around this one Draw only, so that the other items keep their normal look.
    flags.selectedLook = markerStyle && isSelected;
    items[index]->Draw(drawer, cell);
    flags.selectedLook = false;
}

bool YSelector::ProcessEvent(YSystemEvent& event) {
    if (event.type == Type::LeftButtonDown || event.type == Type::MouseMove) {
        // Off the items this is -1, which SelectIfPresent ignores and which ends the hovering.
        const int index = ItemAt(ToLocal(event.position));
        if (event.type == Type::LeftButtonDown) SelectIfPresent(index);
        SetHoveredItem(index);
    } else if (event.type == Type::MouseLeave) {
        SetHoveredItem(-1);
    } else if (event.IsKeyDown(YKey::Left) || event.IsKeyDown(YKey::Right)) {
        // At either end the key is still taken, but the selection stays and does not wrap around.
        SelectIfPresent(std::int64_t{GetSelectedItem()} + (event.key == YKey::Left ? -1 : 1));
    } else {
        return event.IsKeyUp(YKey::Left) || event.IsKeyUp(YKey::Right) || YControl::ProcessEvent(event);
    }
    return true;
}

void YSelector::SelectIfPresent(std::int64_t index) {
    if (index >= 0 && index < GetItemCount()) SetSelectedItem(static_cast<int>(index), true);
}

void YSelector::SetHoveredItem(int index) {
    const auto lock = LockExclusive();
    // Moves within one item cost no repaint.
    if (std::exchange(hoveredItem, index) != index) Invalidate();
}

}  // namespace ondrima

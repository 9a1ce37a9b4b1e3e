#pragma once

#include <optional>
#include <vector>

#include "gui/controls/YContentDataRef.h"
#include "gui/controls/YControl.h"
#include "gui/lists/YListItemFlags.h"

namespace ondrima {

class YScrollBar;

/// The switches of a list box. They are set directly, and show at its next Redraw.
struct YListFlags {
    bool multiSelect = false;
    bool selectOnMove = false;  ///< A move of the mouse acts like a press.
    bool itemChecks = false;
    bool itemMovable = false;         ///< Dragging changes the order of the items.
    bool computeColumnCount = false;  ///< From the column width; otherwise the width follows from the count.
    bool skipDisabledItems = false;   ///< The mouse does not select them, and Redraw moves the selection past them.
    bool unscaledItemHeight = false;  ///< The item height is in pixels, not in design pixels.
};

/// All that a list box does, whatever its items are: it knows them by their indexes. YListBoxT adds a list of items; a
/// list whose items live elsewhere derives from this class, and calls Redraw whenever they have changed.
///
/// Rows of a fixed height fill the columns row by row. With an item height of 0 each item is measured, and they fill
/// one column after the other; nothing is cached then, so this is for short lists.
///
/// An index outside the items is ignored, unless it is said to be clamped. Rectangles and points count from the
/// control's corner. User-interface thread only.
class YListBoxBase : public YControl {
public:
    YListFlags listFlags;

    // All of these are posted.
    /// The selection changed. In multiple selection, every click counts as a change.
    YEvent<> OnSelect;
    YEvent<> OnScroll;
    /// At every step of a drag that moves items, and at its end.
    YEvent<> OnItemMove, OnItemMoveEnd;
    /// Enter was pressed, and had nothing to toggle. Without a handler the key is left to the window.
    YEvent<> OnChoose;

    // ---- The items. These need a valid index. ----

    virtual int GetItemCount() const = 0;
    virtual YListItemFlags GetItemFlags(int index) const = 0;
    virtual YContentDataRef GetItemContent(int index) const = 0;
    /// Names the item in the saved state. One with the empty text is not saved.
    virtual YString GetItemText(int index) const = 0;

    // ---- Selection and check states (YListBoxBase.cpp) ----

    bool IsValidIndex(int index) const { return index >= 0 && index < GetItemCount(); }
    /// The first item of that text in any case; -1 if there is none, and for the empty text.
    int FindItemByText(const YString& text) const;

    /// The selected item, or in multiple selection the one with the cursor. 0 in an empty list.
    int GetSelectedIndex() const { return selectedIndex; }
    /// Also scrolls to it.
    void SetSelectedIndex(int index, bool notify = false);

    // For multiple selection.
    /// -1 if there is none.
    int GetFirstSelectedIndex() const;
    void SetItemSelected(int index, bool selected, bool notify = false);
    void SelectAll(bool selected, bool notify = false);
    /// Leaves disabled items as they are.
    void SetCheckStateOfSelected(YCheckBoxState state, bool notify = false);

    void SetItemCheckState(int index, YCheckBoxState state, bool notify = false);
    /// As a click on its check box does: a disabled item keeps its state, and a selected one takes the others along.
    void ToggleItemCheck(int index, bool notify = false);

    /// Brings the selection, the columns and the scroll bar into line with the items, and repaints.
    void Redraw() override;

    // ---- Rows, columns and scrolling (YListBoxLayout.cpp) ----

    /// In pixels; 0 if the items are measured.
    int GetItemHeight() const;
    /// In design pixels, unless `listFlags.unscaledItemHeight` is set.
    void SetItemHeight(int height);
    /// The height that the item has if the items are measured.
    virtual int ComputeItemHeight(int index) const;

    int GetColumnCount() const { return columnCount; }
    int GetColumnWidth() const { return columnWidth; }
    // These only store. Redraw computes one of the first two from the other.
    void SetColumnCount(int count);
    void SetColumnWidth(int pixels);
    void SetMinVisibleRows(int rows);

    /// Empty for an item that does not show.
    YRect GetItemRect(int index) const;
    YRect GetCheckBoxRect(int index) const;
    /// The nearest item, wherever the point is; -1 in an empty list.
    int GetItemIndexAt(YPoint point) const;
    void InvalidateItem(int index);

    int GetFirstVisibleIndex() const { return firstVisibleIndex; }
    // These two clamp the index.
    void SetFirstVisibleIndex(int index);
    void EnsureVisible(int index);
    YScrollBar& GetScrollBar() const { return scrollBar; }

    void Arrange() override;
    YSize GetContentSize() override;
    YGrowDirections GetGrowDirections() override { return {true, true}; }

    // ---- Input (YListBoxInput.cpp), painting (YListBoxPainting.cpp) and documents (YListBoxXml.cpp) ----

    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint local) override;
    void GetUsageHelp(YXmlItem& element) const override;
    bool HasUsageHelp() const override { return true; }
    void PaintText(YDrawer& drawer) override;
    void LoadXml(const YXmlItem& element) override;
    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;

protected:
    /// Pixels on each side of a check box, and of a row's content.
    static constexpr int kMargin = 4;
    static constexpr int kContentInset = 2;

    YListBoxBase(YControl* parent, const YString& id);

    // These get valid indexes, under the exclusive lock.
    virtual void StoreItemFlags(int index, YListItemFlags itemFlags) = 0;
    /// The items between the two places shift by one.
    virtual void MoveItem(int from, int to) = 0;
    /// The user or a saved state has changed the item's check state.
    virtual void NotifyItemCheck(int index) = 0;
    /// Unchecks and deselects it, before a saved state is applied.
    virtual void ClearItemMarks(int index);

    /// Selects as a press or a key does, with the event's Ctrl and Shift. It also sees a release on the selected item.
    virtual void ClickItem(const YSystemEvent& event, int index);
    virtual void PaintItem(YDrawer& drawer, const YRect& rect, int index);
    /// `rect` is what the check box leaves of the row.
    virtual void PaintItemContent(YDrawer& drawer, const YContentDataRef& content, const YRect& rect, YDrawState state,
                                  int index);

    /// With its margins.
    int GetCheckColumnWidth() const;

private:
    enum class Drag { None, Pressed, Moved };

    bool HasFixedHeight() const { return !itemHeight || *itemHeight > 0; }
    /// The items from one row to the next.
    int GetRowStep() const { return HasFixedHeight() ? columnCount : 1; }
    bool ShowsCheckBox(int index) const;
    bool IsOnCheckBox(int index, YPoint point) const;

    void MarkSelected(int index, bool selected);
    void SettleSelectedIndex();
    void MoveSelectedItems(int target);

    std::vector<YRect> FlowItems(int first) const;
    int FindFlowedItem(int column, int y) const;
    void CountFixedRows();
    void CountFlowedItems();
    void UpdateColumns();
    void UpdateScrollBar();
    void OnScrollBarChange();

    bool HandleEvent(YSystemEvent& event);
    void PressAt(const YSystemEvent& event);
    void DragTo(YPoint point);
    void EndDrag();
    bool ReleaseAt(const YSystemEvent& event);
    void TurnWheel(YSystemEvent& event);
    bool PressKey(const YSystemEvent& event);
    bool PressEnter();
    /// Checks or unchecks the selected row.
    bool PressSpace();
    bool TakesRelease(YKey key) const;
    int FindKeyTarget(YKey key) const;
    int FindNeighbour(int direction) const;
    void ClickInMultipleSelection(YModifiers held, int index);

    bool SaveItemState(int index, YXmlItem& element) const;
    void LoadItemState(const YXmlItem& item);

    YScrollBar& scrollBar;
    /// Nothing for the style's, which follows its scale as it changes.
    std::optional<int> itemHeight;
    int columnCount = 1;
    int columnWidth = 10;
    int minVisibleRows = 2;

    int selectedIndex = 0;
    int anchorIndex = 0;  ///< Where a range that is made with Shift starts.
    int firstVisibleIndex = 0;
    int visibleCount = 1;  ///< With those that are cut off at the bottom.
    int fullyVisibleCount = 1;
    Drag drag = Drag::None;
};

}  // namespace ondrima

#pragma once

#include <optional>

#include "gui/controls/YControl.h"
#include "gui/lists/YTreeNode.h"

namespace ondrima {

class YScrollBar;

/// All of a tree control that does not depend on the kind of its nodes; make it as a YTreeControlT.
///
/// Each node whose ancestors are open has a row, below that of its parent. Nothing is kept about rows but the node of
/// the top one, so finding a row costs a walk over those before it. Every operation accepts a tree without a root.
class YTreeControlBase : public YControl {
public:
    /// Posted when the user, or the saved state, selects another node.
    YEvent<> OnSelect;
    /// Posted when the view has been scrolled.
    YEvent<> OnScroll;

    // Whoever builds the tree sets these directly; they show at the next Redraw.
    bool showRoot = true;  ///< Otherwise the root's children are the outermost rows, open or not.
    bool itemChecks = false;
    int minVisibleRows = 2;

    // ---- Nodes and their order (YTreeControlBase.cpp). Null, or -1, where there is none. ----

    YTreeNode* GetRootNode() const { return root.get(); }
    YTreeNode* GetSelectedItem() const { return selected; }
    YTreeNode* GetFirstNode() const;
    YTreeNode* GetLastNode() const;
    /// The node of the top row.
    YTreeNode* GetFirstVisibleNode() const;
    YTreeNode* GetNextVisibleNode(YTreeNode& node) const;
    /// Before the first of the outermost rows comes the root, even if it is hidden.
    YTreeNode* GetPreviousVisibleNode(const YTreeNode& node) const;

    // Indexes count rows from the first node.
    int CountVisibleNodes() const { return CountRowsFrom(GetFirstNode()); }
    int GetNodeIndex(const YTreeNode* node) const;
    YTreeNode* GetNodeAt(int index) const;
    /// Counts from the top row, and knows one row more than fits whole.
    int GetVisibleIndex(const YTreeNode* node) const;
    /// Anything above the top row counts as that row.
    YTreeNode* GetNodeAtPoint(int y) const;
    /// None for a node without a visible index.
    std::optional<YRect> GetItemRect(const YTreeNode* node) const;

    /// What the rows of nodes without a text show.
    YContentDataRef GetDefaultItemContent() const;
    void SetDefaultItemContent(YContentDataRef content);

    /// In design pixels, which the style scales. In an open window this also drops the selection and the scroll
    /// position.
    void SetItemHeight(int height);
    /// In the style's pixels; at least one.
    int GetRowHeight() const;

    // ---- Changes (YTreeControlBaseChanges.cpp) ----

    /// Does not scroll. `notify` posts OnSelect if the selection changes.
    void SetSelectedItem(YTreeNode* node, bool notify);
    /// Opens the node's ancestors. It scrolls no further than leaves the rows full.
    void SetFirstVisibleNode(YTreeNode* node);
    /// Scrolls as little as gives the node a whole row, and opens its ancestors if it has none.
    void EnsureVisible(YTreeNode* node);
    /// Opens or closes a node that is no leaf. A selection that would be hidden moves to it.
    void ToggleNode(YTreeNode& node);
    /// Does nothing to a disabled node.
    void ToggleItemCheck(YTreeNode& node);
    /// Move the selection by as many rows as fit.
    void PageUp() { MoveSelectionByPage(-1); }
    void PageDown() { MoveSelectionByPage(1); }
    void InvalidateItem(const YTreeNode* node);

    /// Deletes a node, the root too, with all below it; a selection among them moves to the node before. Throws "Index
    /// out of range." for a node of another tree.
    void RemoveNode(YTreeNode& node, bool notify);
    /// Deletes all below a node, which takes over a selection among them. Posts nothing, and leaves Redraw to the
    /// caller, who is about to add others.
    void RemoveChildNodes(YTreeNode& node);

    /// Also selects the first node if none is selected.
    void Redraw() override;
    void Arrange() override;

    // ---- Painting and input (YTreeControlBaseView.cpp). Points count from the control's corner. ----

    YTreeNode* GetCheckBoxNodeAt(YPoint point) const;
    YTreeNode* GetExpandBoxNodeAt(YPoint point) const;

    YSize GetContentSize() override;
    YGrowDirections GetGrowDirections() override { return {.width = true, .height = true}; }
    void PaintText(YDrawer& drawer) override;
    YMouseCursor GetMouseCursor(YPoint local) override;
    bool ProcessEvent(YSystemEvent& event) override;
    void GetUsageHelp(YXmlItem& element) const override;
    bool HasUsageHelp() const override { return true; }

    // ---- The description and the saved state (YTreeControlBaseXml.cpp) ----

    void LoadXml(const YXmlItem& element) override;
    /// Keeps what is open, checked, selected and at the top, by the nodes' texts.
    bool SaveXmlState(YXmlItem& element) override;
    /// The nodes must exist by now. What the state does not name is closed and unchecked.
    void LoadXmlState(const YXmlItem& element) override;

protected:
    YTreeControlBase(YControl* parent, const YString& id);

    /// Deletes the old nodes. Posts nothing.
    void SetRootNode(std::unique_ptr<YTreeNode> node);

    virtual void PostItemCheck(YTreeNode& node) = 0;
    virtual void PostItemOpen(YTreeNode& node) = 0;

private:
    bool IsHiddenRoot(const YTreeNode* node) const { return !showRoot && node == root.get(); }
    bool ShowsChildrenOf(const YTreeNode& node) const { return node.IsOpen() || IsHiddenRoot(&node); }
    /// One row down for a positive direction, else one up.
    YTreeNode* GetNeighbour(YTreeNode& node, int direction) const;
    /// Null if the rows run out.
    YTreeNode* SkipRows(YTreeNode* from, int count) const;
    /// Looks no further than `lastIndex`.
    int FindRow(YTreeNode* from, const YTreeNode* node, int lastIndex) const;
    int CountRowsFrom(YTreeNode* from) const;
    YRect GetRowRect(int visibleIndex) const;

    bool HasRoom() const { return GetClientRect().Height() > 0; }
    void UpdateScrollBar();
    /// Scrolls back while rows at the bottom are empty.
    void ClampFirstVisible();
    void OnScrollBarChange();
    void MoveSelectionByPage(int direction);
    /// Takes the selection and the top row off what lies below a node that is about to close or lose its children.
    void LeaveSubtree(YTreeNode& node, bool notify);

    bool ShowsCheckBox(const YTreeNode& node) const { return itemChecks && node.hasCheckBox; }
    /// Where the check box begins, or else the content.
    int GetIndentX(const YTreeNode& node) const;
    YRect GetCheckBoxRect(const YTreeNode& node, int rowTop) const;
    void PaintItem(YDrawer& drawer, const YRect& rect, YTreeNode& node);
    void PaintConnectors(YDrawer& drawer, const YRect& rect, YTreeNode& node);
    bool ClickCheckBox(YPoint point);
    bool ClickExpandBox(YPoint point);
    void ClickRow(YPoint point, bool twice);
    void TurnWheel(YSystemEvent& event);
    void PressKey(YKey key);
    void MoveSelectionByRow(int direction);

    bool SaveItemCheck(const YTreeNode& node, YXmlItem& element) const;
    bool SaveItemState(YTreeNode& node, YXmlItem& element) const;
    void LoadItemState(YTreeNode& node, const YXmlItem& element);

    std::unique_ptr<YTreeNode> root;
    YTreeNode* selected = nullptr;
    YTreeNode* firstVisible = nullptr;  ///< Null stands for the first node.
    int visibleRows = 1;                ///< That fit whole.
    /// Unset, the rows are as high as the style's metric, which the style has scaled already.
    std::optional<int> itemHeight;
    int checkBoxSize;
    YContentDataRef defaultItemContent = CreateTextContent({});
    YScrollBar& scrollBar;
};

}  // namespace ondrima

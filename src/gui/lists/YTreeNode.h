#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "gui/controls/YContentDataRef.h"
#include "gui/controls/YControlType.h"

namespace ondrima {

class YTreeControlBase;

/// A node of a tree control, which owns the nodes below it. A kind of node adds what it stands for, and gives its text.
/// Once the tree is shown, nodes change only under its exclusive GUI lock, and its Redraw follows.
class YTreeNode {
public:
    using Children = std::vector<std::unique_ptr<YTreeNode>>;

    YTreeNode() = default;
    YTreeNode(const YTreeNode&) = delete;
    YTreeNode& operator=(const YTreeNode&) = delete;
    virtual ~YTreeNode() = default;

    YCheckBoxState check = YCheckBoxState::Off;
    bool hasCheckBox = true;  ///< It shows only in a tree that has item checks.
    bool enabled = true;

    /// Names the node in the tree's saved state, which leaves out a node without a text.
    virtual YString GetText() const = 0;
    /// What its row shows; asked at every paint. The base gives MakeTreeItemContent of the text.
    virtual YContentDataRef GetContent(const YTreeControlBase& tree) const;

    // Null where there is no such node.
    YTreeNode* GetParent() const { return parent; }
    YTreeNode* GetPreviousSibling() const { return GetSibling(-1); }
    YTreeNode* GetNextSibling() const { return GetSibling(1); }
    YTreeNode* GetFirstChild();
    YTreeNode* GetLastChild();
    /// The first child with that text, in any case. The empty text finds none.
    YTreeNode* FindChild(const YString& text);

    /// In the order of their rows.
    const Children& GetChildren();
    /// The number of its ancestors.
    int GetDepth() const;
    /// False of the node itself.
    bool IsBelow(const YTreeNode& ancestor) const;

    /// Appends a node. The tree deletes nodes, because it must let go of them first: see YTreeControlBase::RemoveNode.
    template <std::derived_from<YTreeNode> Node>
    Node& AddChild(std::unique_ptr<Node> child) {
        return static_cast<Node&>(Adopt(std::move(child)));
    }

    bool IsOpen() const { return open; }

    // A kind of node that finds its children only when they are needed overrides these four.
    /// Such a node may delete its children as it closes.
    virtual void SetOpen(bool newOpen) { open = newOpen; }
    virtual bool IsLeaf() { return children.empty(); }
    /// Its children have been looked for.
    virtual bool IsListed() const { return true; }

protected:
    /// Adds the children. Called when they are asked for and IsListed is false.
    virtual void LoadChildren() {}

    void DeleteChildren() { children.clear(); }

private:
    friend class YTreeControlBase;

    YTreeNode& Adopt(std::unique_ptr<YTreeNode> child);
    void DeleteChild(const YTreeNode& child);
    YTreeNode* GetSibling(int offset) const;

    YTreeNode* parent = nullptr;
    int indexInParent = 0;
    Children children;
    bool open = true;
};

/// The parts of a row that shows a name.
struct YTreeItemLabel {
    YString text;
    const YBitmap* icon = nullptr;  ///< Borrowed. An empty one counts as none.
    YStdFont font = YStdFont::Own;
};

/// A label without a text gives the tree's default item content.
YContentDataRef MakeTreeItemContent(const YTreeItemLabel& label, const YTreeControlBase& tree);

}  // namespace ondrima

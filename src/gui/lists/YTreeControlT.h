#pragma once

#include "gui/lists/YTreeControlBase.h"

namespace ondrima {

/// A tree control all of whose nodes are of one kind.
///
///     auto& folders = splitter.Add<YTreeControlT<FolderNode>>(u"tree");
///     folders.SetRootNode(std::make_unique<FolderNode>(document));
///     folders.OnSelect.Connect(this, [&] { ListPresets(*folders.GetSelectedItem()); });
template <std::derived_from<YTreeNode> Node>
class YTreeControlT : public YTreeControlBase {
public:
    YTreeControlT(YControl* parent, const YString& id) : YTreeControlBase(parent, id) {}

    /// Posted when the user has checked or unchecked, and opened or closed, a node. Whoever handles them and also
    /// deletes nodes clears their queues then.
    YEvent<YOnItemParams<Node*>> OnItemCheck, OnItemOpen;

    /// Deletes the old nodes, and posts nothing. Null empties the tree.
    void SetRootNode(std::unique_ptr<Node> node) { YTreeControlBase::SetRootNode(std::move(node)); }
    Node* GetRootNode() const { return Cast(YTreeControlBase::GetRootNode()); }
    Node* GetSelectedItem() const { return Cast(YTreeControlBase::GetSelectedItem()); }

    /// For any other node of this tree, or null.
    static Node* Cast(YTreeNode* node) { return static_cast<Node*>(node); }

private:
    void PostItemCheck(YTreeNode& node) final { OnItemCheck.Post({this, Cast(&node)}); }
    void PostItemOpen(YTreeNode& node) final { OnItemOpen.Post({this, Cast(&node)}); }
};

}  // namespace ondrima

#include "editor/presets/FolderView.h"

namespace ondrima {
namespace {

FolderLocation LocationOf(YTreeNode* node) {
    return node ? FolderLocation(PresetTreeControl::Cast(node)->GetFolder()) : FolderLocation();
}

}  // namespace

FolderView::FolderView(const PresetTreeControl& tree)
    : selected(LocationOf(tree.GetSelectedItem())), firstVisible(LocationOf(tree.GetFirstVisibleNode())) {
    NoteClosedFolders(*tree.GetRootNode());
}

void FolderView::NoteClosedFolders(YTreeNode& node) {
    if (!node.IsOpen()) closed.push_back(LocationOf(&node));
    for (const auto& child : node.GetChildren()) NoteClosedFolders(*child);
}

void FolderView::Rebuild(PresetTreeControl& tree, YXmlItem& document) const {
    auto nodes = std::make_unique<PresetTree>(document);
    PresetTree& root = *nodes;
    for (const FolderLocation& location : closed)
        if (const YXmlItem* folder = location.Find(document)) root.FindFolderNode(*folder)->SetOpen(false);

    tree.SetRootNode(std::move(nodes));
    tree.SetSelectedItem(root.FindFolderNode(selected.FindNearest(document)), false);
    tree.SetFirstVisibleNode(root.FindFolderNode(firstVisible.FindNearest(document)));
    tree.EnsureVisible(tree.GetSelectedItem());
    tree.Redraw();
}

}  // namespace ondrima

/*
 * Builds the root of a folder tree and translates between paths and nodes, walking down one folder
 * name at a time. The walk makes each node on its way list its subfolders, so a search may read
 * the disk at every level. Whatever replaces or removes nodes first drops the queued check and
 * open events.
 */
#include "gui/lists/YDirectoryTreeControl.h"

#include "base/core/YException.h"
#include "base/core/YStringList.h"
#include "gui/controls/YStyle.h"
#include "gui/lists/FileIcons.h"

namespace ondrima {
namespace {

/// The loose comparison of names also ignores accents, which do tell folders apart; so an exact match comes first.
YTreeNode* FindSubfolder(YTreeNode& folder, const YString& name) {
    for (const auto& child : folder.GetChildren())
        if (child->GetText() == name) return child.get();
    return folder.FindChild(name);
}

}  // namespace

YDirectoryTreeControl::YDirectoryTreeControl(YControl* parent, const YString& id, const YString& rootPath,
                                             bool withIcons)
    : YTreeControlT(parent, id), withIcons(withIcons) {
    // Only a style whose rows are lower than 18 pixels (the icon's 16 and 2 more) is overruled.
    if (withIcons && GetStyle().GetMetric(YStyleMetric::DefaultTreeItemHeight) < kFileIconRowHeight)
        SetItemHeight(kFileIconRowHeight);
    SetRootNode(std::make_unique<Node>(rootPath, withIcons));

    YContentDataRef rootContent = CreateTextContent(Translate(u"Root"));
    rootContent.Edit().fontId = YStdFont::Italic;
    SetDefaultItemContent(std::move(rootContent));
}

void YDirectoryTreeControl::SetRoot(const YString& path, bool notify) {
    const auto lock = LockExclusive();
    DropNodeEvents();
    SetRootNode(std::make_unique<Node>(path, withIcons));
    Redraw();
    if (!notify) return;
    FireClick();
    OnSelect.Post({this});
}

void YDirectoryTreeControl::Relist(Node& node) {
    const auto lock = LockExclusive();
    DropNodeEvents();
    // The children must go before the listing is forgotten: the next listing adds to those that
    // are there, and would show each folder twice.
    RemoveChildNodes(node);
    node.ForgetListing();
    Redraw();
}

void YDirectoryTreeControl::DropNodeEvents() {
    OnItemCheck.ClearQueue();
    OnItemOpen.ClearQueue();
}

YDirectoryTreeDynamic* YDirectoryTreeControl::FindPathNode(const YString& path, bool nearest) const {
    const auto lock = LockShared();
    Node* node = GetRootNode();
    if (!node) return nullptr;
    YString levels = path;
    levels.ReplaceChar(u'\\', u"/");
    for (const YString& name : levels.Split(u'/')) {
        // Slashes at the ends or in a row give empty names, so "/a//b/" leads to "b" below "a",
        // and an empty path to the root itself.
        if (name.IsEmpty()) continue;
        Node* child = Cast(FindSubfolder(*node, name));
        // With "a/b/c" and no "b" on the disk, `nearest` gives the node of "a".
        if (!child) return nearest ? node : nullptr;
        node = child;
    }
    node->GetChildren();  // Only a listed node is saved with its state.
    return node;
}

void YDirectoryTreeControl::ShowPath(const YString& path, bool notify) {
    const auto lock = LockExclusive();
    Node* node = FindPathNode(path, true);
    if (!node) return;
    // Only the folders above are opened; the node itself stays as it is. This comes before
    // EnsureVisible, since a node below a closed folder has no row to scroll to.
    for (YTreeNode* above = node->GetParent(); above; above = above->GetParent()) above->SetOpen(true);
    SetSelectedItem(node, notify);
    Redraw();
    EnsureVisible(node);
}

YString YDirectoryTreeControl::GetNodeOrRootPath(const Node* node) const {
    const auto lock = LockShared();
    // Null stands for the root. The result is empty without a root, but also for a root that lists
    // the drives.
    if (!node) node = GetRootNode();
    return node ? node->GetPath() : YString();
}

YString YDirectoryTreeControl::GetNodeRelativePath(const Node* node) const {
    const auto lock = LockShared();
    return node ? node->GetRelativePath() : YString();
}

}  // namespace ondrima

// A tree's description, and its saved state. That of a tree whose node A is open, with A's child B checked and
// selected:
//
//     <tree open="1">
//         <selected><item id="A"/><item id="B"/></selected>
//         <firstvisible><item id="A"/></firstvisible>
//         <item id="A" open="1"><item id="B" check="1"/></item>
//     </tree>

#include "gui/lists/TreeItemXml.h"
#include "gui/lists/YListItemFlags.h"
#include "gui/lists/YTreeControlBase.h"

namespace ondrima {
namespace {

/// An item for each node on the way down from the root, which itself has none.
void AppendPath(const YTreeNode& node, YXmlItem& path) {
    if (!node.GetParent()) return;
    AppendPath(*node.GetParent(), path);
    if (const YString text = node.GetText(); !text.IsEmpty()) path.AddSubItem("item").SetAttribute("id", text);
}

bool SaveNodePath(const YTreeNode* node, YXmlItem& element, const YString& name) {
    if (!node) return false;
    YXmlItem& path = element.AddSubItem(name);
    AppendPath(*node, path);
    return path.GetSubItemCount() > 0;
}

/// Follows a saved path for as long as its nodes exist.
YTreeNode& FindStateNode(YTreeNode& root, const YXmlItem& element, const YString& name) {
    const YXmlItem* path = element.FindSubItem(name);
    if (!path) return root;
    YTreeNode* node = &root;
    for (const YXmlItem& step : path->SubItems("item")) {
        YTreeNode* child = node->FindChild(step.GetAttributeDefault("id"));
        if (!child) break;
        node = child;
    }
    return *node;
}

void ResetItemStates(YTreeNode& node) {
    node.check = YCheckBoxState::Off;
    node.SetOpen(false);
    if (!node.IsListed()) return;
    for (const auto& child : node.GetChildren()) ResetItemStates(*child);
}

}  // namespace

void YTreeControlBase::LoadXml(const YXmlItem& element) {
    YControl::LoadXml(element);
    showRoot = element.GetAttributeBool("showroot", showRoot);
    itemChecks = element.GetAttributeBool("itemchecks", itemChecks);
    if (element.HasAttribute("itemheight")) itemHeight = element.GetAttributeInt("itemheight");
    minVisibleRows = element.GetAttributeInt("minvisiblerows", minVisibleRows);
}

bool YTreeControlBase::SaveXmlState(YXmlItem& element) {
    const auto lock = LockShared();
    element.Clear();
    bool saved = YControl::SaveXmlState(element);
    saved |= SaveNodePath(selected, element, "selected");
    saved |= SaveNodePath(GetFirstVisibleNode(), element, "firstvisible");
    if (!root) return saved;
    if (!showRoot) root->SetOpen(true);
    return SaveItemState(*root, element) || saved;
}

bool YTreeControlBase::SaveItemCheck(const YTreeNode& node, YXmlItem& element) const {
    const bool checked = itemChecks && node.check != YCheckBoxState::Off;
    element.SetAttributeBool("check", checked, false);
    return checked;
}

bool YTreeControlBase::SaveItemState(YTreeNode& node, YXmlItem& element) const {
    bool saved = SaveItemCheck(node, element) || node.IsOpen();
    element.SetAttributeBool("open", node.IsOpen(), false);
    if (!node.IsOpen() && !itemChecks) return saved;

    for (const auto& child : node.GetChildren()) {
        const YString text = child->GetText();
        if (text.IsEmpty()) continue;
        YXmlItem item("item");
        // Saving must not set off a search through all that has never been listed, but what is open stays open.
        const bool walk = child->IsListed() || child->IsOpen();
        if (!(walk ? SaveItemState(*child, item) : SaveItemCheck(*child, item))) continue;
        element.AddSubItem(std::move(item)).SetAttribute("id", text);
        saved = true;
    }
    return saved;
}

void YTreeControlBase::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YControl::LoadXmlState(element);
    if (!root) return;
    selected = firstVisible = nullptr;
    ResetItemStates(*root);
    LoadItemState(*root, element);
    SetSelectedItem(&FindStateNode(*root, element, "selected"), true);
    if (YTreeNode& top = FindStateNode(*root, element, "firstvisible"); !IsHiddenRoot(&top)) firstVisible = &top;
}

void YTreeControlBase::LoadItemState(YTreeNode& node, const YXmlItem& element) {
    if (itemChecks) node.check = CheckStateOf(element.GetAttributeInt("check"));
    node.SetOpen(ReadTreeItemSwitch(element, "open", false));
    for (const YXmlItem& item : element.SubItems("item"))
        if (YTreeNode* child = node.FindChild(item.GetAttributeDefault("id"))) LoadItemState(*child, item);
}

}  // namespace ondrima

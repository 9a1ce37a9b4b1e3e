/*
 * Builds a tree from its description and gives each node the content that its row draws. LoadXml
 * makes a fresh root, and LoadItemXml fills it and recurses into the sub-items. The node marked as
 * selected is handed back up, so that it can be selected once the tree is whole.
 */
#include "gui/lists/YTreeControl.h"

#include "gui/lists/TreeItemXml.h"
#include "gui/lists/YListItemFlags.h"

namespace ondrima {
namespace {

/// Gives the last node that is marked as selected, if any is.
YTreeControlItem* LoadItemXml(YTreeControlItem& node, const YXmlItem& element) {
    node.content.Edit().LoadXml(element);
    node.check = CheckStateOf(element.GetAttributeInt("check"));
    node.hasCheckBox = ReadTreeItemSwitch(element, "hascheckbox", node.hasCheckBox);
    node.enabled = ReadTreeItemSwitch(element, "enabled", node.enabled);
    node.SetOpen(ReadTreeItemSwitch(element, "open", node.IsOpen()));

    YTreeControlItem* marked = element.GetAttributeBool("selected") ? &node : nullptr;
    // A marked node further down, or later, replaces the one found so far.
    for (const YXmlItem& item : element.SubItems("item"))
        if (auto* below = LoadItemXml(node.AddChild(std::make_unique<YTreeControlItem>()), item)) marked = below;
    return marked;
}

}  // namespace

YTreeControlItem::YTreeControlItem() {
    YContentData& line = content.Edit();
    line.textFlags = kLabelTextFlags;
    line.alignment = YAlignment::Left;
}

YTreeControlItem& YTreeControlItem::AddItem(const YString& text) {
    YTreeControlItem& child = AddChild(std::make_unique<YTreeControlItem>());
    child.content.Edit().SetText(text);
    return child;
}

YContentDataRef YTreeControlItem::GetContent(const YTreeControlBase& tree) const {
    return content ? content : tree.GetDefaultItemContent();
}

YTreeControlItem& YTreeControl::CreateRoot() {
    SetRootNode(std::make_unique<YTreeControlItem>());
    return *GetRootNode();
}

void YTreeControl::LoadXml(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YTreeControlT::LoadXml(element);
    YTreeControlItem& top = CreateRoot();
    // This item describes the root itself; without one the root stays an empty line.
    const YXmlItem* item = element.FindSubItem("item");
    YTreeControlItem* marked = item ? LoadItemXml(top, *item) : nullptr;
    Redraw();
    // Comes after Redraw, which may select the first node when none is selected; the marked one
    // then takes its place without an event.
    if (marked) SetSelectedItem(marked, false);
}

}  // namespace ondrima

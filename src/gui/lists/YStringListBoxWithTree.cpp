/*
 * Sorts named entries under the nodes of a tree and lists those of the selected node. AddItem
 * finds or makes the node for a path and appends an entry that points to it; Redraw rebuilds the
 * shared rows from the entries whose node is selected. A row carries its entry's index, so a
 * choice leads back to the value without comparing names. The dialog adds its buttons and ends
 * itself on a double click.
 */
#include "gui/lists/YStringListBoxWithTree.h"

#include "base/core/YException.h"
#include "base/core/YStringList.h"
#include "gui/controls/ButtonRow.h"

namespace ondrima {

YStringListBoxWithTree::YStringListBoxWithTree(YControl* parent, const YString& id, const YString& rootCaption)
    : YContainer(parent, id) {
    // Into the root's own content, which is laid out as every row is.
    tree.CreateRoot().content.Edit().SetText(rootCaption);
    tree.OnSelect.Connect(this, &YStringListBoxWithTree::Redraw);
    // `rows` is declared before both lists, so it is destroyed after them.
    list.SetItemList(rows);
    singleList.SetItemList(rows);

    tree.layoutHints.minClientSize = list.layoutHints.minClientSize = {200, 200};
    singleList.layoutHints.minClientSize = {300, 200};
    splitter.SetGridSize(2, 1);
    splitter.SetCell(0, 0, &tree);
    splitter.SetCell(1, 0, &list);
    ShowGroups(false);
}

void YStringListBoxWithTree::ShowGroups(bool grouped) {
    SetClientControl(grouped ? static_cast<YControl*>(&splitter) : &singleList);
    splitter.SetVisible(grouped);
    singleList.SetVisible(!grouped);
}

void YStringListBoxWithTree::AddItem(const YStringList& path, int value) {
    if (path.IsEmpty()) return;
    // For {"Band 1", "Gain"} the group is "Band 1" and the name "Gain"; a path of one string
    // leaves no groups and gives the root.
    entries.Append({&ObtainGroup({path.begin(), path.end() - 1}), path.Last(), value});
    ShowGroups(!tree.GetRootNode()->IsLeaf());
}

YTreeControlItem& YStringListBoxWithTree::ObtainGroup(std::span<const YString> names) {
    YTreeControlItem* group = tree.GetRootNode();
    YStringList path;
    // The path {"A", "B"} is looked up as "A", then as "A#B". A group that is not found is added
    // below the one before it, with the spelling it has here.
    for (const YString& name : names) {
        path.Append(name);
        const YString key = path.Join(u"#");
        // A leading empty name makes no group.
        if (key.IsEmpty()) continue;
        if (!groups.Find(key)) groups.Add(key, &group->AddItem(name));
        group = *groups.Find(key);
    }
    return *group;
}

void YStringListBoxWithTree::SetSelectedItem(int value) {
    const int entry = entries.IndexWhere([&](const Entry& each) { return each.value == value; });
    if (entry < 0) throw YException(u"Unknown item to set.");
    // Selected without an event, so the rows must be rebuilt by hand, and before the search below,
    // which needs those of the new group.
    tree.SetSelectedItem(entries[entry].group, false);
    Redraw();

    // Not by its name, which others of the group may share.
    const int row = rows.IndexWhere([&](const auto& each) { return each->value.AsInteger() == entry; });
    list.SetSelectedIndex(row);
    singleList.SetSelectedIndex(row);
}

std::optional<int> YStringListBoxWithTree::GetSelectedValue() const {
    const YStringListBoxItem* row = (singleList.IsVisible() ? singleList : list).GetSelectedItem();
    if (!row) return std::nullopt;
    return entries[static_cast<int>(row->value.AsInteger())].value;
}

void YStringListBoxWithTree::Redraw() {
    const auto lock = LockExclusive();
    rows.Clear();
    for (int index = 0; index < entries.Count(); ++index)
        if (entries[index].group == tree.GetSelectedItem())
            rows.Append(std::make_unique<YStringListBoxItem>(entries[index].name, YCallbackArgument::Integer(index)));
    list.Redraw();
    singleList.Redraw();
}

void YStringListBoxWithTree::Arrange() {
    YContainer::Arrange();
    // The tree may pick its first node while it is arranged, without posting OnSelect.
    Redraw();
}

YStringListBoxWithTreeWindow::YStringListBoxWithTreeWindow(const YString& id, const YString& title,
                                                           const YString& rootCaption)
    : YStringListBoxWithTree(nullptr, id, rootCaption) {
    OpenWindow({.caption = title});
    SetCaptionButtons({.close = true, .maximize = true, .minimize = true});
    flags.saveSubControlState = false;
    list.OnDoubleClick.Connect(this, &YStringListBoxWithTreeWindow::OnChoose);
    singleList.OnDoubleClick.Connect(this, &YStringListBoxWithTreeWindow::OnChoose);
    AddOkCancelButtons(*this);
}

void YStringListBoxWithTreeWindow::OnChoose() {
    // Tests whether there is a value, so a value of 0 can be chosen too.
    if (GetSelectedValue()) EndModal(YModalValue::Ok);
}

}  // namespace ondrima

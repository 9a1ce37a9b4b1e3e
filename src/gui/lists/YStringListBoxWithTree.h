#pragma once

#include <optional>
#include <span>

#include "base/core/NameHashTable.h"
#include "gui/controls/YSplitter.h"
#include "gui/lists/YStringListBox.h"
#include "gui/lists/YTreeControl.h"

namespace ondrima {

/// Offers named entries in groups, for choosing one: a tree of the groups, and beside it the entries of the selected
/// group. While no entry has a group, one list takes the whole room. User-interface thread only.
class YStringListBoxWithTree : public YContainer {
public:
    YStringListBoxWithTree(YControl* parent, const YString& id, const YString& rootCaption);

    /// The last string of `path` is the entry's name, and those before it are its groups, in any case, from the
    /// outermost. For use before the control is shown.
    void AddItem(const YStringList& path, int value);
    /// Selects the first entry with that value, and its group. Throws if there is none.
    void SetSelectedItem(int value);
    /// None if the selected group has no entries of its own.
    std::optional<int> GetSelectedValue() const;

    /// Lists the entries of the selected group.
    void Redraw() override;
    void Arrange() override;

private:
    friend class YStringListBoxWithTreeWindow;

    struct Entry {
        YTreeControlItem* group;
        YString name;
        int value;
    };

    YTreeControlItem& ObtainGroup(std::span<const YString> names);
    void ShowGroups(bool grouped);

    YList<Entry> entries;
    /// By the names of their paths, joined with "#".
    NameHashTable<YTreeControlItem*> groups;
    /// Both lists show these. The value of a row is an index into `entries`.
    YStringListBox::ItemList rows;

    YSplitter splitter{this, u"splitter"};
    YTreeControl tree{&splitter, u"tree"};
    YStringListBox list{&splitter, u"list"};
    YStringListBox singleList{this, u"listsingle"};
};

/// The same as a dialog. A double click on a row does what its OK button does.
///
///     YStringListBoxWithTreeWindow selector(u"ParameterSelector", title, Translate(u"Global"));
///     selector.AddItem({u"Band 1", u"Gain"}, index);
///     selector.SetSelectedItem(current);
///     if (selector.ShowModal(this) == YModalValue::Ok) chosen = selector.GetSelectedValue();
class YStringListBoxWithTreeWindow : public YStringListBoxWithTree {
public:
    YStringListBoxWithTreeWindow(const YString& id, const YString& title, const YString& rootCaption);

private:
    void OnChoose();
};

}  // namespace ondrima

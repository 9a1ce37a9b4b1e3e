/*
 * Tests a modal selector that shows entries in a list beside a tree of groups, or in one single
 * list when no entry has a group. A test adds paths with values, presets one by its value and
 * queues its checks and clicks with Then. ShowModal runs them, and GetSelectedValue gives the
 * value chosen.
 */
#include "base/core/YStringList.h"
#include "gui/lists/YStringListBoxWithTree.h"
#include "support/common/Throws.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

class StringListBoxWithTree : public GuiTest {
protected:
    // Joins the texts without a separator, so "xw" stands for two rows.
    std::string Rows() const {
        std::string texts;
        for (const auto& row : list.GetItems()) texts += row->text.ToUTF8();
        return texts;
    }
    void ClickGroup(int row) { Click(tree, tree.GetItemRect(tree.GetNodeAt(row))->Center()); }

    YStringListBoxWithTreeWindow selector{u"Selector", u"Select", u"Global"};
    YTreeControl& tree = FindControl<YTreeControl>(selector, u"tree");
    YStringListBox& list = FindControl<YStringListBox>(selector, u"list");
    YStringListBox& single = FindControl<YStringListBox>(selector, u"listsingle");
};

TEST_F(StringListBoxWithTree, ListsTheEntriesOfTheSelectedGroup) {
    // The last name of a path is the entry and those before it are its groups. Case does not
    // count: A and a are one group, which lists x and w.
    selector.AddItem({u"A", u"x"}, 10);
    selector.AddItem({u"a", u"B", u"y"}, 11);
    selector.AddItem({u"z"}, 12);
    selector.AddItem({u"Empty", u"C", u"v"}, 13);
    selector.AddItem({u"a", u"w"}, 14);
    // An empty path adds nothing that can be selected, so value 15 stays unknown.
    selector.AddItem({}, 15);
    EXPECT_YEXCEPTION(selector.SetSelectedItem(15), u"Unknown item to set.");
    selector.SetSelectedItem(11);
    EXPECT_EQ(tree.GetRootNode()->content->GetText(), u"Global");
    EXPECT_EQ(tree.GetRootNode()->content->alignment, tree.GetNodeAt(1)->GetContent(tree)->alignment);

    Then([&] {
        EXPECT_FALSE(single.IsShown());
        EXPECT_GE(list.GetSize().width, 200);
        EXPECT_EQ(Rows(), "y");
        // Row 0 is the root with the ungrouped z. Row 3, Empty, has just the subgroup C and lists
        // nothing.
        for (auto [group, rows] : {std::pair{0, "z"}, {3, ""}}) {
            ClickGroup(group);
            EXPECT_EQ(Rows(), rows);
        }
        DoubleClick(list);
        EXPECT_EQ(selector.GetModalResult(), YModalValue::None) << "There is nothing to choose.";
        ClickGroup(1);
        EXPECT_EQ(Rows(), "xw");
        DoubleClick(list, list.GetItemRect(1).Center());
    });
    EXPECT_EQ(selector.ShowModal(), YModalValue::Ok);
    EXPECT_EQ(selector.GetSelectedValue(), 14);
}

TEST_F(StringListBoxWithTree, WithoutGroupsIsOneListThatTellsEqualNamesApart) {
    // Forty equal names differ by value alone, so a lookup by text could not give 33.
    for (int value = 0; value < 40; ++value) selector.AddItem({u"Gain"}, value);
    selector.SetSelectedItem(33);
    Then([&] {
        EXPECT_FALSE(tree.IsShown());
        EXPECT_TRUE(single.IsFocused());
        EXPECT_GE(single.GetSize().width, 300);
        EXPECT_TRUE(single.GetClientRect().Contains(single.GetItemRect(33)));
        HitKey(YKey::Enter);
    });
    EXPECT_EQ(selector.ShowModal(), YModalValue::Ok);
    EXPECT_EQ(selector.GetSelectedValue(), 33);
}

}  // namespace
}  // namespace ondrima

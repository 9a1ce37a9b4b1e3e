// A list or a tree whose owner puts controls above or below its rows, as the file selector puts rows of buttons.

#include "gui/controls/YButton.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/controls/YScrollBar.h"
#include "gui/lists/YListBox.h"
#include "gui/lists/YTreeControl.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

class ScrollBarBesideRows : public GuiTest {
protected:
    ScrollBarBesideRows() {
        window.windowFlags.autoSaveState = false;
        window.windowFlags.keepWindowSize = true;
    }

    /// Gives the control a button above its rows and two rows of buttons below them, and shows it.
    void Show(YControl& control) {
        control.flags.autoSize = false;
        control.StoreSize({200, 200});
        control.AddLayout<YLayoutTop>().Add<YButton>(u"Above", CreateTextContent(u"Above"));
        for (const char* row : {"Upper", "Lower"}) {
            auto& layout = control.AddLayout<YLayoutBottom>();
            for (const char* side : {"Left", "Right"})
                layout.Add<YButton>(YString::FromUTF8(std::string(row) + side), CreateTextContent(u"x"));
        }
        ShowWindow(window);
    }

    /// The scroll bar runs exactly beside the rows, and no button lies beside it: each stays in its band, left of the
    /// bar.
    static void ExpectBesideRows(YControl& control, const YScrollBar& bar) {
        const YRect rows = control.GetClientRect();
        const YRect barRect = bar.GetRectInParent();
        EXPECT_EQ(barRect.top, rows.top);
        EXPECT_EQ(barRect.bottom, rows.bottom);
        EXPECT_GT(barRect.left, rows.right);
        EXPECT_EQ(bar.GetVisibleRect(), YRect::FromSize(barRect.Size()));
        for (YControl* child : control.GetChildren()) {
            if (child == &bar) continue;
            const YRect button = child->GetRectInParent();
            EXPECT_TRUE(button.bottom < barRect.top || button.top > barRect.bottom) << child->GetId().ToUTF8();
            EXPECT_LT(button.right, barRect.left) << child->GetId().ToUTF8();
        }
    }

    YWindow window{u"lists", {.size = {400, 400}}};
};

TEST_F(ScrollBarBesideRows, OfAListEndsAboveTheButtonsBelowAndCountsOnlyTheRowsBesideIt) {
    auto& list = window.Add<YListBox>(u"list");
    for (int index = 0; index < 30; ++index) list.EmplaceItem(CreateTextContent(YString::FromInteger(index)));
    Show(list);
    ExpectBesideRows(list, list.GetScrollBar());
    EXPECT_EQ(list.GetScrollBar().GetPageSize(), list.GetClientRect().Height() / list.GetItemHeight());
    EXPECT_LE(list.GetItemRect(list.GetScrollBar().GetPageSize() - 1).bottom, list.GetClientRect().bottom);

    list.SetSize({160, 260});
    ExpectBesideRows(list, list.GetScrollBar());
}

TEST_F(ScrollBarBesideRows, OfATreeEndsAboveTheButtonsBelowAndCountsOnlyTheRowsBesideIt) {
    auto& tree = window.Add<YTreeControl>(u"tree");
    tree.showRoot = false;
    YTreeControlItem& root = tree.CreateRoot();
    for (int number = 0; number < 30; ++number) root.AddItem(YString::FromInteger(number));
    Show(tree);
    auto& bar = FindControl<YScrollBar>(tree, u"VScrollBar");
    ExpectBesideRows(tree, bar);
    EXPECT_EQ(bar.GetPageSize(), tree.GetClientRect().Height() / tree.GetRowHeight());

    tree.SetSize({160, 260});
    ExpectBesideRows(tree, bar);
}

}  // namespace
}  // namespace ondrima

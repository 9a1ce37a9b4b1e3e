/*
 * Shows a tab set above a stack of pages and follows clicks, keys, scrolling, the context menu and
 * saved state through to the visible page and the notification count. ShowTabs adds a page and a
 * tab together, so in the tests that use it the same index names both. The fixture fixes the
 * style's sizes before any tab is added, which lets the tests compare exact pixel positions. A
 * change of tab by the user notifies, while one made by SetCurrentTab or by loading state does
 * not.
 */
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YPanel.h"
#include "gui/inputs/YTabSet.h"
#include "gui/lists/YMenu.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

class TabSet : public GuiTest {
protected:
    TabSet() {
        // A tab of content width 60 becomes 5 + 60 + 7 = 72 wide, and an overlap of 2 puts the
        // next one 70 further on.
        style.resources.Metric(YStyleMetric::TabSetLeftSize) = 5;
        style.resources.Metric(YStyleMetric::TabSetRightSize) = 7;
        style.resources.Metric(YStyleMetric::TabSetOverlapSize) = 2;
        window.windowFlags.autoSaveState = false;
        window.windowFlags.keepWindowSize = true;
        window.windowFlags.closeOnEscape = false;
        tabs.OnNotify.Connect(&window, [this] { ++notifications; });
    }

    /// Each tab is 72 wide, and the next begins 70 further on.
    void ShowTabs(int count) {
        auto& stack = window.AddLayout<YLayoutSwitch>();
        for (int index = 0; index < count; ++index) {
            pages.push_back(&stack.Add<YPanel>(YString()));
            records.push_back(&tabs.AddTab(CreateTextContent(u"Page"), pages.back(), 60));
        }
        ShowWindow(window);
    }
    /// A character for each page.
    std::string VisiblePages() const {
        std::string shown;
        for (const YControl* page : pages) shown += page->IsVisible() ? 'X' : '-';
        return shown;
    }
    void ClickTab(int index) { Click(tabs, tabs.GetTabRect(index).Center() - YPoint{10, 0}); }

    bool enabled = true;
    int notifications = 0;
    YWindow window{u"Tabs", {.size = {340, 200}}};
    YTabSet& tabs = window.AddLayout<YLayoutTop>().Add<YTabSet>(u"tabs");
    // Members are initialised in the order they are declared, so window, tabs and then these two
    // buttons must stay in this order.
    YButton& down = FindControl<YButton>(tabs, u"Down");
    YButton& up = FindControl<YButton>(tabs, u"Up");
    std::vector<YControl*> pages;
    std::vector<YTabSet::Tab*> records;
};

TEST_F(TabSet, FittedTabsShareTheRowAndShowOnlyTheCurrentPage) {
    tabs.SetFitAllButtons(true);
    ShowTabs(3);
    const YRect row = tabs.GetContentRect();
    EXPECT_FALSE(down.IsVisible() || up.IsVisible());
    EXPECT_EQ(tabs.GetTabRect(0).left, row.left);
    EXPECT_EQ(tabs.GetTabRect(2).right, row.right);
    EXPECT_EQ(tabs.GetTabRect(1).left, tabs.GetTabRect(0).right - 2);
    // This corner belongs to both tabs where they overlap, and the hit goes to tab 0, the current
    // one.
    EXPECT_EQ(tabs.HitTestTab(tabs.GetTabRect(1).TopLeft()), 0);
    // The wanted size goes by the text, not by the 60 asked for: "Page" is 24 wide, the sides add
    // 12, and three tabs less two overlaps make 104.
    EXPECT_EQ(tabs.GetContentSize(), (YSize{3 * (24 + 12) - 2 * 2, 10}));
    EXPECT_EQ(VisiblePages(), "X--");

    // Neither a click on the current tab nor Left on the first one changes anything, so neither
    // notifies.
    ClickTab(0);
    HitKey(YKey::Left);
    EXPECT_EQ(notifications, 0);
    ClickTab(1);
    EXPECT_EQ(VisiblePages(), "-X-");
    HitKey(YKey::Right);
    // Already on the last tab, this second Right adds no notification; the two counted come from
    // the click and the first Right.
    HitKey(YKey::Right);
    EXPECT_EQ(VisiblePages(), "--X");
    EXPECT_EQ(notifications, 2);
    RightClick(tabs);
    EXPECT_EQ(&FrontWindow(), &window);
}

TEST_F(TabSet, ItsButtonsScrollTabByTabAndTheCurrentTabComesIntoView) {
    ShowTabs(6);
    const YRect row = tabs.GetContentRect();
    // Which tab meets the right end depends on the room the buttons leave, so it is looked up. One
    // click on Up then brings the next tab flush with that end.
    const int cut = tabs.HitTestTab(row.BottomRight());
    EXPECT_EQ(tabs.GetTabRect(1), (YRect{row.left + 70, row.top, row.left + 141, row.bottom}));
    EXPECT_FALSE(down.IsEnabled());
    Click(up);
    EXPECT_EQ(tabs.GetTabRect(cut + 1).right, row.right);

    tabs.SetCurrentTab(5);
    EXPECT_EQ(tabs.GetTabRect(5).right, row.right);
    EXPECT_FALSE(up.IsEnabled());
    const int leftmost = tabs.HitTestTab(row.TopLeft());
    Click(down);
    EXPECT_EQ(tabs.GetTabRect(leftmost - 1).left, row.left);

    // All six tabs need 5 * 70 + 72 = 422, so in this width the row scrolls back to its start and
    // both buttons go dead.
    window.SetSize({900, 200});
    EXPECT_EQ(tabs.GetTabRect(0).left, tabs.GetContentRect().left);
    EXPECT_FALSE(down.IsEnabled() || up.IsEnabled());
    EXPECT_EQ(notifications, 0);
}

TEST_F(TabSet, ItsMenuNotifiesOnceEvenForTheCurrentTab) {
    ShowTabs(6);
    for (const int round : {1, 2}) {
        RightClick(tabs);
        ASSERT_EQ(FrontWindow().GetId(), u"YTabSetContextMenu");
        // End picks the last row, which stands for tab 5. In the second round that tab is already
        // current, yet choosing it still notifies, unlike a click on a current tab.
        HitKey(YKey::End);
        HitKey(YKey::Enter);
        EXPECT_EQ(VisiblePages(), "-----X");
        EXPECT_EQ(notifications, round);
    }
    RightClick(tabs);
    HitKey(YKey::Escape);
    EXPECT_EQ(notifications, 2);
}

TEST_F(TabSet, TheEnableIconTogglesItsSwitchWithoutSelectingTheTab) {
    int toggled = -1;
    tabs.OnItemEnable.Connect(&window, [&](YOnItemParams<int>& params) { toggled = params.item; });
    ShowTabs(2);
    records[1]->enableSwitch = &enabled;
    // The switch was attached after the tabs were shown, so they are painted again before the
    // icon's area and its lit colour are read.
    tabs.RepaintNow();
    const YPoint icon = records[1]->enableIconArea.Center();
    EXPECT_EQ(records[1]->enableIconArea.right, tabs.GetTabRect(1).right - 7);
    const YColor lit = PixelAt(tabs, icon);
    Click(tabs, icon);
    EXPECT_FALSE(enabled);
    EXPECT_NE(PixelAt(tabs, icon), lit);
    EXPECT_EQ(toggled, 1);
    EXPECT_EQ(VisiblePages(), "X-");
}

TEST_F(TabSet, OnlyTheCurrentPageGetsItsShortcuts) {
    int calls = 0;
    ShowTabs(2);
    pages[1]->OnKeyboardShortcut.Connect(MakeShortcut(YKey::F5), &window, [&] { ++calls; });
    for (const int index : {0, 1}) {
        ClickTab(index);
        HitKey(YKey::F5);
        // The shortcut belongs to page 1: F5 does nothing on page 0 and counts once on page 1, so
        // the expected count equals the index.
        EXPECT_EQ(calls, index);
    }
}

TEST_F(TabSet, ReadsItsTabsAndClampsASavedIndex) {
    // The last size is the largest int, so adding the sides to it would overflow. The tag's case
    // does not matter, and an item without a size is as wide as its text.
    tabs.LoadXml(ParseXmlText(R"(<tabset><items>
        <item text="One"/><ITEM text="Two" size="50"/><item text="Vast" size="2147483647"/></items></tabset>)"));
    ShowWindow(window);
    EXPECT_EQ(tabs.GetTabContentRect(tabs.GetTabRect(0)).Width(), 18);
    EXPECT_EQ(tabs.GetTabContentRect(tabs.GetTabRect(1)).Width(), 50);

    tabs.LoadXmlState(ParseXmlText(R"(<tabs selected="7"/>)"));
    Settle();
    YXmlItem state(u"tabs");
    tabs.SaveXmlState(state);
    EXPECT_EQ(state.GetAttributeInt(u"selected"), 2);
    EXPECT_EQ(tabs.GetTabRect(2).left, tabs.GetContentRect().left);  // Too wide to show whole.
    EXPECT_EQ(notifications, 0);
}

TEST_F(TabSet, SurvivesRandomUseAndTheLossOfAPage) {
    ShowTabs(8);
    records[2]->enableSwitch = &enabled;
    pages[1]->Delete();
    // The pointer to the deleted page must go too, as VisiblePages reads every entry. Tab 1 itself
    // remains, so one page shows unless that tab is current, and then none does.
    pages.erase(pages.begin() + 1);
    FeedRandomEvents(5, 2000, [&] { ASSERT_EQ(std::ranges::count(VisiblePages(), 'X'), tabs.GetCurrentTab() != 1); });
}

}  // namespace
}  // namespace ondrima

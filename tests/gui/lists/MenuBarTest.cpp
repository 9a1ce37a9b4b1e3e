/*
 * Drives a menu bar by mouse and keys and checks which menu is open and what the bar reports. The
 * fixture loads three titles, shows the window and collects each report as a pair of menu and
 * item. Once a menu is open the bar follows the mouse or the arrow keys from title to title,
 * closing one menu before the next is shown, until an item is chosen or the user backs out.
 */
#include "gui/controls/YLayoutSide.h"
#include "gui/lists/YMenuBar.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

/// "File" and "Edit" have menus, and "Help" has none. Each title is 5 + 24 + 3 pixels wide, and overlaps by 2.
class MenuBar : public GuiTest {
protected:
    MenuBar() {
        style.resources.Metric(YStyleMetric::MenuBarLeftSize) = 5;
        style.resources.Metric(YStyleMetric::MenuBarRightSize) = 3;
        style.resources.Metric(YStyleMetric::MenuBarOverlapSize) = 2;
        window.windowFlags.autoSaveState = false;
        window.windowFlags.keepWindowSize = true;
        window.AddLayout<YLayoutTop>().AddControl(bar);
        bar.LoadXml(ParseXmlText(R"(<menubar>
            <item text="File"><item text="Open" id="1"/><item text="Recent"><item text="a" id="2"/></item></item>
            <item text="Edit"><item text="Undo" id="3"/></item>
            <item text="Help"/></menubar>)"));
        bar.OnMenu.Connect(&window, [this](YOnMenuParams& params) { reports.emplace_back(params.menu, params.item); });
        ShowWindow(window);
    }

    // In the coordinates of the bar, as the input helpers expect.
    YPoint Title(int index) { return bar.GetTitleRect(index).Center(); }
    YMenu& MenuOf(int index) { return *bar.GetTitle(index).menu.Get(); }
    // The window that holds the bar is visible too, so a menu is open only from the second window
    // on.
    bool IsAnyMenuOpen() { return port.VisibleWindows().size() > 1; }

    using Reports = std::vector<std::pair<YMenu*, YObject*>>;
    // Declared before the window and the bar, so that it outlives the handlers that write to it.
    Reports reports;
    YWindow window{"barred", {.size = {300, 200}}};
    YMenuBar bar{&window, "bar"};
};

TEST_F(MenuBar, LinesUpItsTitlesAndPaintsTheHotOneOverItsNeighbour) {
    EXPECT_EQ(bar.GetContentSize().width, 3 * 32 - 2 * 2);
    // 2 + 32 - 2 = 32 is the left edge, as the second title starts 2 pixels before the first one
    // ends.
    EXPECT_EQ(bar.GetTitleRect(1), (YRect{32, 2, 63, 11}));
    // Pixel 33 belongs to titles 0 and 1, and the first one gets it. Title 2 ends at 93.
    EXPECT_EQ(bar.TitleAtPoint({33, 5}), 0);
    EXPECT_EQ(bar.TitleAtPoint({94, 5}), -1);

    // The mouse rests on another title first, so that title 0 is seen without its highlight.
    MoveTo(bar, Title(2));
    const YColor plain = PixelAt(bar, {3, 1});
    MoveTo(bar, Title(0));
    EXPECT_NE(PixelAt(bar, {3, 1}), plain);
    EXPECT_EQ(PixelAt(bar, {32, 1}), PixelAt(bar, {3, 1}));
    EXPECT_FALSE(IsAnyMenuOpen());
}

TEST_F(MenuBar, TheOpenMenuFollowsTheMouseUntilAnItemIsChosen) {
    Click(bar, Title(1));
    EXPECT_EQ(windowSystem.GetWindowRect(MenuOf(1)).TopLeft(), OnScreen(bar, YPoint{32, bar.GetSize().height}));
    // "Help" has no menu, so the open one closes. The bar still follows the mouse, and "File"
    // opens without another click.
    MoveTo(bar, Title(2));
    EXPECT_FALSE(IsAnyMenuOpen());
    MoveTo(bar, Title(0));
    MoveTo(MenuOf(0), MenuOf(0).GetItemRect(1).Center());
    YMenu& recent = *MenuOf(0).GetOpenSubMenu();
    Click(recent, recent.GetItemRect(0).Center());

    // The report names the menu of the title, although the item is in a submenu.
    EXPECT_EQ(reports, (Reports{{&MenuOf(0), &recent.GetItem(0)}}));
    EXPECT_EQ(bar.GetHotTitle(), -1);
    EXPECT_FALSE(IsAnyMenuOpen());
    EXPECT_TRUE(window.IsWindowActive());
}

TEST_F(MenuBar, KeysWalkTheTitlesAndEscapeKeepsTheHighlight) {
    bar.SetFocus();
    // Left on the first title stays there and doesn't wrap around.
    for (auto [key, open] : {std::pair{YKey::Enter, 0}, {YKey::Left, 0}, {YKey::Right, 1}}) {
        HitKey(key);
        EXPECT_EQ(&FrontWindow(), &MenuOf(open));
        EXPECT_EQ(port.VisibleWindows().size(), 2u);
    }
    HitKey(YKey::Escape);
    EXPECT_EQ(bar.GetHotTitle(), 1);
    HitKey(YKey::Left);
    EXPECT_EQ(bar.GetHotTitle(), 0);
    EXPECT_FALSE(IsAnyMenuOpen());
    EXPECT_EQ(reports, Reports{});
}

TEST_F(MenuBar, ReportsAClickOnATitleWithoutAMenuUnlessItIsDisabled) {
    bar.GetTitle(2).OnSelect.Connect(&window, [this] { reports.emplace_back(); });
    Click(bar, Title(2));
    // The empty entry comes from OnSelect, which is thus called before OnMenu. A title without a
    // menu is itself reported as the item.
    EXPECT_EQ(reports, (Reports{{}, {nullptr, &bar.GetTitle(2)}}));

    reports.clear();
    for (const int index : {2, 0}) {
        bar.GetTitle(index).enabled = false;
        Click(bar, Title(index));
        EXPECT_EQ(bar.GetMouseCursor(Title(index)), YStdCursor::Arrow);
    }
    EXPECT_EQ(reports, Reports{});
    EXPECT_FALSE(IsAnyMenuOpen());
}

TEST_F(MenuBar, ASecondClickOrHidingTheWindowClosesTheMenu) {
    Click(bar, Title(0));
    // The menu stays open through this, so it is the second click that closes it.
    port.SwitchAway();
    Settle();
    EXPECT_TRUE(IsAnyMenuOpen());
    Click(bar, Title(0));
    EXPECT_FALSE(IsAnyMenuOpen());

    Click(bar, Title(0));
    window.Close();
    EXPECT_TRUE(port.VisibleWindows().empty());
}

TEST_F(MenuBar, ATitleAndABorrowedMenuMayDieInEitherOrder) {
    auto borrowed = std::make_unique<YMenu>();
    auto& other = window.Add<YMenuBar>(u"other");
    other.AddTitle(CreateTextContent(u"Gone"), *borrowed);
    const YMenuBar::Item& title = bar.AddTitle(CreateTextContent(u"Lent"), *borrowed);
    // The bar goes first here, and the menu that it only borrowed must still open from the other
    // bar.
    other.Delete();
    Click(bar, Title(3));
    EXPECT_TRUE(borrowed->IsWindowVisible());
    // The menu goes while it is open. Its title must then hold null, and the bar must still take
    // the mouse.
    borrowed.reset();
    EXPECT_EQ(title.menu.Get(), nullptr);
    MoveTo(bar, Title(0));
}

TEST_F(MenuBar, ShowsOneMenuAtMostUnderRandomInput) {
    window.windowFlags.closeOnEscape = false;
    FeedRandomEvents(2, 1500, [&] { ASSERT_FALSE(MenuOf(0).IsWindowVisible() && MenuOf(1).IsWindowVisible()); });
}

}  // namespace
}  // namespace ondrima

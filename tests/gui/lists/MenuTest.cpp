/*
 * Opens popup menus at the mouse, with up to two levels of submenus, and checks their place, their
 * size, the choice they report and how they close. Menus run in two ways: Run and ShowModal return
 * only when the menu has closed, so their steps are handed to Then beforehand, while Show returns
 * at once and the input follows. A choice at any level is reported by the top menu, which also
 * closes the whole chain.
 */
#include "gui/lists/YMenu.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

/// "Cut" 1, a separator, "More" with "Deep" (which has "Deepest" 7) and "Other" 5, and "Close".
class Menu : public GuiTest {
protected:
    Menu() {
        style.resources.Metric(YStyleMetric::MaxStdIconSizeX) = 22;
        window.windowFlags.autoSaveState = false;
        window.windowFlags.centerOnFirstShow = false;
        menu->AddMenuItem(u"Cut", YStdIcon::Delete, 1);
        menu->AddSeparator();
        // The rows of the top menu are 0 "Cut", 1 the separator, 2 "More" and 3 "Close". The
        // submenus belong to their items, so these pointers are good only as long as the top menu
        // lives.
        more = &menu->AddMenuItem(u"More", std::nullopt, 2).CreateSubMenu();
        deep = &more->AddMenuItem(u"Deep", std::nullopt, 4).CreateSubMenu();
        deep->AddMenuItem(u"Deepest", std::nullopt, 7);
        more->AddMenuItem(u"Other", std::nullopt, 5);
        // Its id equals the answer for no choice at all, so only GetChosenItem can tell the two
        // apart.
        menu->AddMenuItem(u"Close", std::nullopt, YMenu::kNoChoice);
        menu->OnClose.Connect(&window, [this] { ++closings; });
        ShowWindow(window);
        // A menu opens where the mouse is, so the tests can expect it at (50, 50).
        MoveTo(window, YPoint{50, 50});
    }

    void Hover(const YMenu& in, int index) { MoveTo(in, in.GetItemRect(index).Center()); }
    void Pick(const YMenu& in, int index) { Click(in, in.GetItemRect(index).Center()); }
    void HitKeys(std::initializer_list<YKey> keys) {
        for (const YKey key : keys) HitKey(key);
    }
    // The owner is one of the visible windows, so the count holds only while it is shown.
    int CountOpenMenus() { return static_cast<int>(port.VisibleWindows().size()) - 1; }
    YRect Bounds(const YControl& control) { return windowSystem.GetWindowRect(control); }

    static void AddNumbers(YMenu& to, int count) {
        // Each text has four digits and so the same width, which keeps the sizes easy to work out.
        for (int number = 0; number < count; ++number)
            to.AddMenuItem(CreateTextContent(YString::FromInteger(1000 + number)), number);
    }

    int closings = 0;
    YWindow window{"owner", {.size = {900, 700}}};
    // Held by pointer, so that a test can destroy the menu before the fixture ends.
    std::unique_ptr<YMenu> menu = std::make_unique<YMenu>();
    YMenu* more = nullptr;
    YMenu* deep = nullptr;
};

TEST_F(Menu, ReportsTheIdOfTheItemThatIsClickedInAnySubmenu) {
    int selected = 0;
    more->GetItem(1).OnSelect.Connect(&window, [&] { ++selected; });
    Then([&] {
        EXPECT_EQ(Bounds(*menu).TopLeft(), (YPoint{50, 50}));
        Pick(*menu, 1);
        EXPECT_EQ(menu->GetSelectedIndex(), 0) << "A separator is not selected.";
        Hover(*menu, 2);
        // The submenu starts just right of the menu's last pixel, level with the row that opened
        // it.
        EXPECT_EQ(Bounds(*more).TopLeft(), (YPoint{Bounds(*menu).right + 1, 50 + menu->GetItemRect(2).top}));
        Hover(*more, 1);
        // Going back to the row of the open submenu must not close it, as the next click goes into
        // it.
        Hover(*menu, 2);
        Pick(*more, 1);
    });
    EXPECT_EQ(menu->Run(&window), 5);
    EXPECT_EQ(menu->GetChosenItem(), &more->GetItem(1));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(CountOpenMenus(), 0);
    EXPECT_TRUE(window.IsWindowActive());

    Then([&] { Pick(*menu, 3); });
    EXPECT_EQ(menu->ShowModal(&window), YModalValue::Cancel);
    EXPECT_EQ(menu->GetChosenItem(), &menu->GetItem(3));
}

TEST_F(Menu, LeftClosesOneSubmenuAndEscapeAllOfThem) {
    menu->Show(&window);
    HitKeys({YKey::Down, YKey::Enter, YKey::Space, YKey::Left, YKey::Right});
    EXPECT_EQ(CountOpenMenus(), 1) << "None of these does anything on a separator.";
    // The first Right opens "More" with "Deep" selected, and the second opens "Deep".
    HitKeys({YKey::Down, YKey::Right, YKey::Right});
    EXPECT_TRUE(deep->IsWindowActive());
    HitKey(YKey::Left);
    EXPECT_EQ(CountOpenMenus(), 2);
    EXPECT_TRUE(more->IsWindowActive());
    HitKeys({YKey::Right, YKey::Escape});
    EXPECT_EQ(CountOpenMenus(), 0);
    EXPECT_EQ(menu->GetResult(), YMenu::kNoChoice);
    // The whole chain has closed, but only the top menu reports it, and only once.
    EXPECT_EQ(closings, 1);

    menu->Show(&window);
    // No Down is needed, as "More" is still selected from the last time.
    HitKeys({YKey::Right, YKey::Right, YKey::Space});
    EXPECT_EQ(menu->GetResult(), 7);
    EXPECT_EQ(closings, 2);
}

TEST_F(Menu, ClosesWithAllItsSubmenusWhenTheFocusOrItsOwnerGoes) {
    const std::function<void()> endings[] = {[&] {
                                                 Click(window, YPoint{800, 600});
                                             },
                                             [&] { port.SwitchAway(); }, [&] { window.Close(); }};
    for (const auto& end : endings) {
        closings = 0;
        menu->Show(&window);
        // "Cut" comes first, so that the submenu is opened by moving from one row to another.
        Hover(*menu, 0);
        Hover(*menu, 2);
        Hover(*more, 1);
        end();
        Settle();
        EXPECT_FALSE(menu->IsWindowVisible() || more->IsWindowVisible());
        EXPECT_EQ(closings, 1);
        // The first ending moves the mouse away by its click, and the next menu opens where the
        // mouse is.
        MoveTo(window, YPoint{50, 50});
    }
}

TEST_F(Menu, ASubmenuOpensOnlyForAnEnabledItemOfAShownMenu) {
    // Asks for the submenu while the menu itself is hidden. Only the selection is kept, which
    // Enter uses below.
    menu->SetSelectedIndex(2, true);
    Settle();
    EXPECT_EQ(CountOpenMenus(), 0);

    menu->Show(&window);
    HitKey(YKey::Enter);
    EXPECT_EQ(menu->GetOpenSubMenu(), more);
    // The submenu is open at this moment, and it is gone after the next key.
    menu->GetItem(2).flags.enabled = false;
    HitKey(YKey::Right);
    EXPECT_EQ(CountOpenMenus(), 1);
}

TEST_F(Menu, MayBeDestroyedByItsCloseHandlerOrAmidItsRun) {
    // A plain pointer, because the step deletes the menu while Run is still busy with it. Run must
    // then return no choice without touching the menu again.
    YMenu* doomed = new YMenu;
    AddNumbers(*doomed, 2);
    Then([&] { delete doomed; });
    EXPECT_EQ(doomed->Run(&window), YMenu::kNoChoice);

    menu->OnClose.Connect(&window, [this] { menu.reset(); });
    menu->Show(&window);
    Hover(*menu, 2);
    Pick(*more, 1);
    EXPECT_EQ(menu, nullptr);
    // Only the owner is left, so the submenus were destroyed with their menu.
    EXPECT_EQ(windowSystem.GetWindows().size(), 1u);
}

TEST_F(Menu, IsAsLargeAsItsRowsAndWrapsThemToStayOnTheScreen) {
    // A row is 16 high and 24 + 4 wide, and the frame adds 4 to both.
    struct Case {
        int items;
        YSize screen;
        YSize size;
    };
    YMenu numbers;
    // On 170 pixels 10 rows fit, so 25 items need 3 columns, which then take 9 rows each. On a
    // width of 60 only 2 columns fit, and the 13 rows run off the screen. A height of 10 has no
    // room for a whole row, so each item gets its own column. The last two cases show that a menu
    // is never lower than two rows.
    for (const auto [items, screen, size] : {Case{25, {600, 170}, {3 * 28 + 4, 9 * 16 + 4}},
                                             {25, {60, 170}, {2 * 28 + 4, 13 * 16 + 4}},
                                             {3, {600, 10}, {3 * 28 + 4, 2 * 16 + 4}},
                                             {1, {600, 170}, {28 + 4, 2 * 16 + 4}}}) {
        port.workArea = YRect::FromSize(screen);
        numbers.RemoveAllItems();
        // Undoes the columns of the case before.
        numbers.SetColumnCount(1);
        AddNumbers(numbers, items);
        // Even with the last item selected the menu opens at its first row.
        numbers.SetSelectedIndex(items - 1);
        MoveTo(window, YPoint{590, 160});
        numbers.Show(&window);
        EXPECT_EQ(Bounds(numbers).Size(), size);
        // The mouse is near the lower right corner, so the menu is pushed back until it fits. One
        // that is larger than the screen starts at 0.
        EXPECT_EQ(Bounds(numbers).TopLeft(),
                  (YPoint{std::max(screen.width - size.width, 0), std::max(screen.height - size.height, 0)}));
        EXPECT_EQ(numbers.GetFirstVisibleIndex(), 0);
        HitKey(YKey::Escape);
    }
}

TEST_F(Menu, ASubmenuThatFindsNoRoomToTheRightCoversItsParent) {
    port.workArea = YRect::FromSize({900, 700});
    MoveTo(window, YPoint{880, 50});
    menu->Show(&window);
    Hover(*menu, 2);
    EXPECT_EQ(Bounds(*menu).right, 899);
    // Both end at the last pixel of the screen, so the submenu lies over its parent instead of
    // beside it.
    EXPECT_EQ(Bounds(*more).right, 899);
    EXPECT_EQ(Bounds(*more).top, Bounds(*menu).top + menu->GetItemRect(2).top);
    HitKey(YKey::Escape);
    EXPECT_EQ(CountOpenMenus(), 0);
}

TEST_F(Menu, KeepsColumnsForTheIconsAndTheArrows) {
    const YBitmap red = FilledBitmap({8, 8}, YColor::FromRgb(255, 0, 0));
    menu->AddMenuItem(u"Drive", red, 8);
    menu->AddMenuItem(u"Title", u"Description", YStdIcon::Help, 9);
    menu->Show(&window);
    EXPECT_LT(Bounds(*menu).Width(), 22 + 11 * 6 + 28 + 30) << "No row takes the width of the screen.";
    // Two lines of text, 10 pixels each, and 2 more. The item with a description sets the height
    // for all rows.
    EXPECT_GE(menu->GetItemHeight(), 2 * 10 + 2);

    // Row 3 has neither an icon nor a submenu.
    const auto shows = [&](int index, int x) {
        const auto at = [&](int row) { return PixelAt(*menu, {x, menu->GetItemRect(row).Center().y}); };
        return at(index) != at(3);
    };
    const int iconX = 2 + 2 + 8, arrowX = menu->GetClientRect().right - 14;
    EXPECT_TRUE(shows(4, iconX) && shows(5, iconX) && shows(2, arrowX));
    EXPECT_FALSE(shows(2, iconX) || shows(5, arrowX));
    // The menu belongs to the fixture and would outlive the local bitmap, so it is destroyed
    // first.
    menu.reset();
}

TEST_F(Menu, IsBuiltFromADescription) {
    YMenu described;
    described.LoadXml(ParseXmlText(R"(<menu><item text="a" id="-12"/><item id="7x" icon="unknown"/>
        <item id="x"><item id="5000000000"/></item></menu>)"));
    std::vector<std::int64_t> ids;
    for (const auto& item : described.GetItems()) ids.push_back(item->id);
    // An id is read as far as it is a number: "7x" gives 7 and "x" gives 0. The unknown icon does
    // no harm to its item.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{-12, 7, 0}));
    EXPECT_EQ(described.GetItem(0).GetSubMenu(), nullptr);
    // The id doesn't fit into 32 bits and must come through whole.
    EXPECT_EQ(described.GetItem(2).GetSubMenu()->GetItem(0).id, 5000000000);
}

TEST_F(Menu, LeavesNoSubmenuBehindUnderRandomInput) {
    window.windowFlags.closeOnEscape = false;
    FeedRandomEvents(1, 1500, [&] {
        // While the top menu is open its submenus may be too. Once it has closed none may be left,
        // and it is shown again so that the input keeps reaching it.
        if (menu->IsWindowVisible()) return;
        ASSERT_FALSE(more->IsWindowVisible() || deep->IsWindowVisible());
        menu->Show(&window);
    });
}

}  // namespace
}  // namespace ondrima

/*
 * Checks layout, selection, check marks, dragging, scrolling and saved state of the list boxes.
 * The fixture turns each event into a letter in one string, so that a test compares which events
 * came, how often and in what order. A test usually sets flags and fills the list, then calls
 * Show, which fixes the room for the rows and drops the events of the setup. After that it sends
 * input and reads the log with TakeEvents, which empties it for the next step.
 */
#include "gui/controls/YScrollBar.h"
#include "gui/lists/YListBox.h"
#include "gui/lists/YStringListBox.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

/// The items are named by letters, and rows are 16 pixels high. The room for the rows starts at (2, 2).
class ListBox : public GuiTest {
protected:
    // Selecting, scrolling and moving add fixed small letters, while a check adds the capital
    // letter of its item. "sBs" thus reads as a selection, a check of B and another selection.
    ListBox() {
        window.windowFlags.autoSaveState = false;
        window.windowFlags.keepWindowSize = true;
        Log(list.OnSelect, 's');
        Log(list.OnScroll, 'v');
        Log(list.OnItemMove, 'm');
        Log(list.OnItemMoveEnd, 'e');
        list.OnItemCheck.Connect(&window, [this](YOnItemParams<YListBoxItem*>& p) { events += p.item->GetText()[0]; });
    }

    void Log(YEvent<>& event, char mark) {
        event.Connect(&window, [this, mark] { events += mark; });
    }
    // Settles first, so that events still waiting are in the result. The log is empty afterwards.
    std::string TakeEvents() {
        Settle();
        return std::exchange(events, {});
    }

    // The names run on from 'A', so more than 26 items would no longer be named by letters.
    void Fill(int count) {
        for (int index = 0; index < count; ++index)
            list.EmplaceItem(CreateTextContent(YString::FromUTF8(std::string(1, 'A' + index))));
    }
    /// Items of these heights, which the list measures.
    void FillMeasured(std::initializer_list<int> heights) {
        // A height of 0 makes the list measure each item.
        list.SetItemHeight(0);
        for (const int height : heights) {
            YContentDataRef content = CreateTextContent(u"x");
            // The text itself is 10 high and the border is added above and below: 30 gives 10 + 10
            // + 10. Heights must therefore be even and at least 10.
            content.Edit().SetBorders({0, (height - 10) / 2});
            list.EmplaceItem(content);
        }
    }
    // Gives the rows exactly this room. The width lost to the frame and the scroll bar is measured
    // once the window is shown, and the height lost is 2 above and 2 below. May be called again to
    // resize the list.
    void Show(YSize room) {
        ShowWindow(window);
        const YSize spare = {list.GetSize().width - list.GetClientRect().Width(), 4};
        list.SetSize({room.width + spare.width, room.height + spare.height});
        list.SetFocus();
        ASSERT_EQ(list.GetClientRect(), YRect::FromSize({2, 2}, room));
        TakeEvents();
    }

    // A row out of view has an empty rectangle, so it must be scrolled into view before it can be
    // clicked.
    YPoint Row(int index) { return list.GetItemRect(index).Center(); }
    // The key goes down before the click and up after it, so that the list sees it held
    // throughout.
    void ClickRow(int index, YKey held = YKey::None) {
        if (held != YKey::None) port.PressKey(held);
        Click(list, Row(index));
        if (held != YKey::None) port.ReleaseKey(held);
    }

    // Joins the names of the items whose flags pass the test, in the order of the list. No
    // separator is needed, as each name is one letter.
    template <class Predicate>
    std::string Names(Predicate wanted) const {
        std::string names;
        for (const auto& item : list.GetItems())
            if (wanted(item->flags)) names += item->GetText().ToUTF8();
        return names;
    }
    std::string Order() const {
        return Names([](YListItemFlags) { return true; });
    }
    std::string Selected() const { return Names(std::mem_fn(&YListItemFlags::selected)); }
    std::string Checked() const { return Names(std::mem_fn(&YListItemFlags::IsChecked)); }

    // Declared before the window and the list, so that it is still there while they are destroyed.
    // The handlers write to it.
    std::string events;
    YWindow window{"lists", {.size = {400, 300}}};
    YListBox list{&window, "list"};
};

TEST_F(ListBox, WithoutItemsAnswersNothingAndLeavesTheKeysToItsWindow) {
    // Each of these flags makes the list work on its items or its selection, and here it has
    // neither.
    list.listFlags = {.multiSelect = true, .itemChecks = true, .skipDisabledItems = true};
    Log(list.OnChoose, 'c');
    Show({120, 40});
    EXPECT_EQ(list.GetItemIndexAt({10, 10}), -1);
    EXPECT_EQ(list.GetItemRect(0), YRect{});
    EXPECT_EQ(list.GetSelectedItem(), nullptr);
    EXPECT_FALSE(list.GetScrollBar().IsEnabled());
    EXPECT_FALSE(list.SendEvent({.type = YSystemEvent::Type::KeyDown, .key = YKey::Enter}));
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(ListBox, FillsFixedRowsAcrossItsColumnsAndScrollsByWholeRows) {
    list.SetColumnCount(3);
    Fill(10);
    Show({120, 32});
    // Each column is 120 / 3 = 40 wide. Item 4 is in the second column and row, so it starts at 2
    // + 40 and 2 + 16; right and bottom are the last pixels inside. Item 6 would start a third
    // row, which has no room.
    EXPECT_EQ(list.GetItemRect(4), (YRect{42, 18, 81, 33}));
    EXPECT_EQ(list.GetItemRect(6), YRect{});
    EXPECT_EQ(list.GetItemIndexAt({82, 18}), 5);
    // A point beyond the rows gives the last item.
    EXPECT_EQ(list.GetItemIndexAt({900, 900}), 9);
    // The scroll bar counts items in full rows: ten items fill 4 rows of 3, and 2 rows are in
    // view.
    EXPECT_EQ(list.GetScrollBar().GetMaximum(), 12);
    EXPECT_EQ(list.GetScrollBar().GetPageSize(), 6);

    // The wanted index is rounded down to the start of its row, 8 to 6 and 4 to 3, and kept
    // between 0 and 12 - 6 = 6. Each step changes the position, so there is one event for each.
    for (auto [wanted, first] : {std::pair{8, 6}, {4, 3}, {9, 6}, {-5, 0}, {1000, 6}}) {
        list.SetFirstVisibleIndex(wanted);
        EXPECT_EQ(list.GetFirstVisibleIndex(), first) << wanted;
    }
    EXPECT_EQ(TakeEvents(), "vvvvv");

    Show({120, 64});
    EXPECT_EQ(list.GetFirstVisibleIndex(), 0) << "All rows fit now.";
}

TEST_F(ListBox, ScalesItsRowsUnlessTheyAreGivenInPixels) {
    style.resources.scaleY = 1.5;
    list.SetItemHeight(17);
    // 17 * 1.5 = 25.5 is cut to 25. Even an empty list asks for the height of two rows.
    EXPECT_EQ(list.GetContentSize(), (YSize{12 + 8, 2 * 25}));
    list.listFlags.unscaledItemHeight = true;
    EXPECT_EQ(list.GetItemHeight(), 17);
}

// A style gives its row height in pixels at the scale in force, which may have changed since the list was made.
TEST_F(ListBox, TakesTheStylesRowHeightAsItIsNow) {
    style.resources.scaleY = 1.5;
    style.resources.Metric(YStyleMetric::DefaultListBoxItemHeight) = 30;
    // Not 45: the style's height is already in pixels and must not be scaled a second time.
    EXPECT_EQ(list.GetItemHeight(), 30);
    EXPECT_EQ(list.GetContentSize().height, 2 * 30);
}

TEST_F(ListBox, NeverDividesByAnEmptyRowOrColumn) {
    Fill(5);
    Show({30, 40});
    // Zero, negative and huge values must still leave a usable grid, in which the first point hits
    // item 0. The last description asks for a column wider than the room and for a row of 1 * 0.5
    // pixels, and both counts below end at 1.
    for (const char* attributes :
         {R"(columncount="0")", R"(columncount="2000000000")", R"(itemheight="-3")",
          R"(computecolumncount="1" columnwidth="0")", R"(columnwidth="500" itemheight="1")"}) {
        style.resources.scaleY = 0.5;
        list.LoadXml(ParseXmlText(std::string("<listbox ") + attributes + "/>"));
        EXPECT_EQ(list.GetItemIndexAt({2, 2}), 0) << attributes;
        Settle();
    }
    EXPECT_EQ(list.GetColumnCount(), 1);
    EXPECT_EQ(list.GetItemHeight(), 1);
}

TEST_F(ListBox, FlowsMeasuredItemsDownOneColumnAfterTheOther) {
    list.SetColumnCount(2);
    // Items 0 and 1 fill 40 of the 50 pixels, and the 30 of item 2 no longer fit, so it starts the
    // second column.
    FillMeasured({20, 20, 30, 10, 20, 10, 10});
    Show({100, 50});
    EXPECT_EQ(list.GetItemRect(1), (YRect{2, 22, 51, 41}));
    EXPECT_EQ(list.GetItemRect(2), (YRect{52, 2, 101, 31}));
    // It starts at 2 + 30 + 10 = 42 and keeps its full height, although the room ends at 51. As
    // there is no third column, item 5 is out of view.
    EXPECT_EQ(list.GetItemRect(4), (YRect{52, 42, 101, 61}));
    EXPECT_EQ(list.GetItemRect(5), YRect{});
    EXPECT_EQ(list.GetItemIndexAt({10, 45}), 2) << "Below the first column.";
    EXPECT_EQ(list.GetItemIndexAt({60, 45}), 4) << "On the row that is cut off.";

    // Left goes from 2 to 0, not back to 1 where Right came from.
    for (auto [key, index] : {std::pair{YKey::Down, 1}, {YKey::Right, 2}, {YKey::Left, 0}, {YKey::End, 6}}) {
        HitKey(key);
        EXPECT_EQ(list.GetSelectedIndex(), index);
    }
    EXPECT_TRUE(list.GetClientRect().Contains(list.GetItemRect(6)));
}

TEST_F(ListBox, GivesSpareRoomToTheMeasuredItemsBeforeTheFirst) {
    FillMeasured({10, 10, 10, 40, 10, 30});
    Show({100, 50});
    // Counted back from item 5: 30 + 10 fit into 50, but another 40 do not, so item 4 is the
    // first.
    list.EnsureVisible(5);
    EXPECT_EQ(list.GetFirstVisibleIndex(), 4);
    // With 95 there is room for 30 + 10 + 40 + 10 = 90, so the view moves back to item 2 instead
    // of leaving a gap at the end.
    Show({100, 95});
    EXPECT_EQ(list.GetFirstVisibleIndex(), 2);
}

TEST_F(ListBox, RedrawMovesTheSelectionOffDisabledItemsWhereAsked) {
    Fill(5);
    for (const int index : {1, 2, 4}) list.GetItem(index).flags.enabled = false;
    Show({120, 100});
    struct Case {
        bool skip;
        int chosen, settled;
    };
    // The search goes downwards only: 1 passes the disabled 2 and settles on 3, while 4 has
    // nothing after it and stays, although 3 is enabled. Without the flag a disabled item stays
    // selected.
    for (const auto [skip, chosen, settled] : {Case{true, 1, 3}, {true, 4, 4}, {true, 0, 0}, {false, 2, 2}}) {
        list.listFlags.skipDisabledItems = skip;
        list.SetSelectedIndex(chosen);
        list.Redraw();
        EXPECT_EQ(list.GetSelectedIndex(), settled) << chosen;
    }
}

TEST_F(ListBox, KeysMoveTheSelectionButNeverPastAnEnd) {
    Fill(10);
    Show({120, 40});  // Two rows and a half.
    struct Step {
        YKey key;
        int selected, first;
    };
    // A page is 3 rows here, as the half row counts: 1 goes to 4, and 8 back to 5. A page that
    // would pass an end does nothing, so PageUp stays on 1 and PageDown on 8. Right has no column
    // to go to. The view moves just far enough to show the selected row whole.
    for (const auto [key, selected, first] : {Step{YKey::Up, 0, 0},
                                              {YKey::Down, 1, 0},
                                              {YKey::PageUp, 1, 0},
                                              {YKey::PageDown, 4, 3},
                                              {YKey::Right, 4, 3},
                                              {YKey::End, 9, 8},
                                              {YKey::Up, 8, 8},
                                              {YKey::PageDown, 8, 8},
                                              {YKey::PageUp, 5, 5},
                                              {YKey::Home, 0, 0}}) {
        HitKey(key);
        EXPECT_EQ(std::pair(list.GetSelectedIndex(), list.GetFirstVisibleIndex()), std::pair(selected, first));
    }
}

TEST_F(ListBox, TheWheelScrollsOrIfAllFitsMovesTheSelection) {
    Fill(6);
    Show({120, 32});
    TurnWheel(list, -2);
    EXPECT_EQ(list.GetFirstVisibleIndex(), 2);
    EXPECT_EQ(TakeEvents(), "v");

    // Six rows take 96 pixels, so nothing is left to scroll. The two notches move the selection
    // from 0 to 2 with a single event.
    Show({120, 100});
    TurnWheel(list, -2);
    EXPECT_EQ(list.GetSelectedIndex(), 2);
    EXPECT_EQ(TakeEvents(), "s");
}

// Space checks a row, so that Enter in a window's list of checks reaches the window's OK.
TEST_F(ListBox, EnterChoosesOrTogglesTheSelectionAndSpaceChecks) {
    Fill(3);
    Show({120, 100});
    const YSystemEvent enter{.type = YSystemEvent::Type::KeyDown, .key = YKey::Enter};
    // Checks alone give Enter nothing to do. It is taken once OnChoose has a handler, and with
    // multiple selection it toggles the selected row instead of choosing. The log shows this as
    // the check of A, one 'c' and one 's'.
    list.listFlags.itemChecks = true;
    EXPECT_FALSE(list.SendEvent(enter)) << "It is left for the default button.";
    HitKey(YKey::Space);
    Log(list.OnChoose, 'c');
    EXPECT_TRUE(list.SendEvent(enter));
    list.listFlags.multiSelect = true;
    HitKey(YKey::Enter);
    EXPECT_EQ(TakeEvents(), "Acs");
}

TEST_F(ListBox, CtrlTogglesAndShiftSelectsFromTheAnchor) {
    list.listFlags.multiSelect = true;
    Fill(8);
    Show({120, 128});
    EXPECT_EQ(Selected(), "A");
    struct Step {
        int row;
        YKey held;
        const char* selected;
    };
    // Ctrl on row 3 makes it the anchor, so Shift on 6 selects D to G, and Shift on 0 then selects
    // A to D from the same anchor. A plain click on D, which is already selected, keeps B selected
    // too. Each click reports one event, even that one.
    for (const auto [row, held, selected] : {Step{1, YKey::None, "B"},
                                             {3, YKey::Ctrl, "BD"},
                                             {3, YKey::None, "BD"},
                                             {6, YKey::Shift, "DEFG"},
                                             {0, YKey::Shift, "ABCD"},
                                             {2, YKey::Ctrl, "ABD"}}) {
        ClickRow(row, held);
        EXPECT_EQ(Selected(), selected);
        EXPECT_EQ(TakeEvents(), "s");
    }
    HitKey(KeyOf(u'A'), {.ctrl = true});
    EXPECT_EQ(Selected(), "ABCDEFGH");
}

TEST_F(ListBox, DraggedItemsKeepTheirOrderAndPileUpAtAnEnd) {
    list.listFlags = {.multiSelect = true, .itemMovable = true};
    Fill(8);
    Show({120, 128});
    // The clicks come out of order, C, F, E, yet the items must move in the order of the list.
    ClickRow(2);
    ClickRow(5, YKey::Ctrl);
    ClickRow(4, YKey::Ctrl);
    TakeEvents();
    // Each item is to move down by 3. F would pass the end and stops at 7, E stops before it at 6,
    // and C reaches 5.
    Drag(list, Row(4), Row(7));
    EXPECT_EQ(Order(), "ABDGHCEF");
    EXPECT_EQ(TakeEvents(), "sme");
    // Now by 6 upwards: C stops at 0, E at 1 and F at 2.
    Drag(list, Row(7), Row(1));
    EXPECT_EQ(Order(), "CEFABDGH");
}

TEST_F(ListBox, ADragEndsWithTheCaptureAndNeverStartsOnACheckBox) {
    list.listFlags = {.itemChecks = true, .itemMovable = true};
    Fill(4);
    Show({120, 100});
    const YPoint box = list.GetCheckBoxRect(2).Center();
    // Moving with the button held over the box only checks C; there is no move in the log.
    Drag(list, box, box + YPoint{1, 0});
    EXPECT_EQ(TakeEvents(), "C");

    Press(list, Row(0));
    // Below the last row, so A goes to the end. Losing the capture then ends the drag, and the
    // move back over row 1 changes nothing.
    MoveTo(list, YPoint{50, 200});
    windowSystem.SetCapture(window, false);
    MoveTo(list, Row(1));
    EXPECT_EQ(Order(), "BCDA");
    EXPECT_EQ(TakeEvents(), "me");
}

TEST_F(ListBox, ACheckBoxTogglesItsEnabledItemOrAllSelectedOnes) {
    list.listFlags.itemChecks = true;
    Fill(4);
    list.GetItem(1).flags.enabled = false;
    list.GetItem(2).flags.check = YCheckBoxState::Grayed;
    Show({120, 100});
    // The box is 12 pixels square and centred in the 16 of the row: 18 + 2 = 20.
    EXPECT_EQ(list.GetCheckBoxRect(1), (YRect{6, 20, 17, 31}));
    const auto box = [&](int index) { return list.GetCheckBoxRect(index).Center(); };
    EXPECT_EQ(list.GetMouseCursor(box(0)), YStdCursor::Link);
    EXPECT_EQ(list.GetMouseCursor(box(1)), YStdCursor::No);
    // The disabled B ignores its click. C goes from grayed to unchecked, which is reported too,
    // and D becomes checked.
    for (const int index : {1, 2, 3}) Click(list, box(index));
    EXPECT_EQ(Checked(), "D");
    EXPECT_EQ(TakeEvents(), "CD");

    list.listFlags.multiSelect = true;
    // A click on one box now applies to the whole selection. A and C become checked, D already is
    // and so is not reported, and the disabled B stays as it was.
    list.SelectAll(true);
    Click(list, box(1));
    EXPECT_EQ(Checked(), "ACD");
    EXPECT_EQ(TakeEvents(), "AC");

    // The check is still waiting to be reported when its item is removed, so the report must be
    // dropped with it.
    list.ToggleItemCheck(0, true);
    list.RemoveAllItems();
    EXPECT_EQ(TakeEvents(), "") << "No handler may get an item that is gone.";
}

TEST_F(ListBox, RepaintsTheRowsThatTheSelectionLeavesAndEnters) {
    Fill(4);
    Show({120, 100});
    const auto isMarked = [&](int index) { return PixelAt(list, Row(index)) != FixedMetricStyle::kFill; };
    EXPECT_TRUE(isMarked(0));
    ClickRow(2);
    // The second click changes nothing, so there is only one event.
    ClickRow(2);
    EXPECT_EQ(TakeEvents(), "s");
    EXPECT_FALSE(isMarked(0));
    EXPECT_TRUE(isMarked(2));
}

TEST_F(ListBox, IsBuiltFromADescription) {
    // Any case will do for the tag, and a check value of 5 counts as checked. The selection made
    // by the description is not reported as an event.
    list.LoadXml(ParseXmlText(R"(<listbox itemchecks="1" minvisiblerows="3" selected="2">
        <item text="A" check="5"/><ITEM text="B" enabled="0" hascheckbox="0"/><item text="C"/></listbox>)"));
    EXPECT_EQ(TakeEvents().find('s'), std::string::npos);
    Show({120, 48});
    EXPECT_EQ(Checked(), "A");
    EXPECT_EQ(Names([](YListItemFlags item) { return item.enabled || item.hasCheckBox; }), "AC");
    EXPECT_EQ(list.GetSelectedIndex(), 2);
    EXPECT_EQ(list.GetFirstVisibleIndex(), 0);
    EXPECT_EQ(list.GetContentSize().height, 48);
}

TEST_F(ListBox, SavesAndRestoresMarksByTheTextsOfItsItems) {
    list.listFlags = {.multiSelect = true, .itemChecks = true};
    list.flags.saveSubControlState = false;
    Fill(3);
    Show({120, 100});
    list.SetItemCheckState(0, YCheckBoxState::On);
    list.SetItemCheckState(2, YCheckBoxState::Grayed);
    YXmlItem state(u"list");
    EXPECT_TRUE(list.SaveXmlState(state));
    // Only items with a mark are written, so B is missing. A grayed check is saved as 2.
    EXPECT_EQ(ToXmlText(state), ToXmlText(ParseXmlText(R"(<list selected="A">
        <item id="A" check="1" selected="1"/><item id="C" check="2"/></list>)")));

    // "b" finds B in spite of its case, while the unknown "z" and the item without an id are
    // passed over. The marks of A and C are cleared without an event.
    list.LoadXmlState(ParseXmlText(R"(<list selected="b"><item id="b" check="1" selected="1"/><item id="z" check="1"/>
        <item check="1"/></list>)"));
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_EQ(Checked(), "B");
    EXPECT_EQ(Selected(), "B");
    EXPECT_EQ(TakeEvents(), "sBs");

    // Without checks and multiple selection nothing is read, and yet nothing stays marked.
    list.listFlags = {};
    list.GetItem(0).flags.check = YCheckBoxState::On;
    list.LoadXmlState(ParseXmlText(R"(<list><item id="a" check="1" selected="1"/></list>)"));
    EXPECT_EQ(Checked() + Selected(), "");
}

TEST_F(ListBox, ItsHelpNamesOnlyTheGesturesThatItHas) {
    YXmlItem plain, full;
    list.GetUsageHelp(plain);
    list.listFlags = {.multiSelect = true, .itemMovable = true};
    list.GetUsageHelp(full);
    EXPECT_EQ(plain.GetAttributeDefault(u"controlname"), u"Listbox");
    EXPECT_EQ(plain.GetSubItemCount(), 5);
    EXPECT_EQ(full.GetAttributeDefault(u"controlname"), u"Multi-selection listbox");
    EXPECT_EQ(full.GetSubItemCount(), 8);
}

TEST_F(ListBox, TwoListsMayShowOneBorrowedListOfStrings) {
    // The lists only borrow the rows, which are declared first and so outlive both of them.
    YStringListBox::ItemList rows;
    YStringListBox first(&window), second(&window);
    first.SetItemList(rows);
    second.SetItemList(rows);
    for (const char16_t* text : {u"one", u"two", u"three"}) first.EmplaceItem(text);
    second.SetSelectedIndex(second.FindItemByText(u"THREE"));
    EXPECT_EQ(second.GetSelectedItem(), rows[2].get());

    // The second list still has index 2, but only two rows are left. It answers null until Redraw
    // brings the index back into range, which is 1.
    first.EditItems([](YStringListBox::ItemList& items) { items.RemoveAt(0); });
    EXPECT_EQ(second.GetSelectedItem(), nullptr);
    second.Redraw();
    EXPECT_EQ(second.GetSelectedItem()->text, u"three");
}

TEST_F(ListBox, KeepsItsItemsAndASoundViewUnderRandomInput) {
    window.windowFlags.closeOnEscape = false;
    // The bits of the mode stand for multiple selection, three columns and measured heights, so
    // every combination has a turn.
    for (const int mode : {0, 1, 2, 3, 4, 5, 6, 7}) {
        list.RemoveAllItems();
        list.listFlags = {.multiSelect = (mode & 1) != 0, .itemChecks = true, .itemMovable = true};
        list.SetColumnCount(mode & 2 ? 3 : 1);
        list.SetItemHeight(mode & 4 ? 0 : 16);
        Fill(26);
        Show({300, 70});
        FeedRandomEvents(mode, 400, [&] {
            ASSERT_TRUE(list.IsValidIndex(list.GetSelectedIndex()));
            ASSERT_TRUE(list.IsValidIndex(list.GetFirstVisibleIndex()));
        });
        // Random drags may change the order, but no item may be lost or doubled.
        EXPECT_TRUE(std::ranges::is_permutation(Order(), std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    }
}

}  // namespace
}  // namespace ondrima

/*
 * Sends pointer, key and wheel input to the knob, rotator, tracker, value button and switcher,
 * then reads the result from the bound variable, the shown text and the notification count. Number
 * and YValueList tie a control to a variable of the test, so a change made by the control can be
 * read there directly. In place of the usual text entry the fixture registers a dialog that
 * records its prompt and, through Confirm, enters 123. Further tests cover column splitting, saved
 * state, the factories and random events with controls deleted among them.
 */
#include "InputsTest.h"
#include "base/core/YStringList.h"
#include "base/module/Configuration.h"
#include "base/values/YValueList.h"
#include "base/values/YValueNumber.h"
#include "gui/controls/YScrollBar.h"
#include "gui/controls/YXmlLoader.h"
#include "gui/controls/YZoomer.h"
#include "gui/inputs/ItemColumns.h"
#include "gui/inputs/ValueControls.h"
#include "gui/inputs/YComboEdit.h"
#include "gui/inputs/YKnob.h"
#include "gui/inputs/YRotator.h"
#include "gui/inputs/YSwitcher.h"
#include "gui/inputs/YTracker.h"
#include "gui/inputs/YValueButton.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

using enum YKey;
using Button = YMouseButton;

constexpr YSize kRoom{100, 26};
// Lies at the left end, clear of the text of a knob, which is clicked at x = 60.
constexpr YPoint kOnDial{10, 15};

/// From 0 to 1000 in steps of 1; its default is what the variable holds.
std::unique_ptr<YValue> Number(double& variable) {
    auto value = std::make_unique<YValueNumber<double>>(&variable, 0, 1000);
    value->format = u"{0;.1}";
    return value;
}

// Fills the list up to count with names that carry their own index: a start of "First" and a count
// of 20 give First, Item1 and so on to Item19.
YStringList Names(const YString& start, int count) {
    YStringList names = start.Split(u',');
    while (names.Count() < count) names.Add(YString(u"Item") + YString::FromInteger(names.Count()));
    return names;
}

class ValueControls : public InputsTest {
protected:
    ValueControls() {
        registry.createTextEntry = [this](const YTextEntryRequest& request) {
            entries.push_back(request.prompt + ": " + request.text);
            auto dialog = std::make_unique<YWindow>(u"Entry", YWindowOptions{.owner = &request.owner});
            dialog->windowFlags.autoSaveState = false;
            // The callback is copied into the lambda, since the request is only a reference and
            // the dialog notifies after this function has returned.
            dialog->OnNotify.Connect(dialog.get(), [enter = request.onEntered] { enter(u"123"); });
            return dialog;
        };
    }
    // The controls hold values that point at number, upper and index. Those members die before the
    // window in the base class does, so the controls must be deleted first.
    ~ValueControls() override { window.DeleteChildren(); }

    /// Types 123 into the open text entry.
    void Confirm() {
        // The notification runs the callback that enters 123; ending the modal state afterwards
        // only closes the dialog.
        FrontWindow().FireNotify();
        FrontWindow().EndModal(YModalValue::Ok);
        Settle();
    }
    // The offset counts from where the pointer is now. In a drag that pins the pointer, that is
    // the point of the press again after each move.
    void MoveBy(YPoint offset) {
        port.MovePointer(port.GetPointer() + offset);
        Settle();
    }
    /// Where the style puts that position of a tracker.
    YPoint OnTrack(const YTracker& tracker, double position) {
        // Walks right pixel by pixel until the style reports at least that position, so position
        // must be one that the track reaches, or the loop would not end.
        int x = 0;
        while (style.GetTrackerPosition(tracker, x) < position) ++x;
        return {x, 10};
    }

    double number = 500;
    double upper = 800;
    int index = 0;
    YStringList names;
    std::vector<YString> entries;
};

template <class Control>
class DraggedControl : public ValueControls {};
using DraggedKinds = testing::Types<YKnob, YRotator, YValueButton>;
TYPED_TEST_SUITE(DraggedControl, DraggedKinds);

// The base class depends on the template parameter, so its members are found only through this->.
TYPED_TEST(DraggedControl, MovesFourStepsAPixelOrOneWithCtrlOrTheMiddleButtonUnderAPinnedPointer) {
    auto& control = this->template Show<TypeParam>(kRoom, Number(this->number));
    this->Press(control, kOnDial);
    // Ten pixels up at four steps each give 500 + 40 = 540; the three pixels sideways count for
    // nothing.
    this->MoveBy({3, -10});
    EXPECT_EQ(this->number, 540);
    EXPECT_EQ(this->port.GetPointer(), this->OnScreen(control, kOnDial));
    EXPECT_EQ(this->style.IdOf(this->port.GetCursor()), YStdCursor::Hollow);

    this->port.PressKey(Ctrl);
    // With Ctrl held, ten pixels down take off only 10.
    this->MoveBy({0, 10});
    EXPECT_EQ(this->number, 530);
    this->Release();
    this->MoveBy({0, 2});
    EXPECT_EQ(this->number, 530);
    // One notification for each of the two moves that changed the value; the release and the move
    // after it add none.
    EXPECT_EQ(this->notifications, 2);
    EXPECT_EQ(control.GetContent()->GetText(), u"530.0");

    this->port.ReleaseKey(Ctrl);
    this->Press(control, kOnDial);
    this->Press(control, kOnDial, Button::Middle);
    this->MoveBy({0, -10});
    EXPECT_EQ(this->number, 540) << "The middle button held as well makes it fine.";
}

TYPED_TEST(DraggedControl, AnswersTheKeysTheWheelAndTheRightButton) {
    auto& control = this->template Show<TypeParam>(kRoom, Number(this->number));
    // Seven keys but six notifications: the second Down finds the value already at its minimum of
    // 0 and changes nothing.
    for (const auto& [key, expected] :
         {std::pair{Up, 501}, {Right, 502}, {Left, 501}, {Down, 500}, {Home, 0}, {Down, 0}, {End, 1000}}) {
        this->HitKey(key);
        EXPECT_EQ(this->number, expected);
    }
    EXPECT_EQ(this->notifications, 6);
    // Two notches down take one step each from the maximum of 1000. The right click afterwards
    // brings back the default, 500.
    this->TurnWheel(control, -2);
    EXPECT_EQ(this->number, 998);
    this->RightClick(control);
    EXPECT_EQ(this->number, 500);
}

TYPED_TEST(DraggedControl, StopsDraggingWhenTheCaptureIsLost) {
    auto& control = this->template Show<TypeParam>(kRoom, Number(this->number));
    this->Press(control, kOnDial);
    this->port.SwitchAway();
    this->Settle();
    // Three pixels up would make 512 if the drag were still alive.
    this->MoveBy({0, -3});
    EXPECT_FALSE(control.IsDragging());
    EXPECT_EQ(this->number, 500);
}

TEST_F(ValueControls, EscapeRestoresAKnobWhoseDragGoesOnEvenOnATablet) {
    auto& knob = Show<YKnob>(kRoom, Number(number));
    TabletMode() = true;
    Press(knob, kOnDial);
    MoveBy({0, -5});
    MoveBy({0, -5});
    EXPECT_EQ(number, 540);
    // Escape puts back 500 without ending the drag, so one more pixel up gives 504 and not 544.
    HitKey(Escape);
    MoveBy({0, -1});
    EXPECT_EQ(number, 504);
    TabletMode() = false;
}

TEST_F(ValueControls, AKnobsTextOpensTheEntryAtTheRelease) {
    auto& knob = Show<YKnob>(kRoom, Number(number));
    Press(knob, YPoint{60, 15});
    // The press alone must not open the entry, since only the release does.
    EXPECT_TRUE(entries.empty());
    Release();
    Confirm();
    EXPECT_EQ(number, 123);
    Click(knob, YPoint{60, 15});
    Confirm();
    // The second entry types 123 over 123 and still notifies.
    EXPECT_EQ(notifications, 2);

    knob.textEntryAllowed = false;
    Click(knob, YPoint{60, 15});
    // Three clicks leave two prompts, each with the value held before the entry, because the last
    // click came after typing was forbidden.
    EXPECT_EQ(entries, (std::vector<YString>{u"Enter a new value: 500.0", u"Enter a new value: 123.0"}));
}

TEST_F(ValueControls, AnIntervalTrackerKeepsItsEndsInOrder) {
    auto& tracker = Show<YTracker>(kRoom, Number(number), Number(upper));
    // The left button takes hold of the lower end at 500 and the right button sets the upper one.
    // A pixel of this track spans around ten steps, hence the tolerance.
    Drag(tracker, OnTrack(tracker, 0.5), OnTrack(tracker, 0.25));
    RightClick(tracker, OnTrack(tracker, 0.75));
    EXPECT_NEAR(number, 250, 10);
    EXPECT_NEAR(upper, 750, 10);

    HitKey(Home);
    // Alt turns the key to the upper end, while plain Home and the wheel act on the lower one: 0
    // plus four steps for the notch makes 4.
    HitKey(End, {.alt = true});
    TurnWheel(tracker, 1);
    EXPECT_EQ(tracker.GetContent()->GetText(), u"4.0 .. 1000.0");

    // This brings the lower end up to 1000 as well. The 123 then typed as the maximum falls below
    // it, and the two change places to give 123 to 1000.
    HitKey(End);
    port.PressKey(Shift);
    RightClick(tracker);
    Confirm();
    EXPECT_EQ(entries, std::vector<YString>{u"Enter a new maximum value: 1000.0"});
    EXPECT_EQ(tracker.GetContent()->GetText(), u"123.0 .. 1000.0");
}

TEST_F(ValueControls, EscapeUndoesEveryKindOfTrackerDragAndTheReleaseEndsIt) {
    const struct {
        Button button;
        YKey held;
        bool interval;
    } cases[] = {{Button::Left, None, true},  {Button::Left, Alt, true},    {Button::Left, Ctrl, true},
                 {Button::Right, None, true}, {Button::Right, Ctrl, false}, {Button::Middle, Alt, true}};
    for (const auto& [button, held, interval] : cases) {
        // Each round starts from 500 and 800, because Escape has restored both in the round
        // before.
        auto& tracker = Show<YTracker>(kRoom, Number(number), interval ? Number(upper) : nullptr);
        if (held != None) port.PressKey(held);
        Press(tracker, OnTrack(tracker, 0.6), button);
        MoveBy({-40, -7});
        // Makes sure the drag changed something, as otherwise Escape would have nothing to undo
        // and the check below would pass idly.
        EXPECT_NE(std::pair(number, upper), std::pair(500.0, 800.0));
        HitKey(Escape);
        Release(button);
        if (held != None) port.ReleaseKey(held);
        // With the button up, this move must find no drag to carry on.
        MoveBy({5, 1});
        EXPECT_EQ(std::pair(number, upper), std::pair(500.0, 800.0));
        window.DeleteChildren();
    }
}

TEST_F(ValueControls, ATrackerMovesFourIncrementsANotchButOneAPixelWithCtrl) {
    auto& tracker = Show<YTracker>(kRoom, Number(number));
    auto& knob = Show<YKnob>(kRoom, Number(number));
    const struct {
        YControl& control;
        int delta, moved;
    } cases[] = {{tracker, 60, 4}, {tracker, -240, -8}, {knob, 60, 1}, {knob, -240, -2}};
    for (const auto& [control, delta, moved] : cases) {
        number = 500;
        YSystemEvent wheel{.type = YSystemEvent::Type::MouseWheel, .wheel = delta};
        EXPECT_TRUE(control.ProcessEvent(wheel));
        EXPECT_EQ(number, 500 + moved) << delta;
    }

    number = 500;
    port.PressKey(Ctrl);
    // With Ctrl the press does not jump to 0.8. Only the seven pixels up count, one step each, and
    // the thirty sideways are ignored.
    Press(tracker, OnTrack(tracker, 0.8));
    MoveBy({-30, -7});
    EXPECT_EQ(number, 507);
}

TEST_F(ValueControls, ATrackerLetsGoWhenTheCaptureIsLost) {
    auto& tracker = Show<YTracker>(kRoom, Number(number));
    Press(tracker, OnTrack(tracker, 0.2));
    // A plain press has already moved the value to the point pressed, so that value is the one to
    // compare with, not 500.
    const double pressed = number;
    port.SwitchAway();
    Release();
    port.PressKey(Shift);  // This press starts no tracking of its own.
    Press(tracker, OnTrack(tracker, 0.7));
    // If the first drag had outlived the loss of the capture, this move would change the number.
    MoveBy({5, 0});
    EXPECT_EQ(number, pressed);
}

TEST_F(ValueControls, AValueButtonShowsItsBarAndTakesADoubleClick) {
    number = 0;
    auto& button = Show<YValueButton>(kRoom, Number(number));
    const YRect room = button.GetContentRect();
    const auto isBar = [&](int x) { return PixelAt(button, {x, room.top}) != FixedMetricStyle::kFill; };
    // Even at the minimum the bar keeps one pixel, so the first column is drawn and the second is
    // not.
    EXPECT_TRUE(isBar(room.left));
    EXPECT_FALSE(isBar(room.left + 1));
    HitKey(End);
    EXPECT_TRUE(isBar(room.right));

    DoubleClick(button);
    Confirm();
    EXPECT_EQ(number, 123);
}

TEST_F(ValueControls, AValueButtonOpensAMenuForUpTo19Items) {
    // The count of 19 comes last on purpose: its menu is left open for ChooseRow below.
    for (const int count : {20, 19}) {
        window.DeleteChildren();
        names = Names(u"First", count);
        Click(Show<YValueButton>(kRoom, std::make_unique<YValueList>(&index, names)));
        EXPECT_EQ(&FrontWindow() != &window, count == 19);
    }
    ChooseRow(7);
    EXPECT_EQ(FindControl<YValueButton>(window, u"Control").GetContent()->GetText(), u"Item7");
    // Only the choice from the menu notifies; the click on the button with 20 items did not.
    EXPECT_EQ(notifications, 1);
}

TEST_F(ValueControls, AValueMenuOpensOnTheItemShownSoThatEnterKeepsIt) {
    names = Names(u"Low,Medium,High,Very high,Extreme", 5);
    index = 2;
    Click(Show<YValueButton>(kRoom, std::make_unique<YValueList>(&index, names)));
    EXPECT_EQ(OpenMenu().GetSelectedIndex(), 2);
    HitKey(Enter);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(&FrontWindow(), &window);
}

TEST_F(ValueControls, ASwitcherStepsAndOffersALongGroupedListAsButtons) {
    names = Names(u"Low 1,Low 2,Low 3,Low 4,Low 5", 20);
    auto& switcher = Show<YSwitcher>(kRoom, std::make_unique<YValueList>(&index, names));
    HitKey(Up);
    Click(FindControl(switcher, u"Up"));
    Click(FindControl(switcher, u"Up"));
    Click(FindControl(switcher, u"Down"));
    // The key and two clicks go up three, and one click goes down again: 0 + 3 - 1 = 2.
    EXPECT_EQ(index, 2);

    // The steps handed to Then run once the popup is open, so they are set up before the click or
    // key that opens it. The five items starting with Low form one group and the rest the other,
    // which makes two layouts.
    Then([&] {
        EXPECT_EQ(FrontWindow().GetLayouts().size(), 2u);
        Click(FindControl(FrontWindow(), u"7"));
    });
    Click(switcher, kOnDial);
    Then([&] { HitKey(Escape); });
    HitKey(Enter);  // Its release reaches the popup, and must choose nothing.
    EXPECT_EQ(index, 7);
    // Four single steps and the choice of item 7; the popup left by Escape adds nothing.
    EXPECT_EQ(notifications, 5);

    // The switcher goes while its popup is still open, so the item chosen afterwards must not
    // reach the index.
    Then([&] { switcher.Delete(), Click(FindControl(FrontWindow(), u"3")); });
    HitKey(Enter);
    EXPECT_EQ(index, 7);
}

TEST_F(ValueControls, TheFocusPassesOverTheArrowsOfASwitcherAndComesToItAsTheyAreClicked) {
    names = Names(u"A,B,C", 3);
    int other = 0;
    auto& first = window.AddLayout<YLayoutLeft>().Add<YSwitcher>(u"First", std::make_unique<YValueList>(&index, names));
    auto& second =
        window.AddLayout<YLayoutLeft>().Add<YSwitcher>(u"Second", std::make_unique<YValueList>(&other, names));
    ShowWindow(window);
    first.SetFocus();
    HitKey(Tab);
    // Tab goes from one switcher straight to the other and does not stop at the arrows inside the
    // first.
    EXPECT_TRUE(second.IsFocused());
    Click(FindControl(first, u"Up"));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(first.IsFocused());
    // The click moved the focus back, so this key steps the first switcher and leaves the other at
    // 0.
    HitKey(Up);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(other, 0);
}

// The control that loses the focus hears of it before the arrow's step, and may end the switcher.
TEST_F(ValueControls, ASwitcherThatTheFocusMoveEndsStepsNothing) {
    struct EndsOneAsItLosesTheFocus final : YControl {
        using YControl::YControl;
        bool ProcessEvent(YSystemEvent& event) override {
            // The pointer is cleared before the delete, so another loss of focus, even one during
            // it, cannot delete the switcher twice.
            if (event.type == YSystemEvent::Type::FocusLost && victim) std::exchange(victim, nullptr)->Delete();
            return YControl::ProcessEvent(event);
        }
        YControl* victim = nullptr;
    };
    names = Names(u"A,B,C", 3);
    auto& keeper = window.AddLayout<YLayoutLeft>().Add<EndsOneAsItLosesTheFocus>(u"Keeper");
    keeper.StoreSize({20, 20});
    auto& switcher =
        window.AddLayout<YLayoutLeft>().Add<YSwitcher>(u"Switcher", std::make_unique<YValueList>(&index, names));
    ShowWindow(window);
    keeper.SetFocus();
    ASSERT_TRUE(keeper.IsFocused());
    keeper.victim = &switcher;
    // The click first takes the focus from keeper, which deletes the switcher that owns this
    // arrow; the step due after that must not happen.
    Click(FindControl(switcher, u"Up"));
    EXPECT_EQ(TryFindControl(window, u"Switcher"), nullptr);
    EXPECT_EQ(index, 0);
}

// Laid out while it shows a short item, the control still has room for the longest.
TEST_F(ValueControls, ItemListsMakeRoomForTheirLongestItem) {
    names = Names(u"Mix,Left and right", 2);
    YControl* controls[] = {
        &window.AddLayout<YLayoutLeft>().Add<YSwitcher>(u"Switcher", std::make_unique<YValueList>(&index, names)),
        &window.AddLayout<YLayoutLeft>().Add<YValueButton>(u"Button", std::make_unique<YValueList>(&index, names))};
    ShowWindow(window);
    int longest = 0;
    for (const char16_t code : std::u16string_view(u"Left and right"))
        longest += controls[0]->GetFont().GetCharacterWidth(code);
    for (const YControl* control : controls) EXPECT_GE(control->GetContentRect().Width(), longest) << control->GetId();
}

// Columns appear only from 20 items on and with a run of five items that share their first word:
// 19 items, a run of four, or a run that starts with a digit give none. In the fourth case the
// five A items match whatever their case and fill 0 to 4, B and C share a column at 5, the D items
// start at 7, and E leads the rest at 10.
TEST(ItemColumns, FollowTheRunsOfFirstWords) {
    const struct {
        YString start;
        int count;
        std::vector<int> columnStarts;
    } cases[] = {
        {u"A 1,A 2,A 3,A 4,A 5", 19, {}},    {u"A 1,A 2,A 3,A 4,B 5", 20, {}},
        {u"1 a,1 b,1 c,1 d,1 e", 20, {}},    {u"A 1,A 2,a 3,A,A 5,B,C,D 1,D 2,D 3,E", 20, {0, 5, 7, 10}},
        {u"A,A,A,A,A,1,2,3", 20, {0, 5, 6}}, {u"X,Y,Z,A,A,A,A,A", 20, {0, 1, 3, 8}},
    };
    for (const auto& [start, count, columnStarts] : cases) {
        std::vector<YValueContent> items;
        for (const YString& name : Names(start, count)) items.push_back({name});
        EXPECT_EQ(FindColumnStarts(items), columnStarts) << start.ToUTF8();
    }
}

TEST_F(ValueControls, DescriptionsMakeValuesAndSavedStateRestoresThem) {
    static constexpr YXmlLoader::ValueCreator kValues[] = {
        {u"int", [](const YXmlItem& element) -> std::unique_ptr<YValue> {
             auto value = std::make_unique<YValueNumber<int>>();
             value->LoadDefinition(element);
             return value;
         }}};
    YXmlLoader::Initialize({}, kValues);
    auto& tracker = Show<YTracker>(kRoom);
    tracker.LoadXml(ParseXmlText(R"(<t><value type="int" id="low" default="10" value="20"/>
                                       <maxvalue type="int" default="90" value="70"/></t>)"));
    // The creators are needed only while LoadXml builds the values, so the table is emptied again
    // at once.
    YXmlLoader::Initialize({}, {});
    YXmlItem state;
    EXPECT_TRUE(tracker.SaveXmlState(state));
    // A value with an id is saved as an attribute of that name; the maximum has none and goes into
    // an item of its own.
    EXPECT_EQ(state.GetAttributeInt("low"), 20);
    EXPECT_EQ(state.GetRequiredSubItem("MaxValue").GetAttributeInt("value"), 70);

    int loads = 0;
    tracker.OnStateLoaded.Connect(&window, [&] { ++loads; });
    // An empty state puts both ends back to their defaults, and still counts as a load in the
    // total of two below.
    tracker.LoadXmlState({});
    EXPECT_EQ(tracker.GetContent()->GetText(), u"10 .. 90");
    tracker.LoadXmlState(state);
    EXPECT_EQ(tracker.GetContent()->GetText(), u"20 .. 70");
    Settle();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(notifications, 0);
}

TEST_F(ValueControls, TheFactoriesFillTheRowsOfAGrid) {
    using enum YValueControlKind;
    const YContentDataRef label = CreateTextContent(u"Gain");
    YControl* knob = CreateValueControl(window, Knob, label, u"Knob", Number(number));
    // Asked for the same kind as the line above, this factory makes a tracker instead of a knob.
    YControl* tracker = CreateValueControlNoKnob(window, Knob, label, u"Tracker", Number(number));
    EXPECT_FALSE(CreateValueControl(window, YValueControlKind{3}, label, u"None", Number(number)));
    ShowWindow(window);

    EXPECT_EQ(tracker->GetControlType(), YControlType::Tracker);
    // The linked control is the label: labels line up on the left and controls on the right, which
    // makes the two rows a grid.
    EXPECT_EQ(tracker->GetLinkedControl()->GetPosition().x, knob->GetPosition().x);
    EXPECT_EQ(tracker->GetRectInParent().right, knob->GetRectInParent().right);
    EXPECT_GT(tracker->GetPosition().y, knob->GetRectInParent().bottom);
}

TEST_F(ValueControls, UsageHelpNamesTypingOnlyWhereItIsAllowed) {
    const auto describe = [](const YControl& control) {
        YXmlItem help;
        control.GetUsageHelp(help);
        // Sums up the help as the control's name and its number of entries. Forbidding typing
        // removes one entry, but two from the interval tracker, which has two ends to type.
        return help.GetAttributeDefault("controlname") + " " + YString::FromInteger(help.GetSubItemCount());
    };
    const struct {
        YControlValue& control;
        YString withEntry, without;
    } cases[] = {
        {window.Add<YRotator>(u"a"), u"Knob 6", u"Knob 5"},
        {window.Add<YTracker>(u"b"), u"Tracker 6", u"Tracker 5"},
        {window.Add<YTracker>(u"c", Number(number), Number(upper)), u"Interval tracker 7", u"Interval tracker 5"},
        {window.Add<YValueButton>(u"d"), u"Value button 5", u"Value button 4"},
    };
    for (const auto& [control, withEntry, without] : cases) {
        EXPECT_EQ(describe(control), withEntry);
        control.textEntryAllowed = false;
        EXPECT_EQ(describe(control), without);
    }
    EXPECT_EQ(describe(window.Add<YComboEdit>(u"e")), u"Combo-edit 6");
}

TEST_F(ValueControls, EveryInputSurvivesRandomEventsAndBeingDeletedAmidThem) {
    names = Names(u"Low 1,Low 2,Low 3,Low 4,Low 5", 20);
    const YStringList few = Names(u"One", 3);
    int other = 0;
    const auto fill = [&] {
        window.DeleteChildren();
        auto& values = window.AddLayout<YLayoutLeft>();
        values.Add<YKnob>(u"", Number(number)).SetTitleContent(CreateTextContent(u"Gain"));
        values.Add<YRotator>(u"", Number(number));
        values.Add<YTracker>(u"", Number(number));
        values.Add<YTracker>(u"", Number(number), Number(upper));
        values.Add<YValueButton>(u"", Number(number));
        values.Add<YValueButton>(u"", std::make_unique<YValueList>(&other, few));
        values.Add<YSwitcher>(u"", std::make_unique<YValueList>(&index, names));
        values.Add<YZoomer>(u"", YDirection::Horizontal, 20, 20000, YZoomer::Buttons::All(), 10);
        values.Add<YScrollBar>(u"", YDirection::Vertical, 0, 100, 20, 30, 7);
        auto& empty = window.AddLayout<YLayoutTop>();
        // These controls have no value at all, and must take the same events.
        empty.Add<YKnob>(u""), empty.Add<YTracker>(u""), empty.Add<YValueButton>(u""), empty.Add<YSwitcher>(u"");
        auto& edits = window.AddLayout<YLayoutTop>();
        edits.Add<YEdit>(u"", u"Some text");
        edits.Add<YComboEdit>(u"").SetItems(std::array<YString, 2>{u"a", u"b"});
        auto& notes = window.AddLayout<YLayoutTop>();
        notes.Add<YMultiLineEdit>(u"", u"Some text\nin lines").wantedLines = 6;
        notes.Add<YMultiLineEdit>(u"", u"Some text\nin lines").SetWrapLines(false);
        window.windowFlags.minimumSizeDetected = false;
        window.SetSize({1, 1});
        ShowWindow(window);
    };
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        fill();
        int step = 0;
        FeedRandomEvents(seed, 500, [&] {
            // Deletes one child every 100 steps. At step 200 the index is 200 / 20 = 10, wrapped
            // to the number of children left at that moment.
            if (++step % 100 == 0) window.GetChildren()[step / 20 % window.GetChildren().size()]->Delete();
        });
    }
    // One button points at the local variable other, which is gone before the fixture's destructor
    // runs, so the controls are deleted here.
    window.DeleteChildren();
    // Shows that the random events got as far as opening a text entry at least once.
    EXPECT_GT(entries.size(), 0u);
}

}  // namespace
}  // namespace ondrima

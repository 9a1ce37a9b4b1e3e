/*
 * Checks how mouse, wheel and key input finds its control, and how focus, hover, cursor and
 * visibility follow. The fixture shows one window with `panel`, which holds `first` and `second`,
 * and with `outer` beside it; the tab order has that sequence. Helpers of GuiTest move the pointer
 * or strike keys, the Probes count the events they see, and handlers add marks to `log`. Events
 * such as OnPress are posted, so a test that feeds the window directly must call Settle() before
 * it reads their marks.
 */
#include "ProbeControls.h"
#include "base/module/Configuration.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

using Type = YSystemEvent::Type;

class ControlInput : public GuiTest, public YEventTarget {
protected:
    // The members are built before this body runs, so the window is shown with the four Probes in
    // place and `panel` takes the first focus.
    ControlInput() { ShowWindow(window); }

    /// Has `log` get `mark` at each firing.
    template <class Event>
    void Log(Event& event, char mark) {
        event.Connect(this, [this, mark] { log += mark; });
    }
    YStdCursor Cursor() { return style.IdOf(port.GetCursor()); }

    PlainWindow window;
    Probe& panel = window.Add<Probe>(YPoint{0, 0}, YSize{110, 60});
    Probe& first = panel.Add<Probe>(YPoint{0, 0});
    Probe& second = panel.Add<Probe>(YPoint{50, 0});
    Probe& outer = window.Add<Probe>(YPoint{120, 0});
    std::string log;
};

TEST(WheelSteps, CountWholeNotchesAndAtLeastOne) {
    // A notch is 120: 239 still counts as one and -240 as two, while 60 and -1 are raised to a
    // single step in their direction.
    for (const auto& [wheel, steps] : {std::pair{0, 0}, {60, 1}, {-1, -1}, {239, 1}, {-240, -2}})
        EXPECT_EQ(GetWheelSteps({.wheel = wheel}), steps) << wheel;
}

TEST_F(ControlInput, EachButtonPostsItsOwnEventsForLater) {
    first.flags.firesPressEvent = true;
    Log(first.OnPress, 'p'), Log(first.OnClick, 'l'), Log(first.OnRightClick, 'r'), Log(first.OnMiddleClick, 'm');
    Log(first.OnDoubleClick, 'D');
    Click(first);
    RightClick(first);
    Click(first, {}, YMouseButton::Middle);
    EXPECT_EQ(log, "plrm");
    log.clear();
    DoubleClick(first);
    EXPECT_EQ(log, "plDpl") << "An unconsumed double click is followed by a press.";

    log.clear();
    window.SendEvent({.type = Type::LeftButtonDown, .position = {20, 30}});
    EXPECT_EQ(log, "");
    Settle();
    EXPECT_EQ(log, "p");
}

TEST_F(ControlInput, ADragStaysWithItsControlAndClicksOnlyIfItEndsInside) {
    Log(first.OnClick, '1'), Log(outer.OnClick, 'o');
    Press(first);
    // Drops what the press sent, so that the one MouseMove counted below is the move over `outer`.
    first.seen.clear();
    MoveTo(outer);
    EXPECT_TRUE(first.GetDrawState().clicked);
    Release();
    EXPECT_EQ(first.Count(Type::MouseMove), 1);
    EXPECT_EQ(outer.Count(Type::LeftButtonUp), 0);
    EXPECT_FALSE(first.IsPressed() || first.IsHovered());
    Drag(first, {20, 10}, {0, 0});  // On the frame.
    EXPECT_EQ(log, "");
}

TEST_F(ControlInput, NoButtonStaysPressedWhenTheCaptureEnds) {
    Press(first);
    MoveTo(outer);
    // The press must end with the capture, without waiting for the button to come up.
    port.SetCapture(WindowHandle::None);
    EXPECT_FALSE(first.IsPressed());
    Release();

    Press(first);
    MoveTo(outer);
    // A second button going down and up ends the left press too, although the left button is still
    // held.
    port.PressButton(YMouseButton::Right);
    Release(YMouseButton::Right);
    EXPECT_FALSE(first.IsPressed());
}

TEST_F(ControlInput, APressStopsAtTheDeepestControlThatTakesInputButTheWheelGoesUp) {
    Click(first);
    TurnWheel(first, 1);
    EXPECT_EQ(panel.Count(Type::LeftButtonDown), 0);
    EXPECT_EQ(panel.Count(Type::MouseWheel), 1);

    // Both clicks fall through to `panel`: one because `first` is disabled, one because `second`
    // refuses routed input. The sum of 1 below is the click at the start.
    first.SetEnabled(false);
    Click(first);
    second.flags.acceptsRoutedInput = false;
    Click(second);
    EXPECT_EQ(panel.Count(Type::LeftButtonDown), 2);
    EXPECT_EQ(first.Count(Type::LeftButtonDown) + second.Count(Type::LeftButtonDown), 1);
}

TEST_F(ControlInput, OfOverlappingChildrenTheFirstGetsTheMouse) {
    second.SetPosition({10, 0});
    window.Refresh();
    // This point of `second` is {15, 5} in `first`, which was added earlier and so wins.
    Click(second, YPoint{5, 5});
    EXPECT_EQ(first.Count(Type::LeftButtonDown), 1);
    EXPECT_EQ(second.Count(Type::LeftButtonDown), 0);
}

TEST_F(ControlInput, HoverFollowsThePointer) {
    first.flags.lookDependsOnState = true;
    MoveTo(first);
    EXPECT_TRUE(first.GetDrawState().highlighted && panel.IsHovered());
    MoveTo(second);
    EXPECT_TRUE(!first.IsHovered() && second.IsHovered() && panel.IsHovered());
    port.MovePointer({900, 900});
    Settle();
    EXPECT_FALSE(second.IsHovered() || panel.IsHovered() || window.IsHovered());
}

TEST_F(ControlInput, TheCursorIsTheControlsOrItsParentsUnlessOneIsForced) {
    panel.flags.firesPressEvent = true;
    // With this flag `second` shows the cursor of its parent, the Link of a press-firing `panel`;
    // `first` keeps its own Arrow.
    second.flags.noStateRepaint = true;
    MoveTo(first);
    EXPECT_EQ(Cursor(), YStdCursor::Arrow);
    MoveTo(second);
    EXPECT_EQ(Cursor(), YStdCursor::Link);
    registry.SetOverrideCursor(YStdCursor::Wait);
    EXPECT_EQ(Cursor(), YStdCursor::Wait);
    ClearForcedCursor();
    EXPECT_EQ(Cursor(), YStdCursor::Link);
}

TEST_F(ControlInput, EarlyShortcutsComeBeforeTheFocusedControlAndOthersAfter) {
    YKeyboardShortcut early = MakeShortcut(KeyOf(u'E'));
    early.early = true;
    window.OnKeyboardShortcut.Connect(early, this, [&] { log += 'e'; });
    window.OnKeyboardShortcut.Connect(MakeShortcut(KeyOf(u'L'), {.ctrl = true}), this, [&] { log += 'l'; });
    first.SetFocus();
    HitKey(KeyOf(u'L'));
    // `first` leaves the key alone, so the window's shortcut gets it. The key-up sent next is
    // consumed too but adds no second mark.
    HitKey(KeyOf(u'L'), {.ctrl = true});
    EXPECT_TRUE(window.SendEvent({.type = Type::KeyUp, .modifiers = {.ctrl = true}, .key = KeyOf(u'L')}));
    // Once `first` consumes its events, Ctrl+L no longer gets to the window's shortcut, while the
    // early E still fires ahead of it.
    first.reaction = [](YSystemEvent&) { return true; };
    HitKey(KeyOf(u'L'), {.ctrl = true});
    HitKey(KeyOf(u'E'));
    EXPECT_EQ(log, "le");
}

TEST_F(ControlInput, F1AsksForTheHelpOfWhatIsUnderThePointer) {
    YControl* asked = nullptr;
    registry.showControlHelp = [&](YHelpRequest, YControl& subject) { asked = &subject; };
    // The focus is on `panel`, so the pointer alone decides.
    MoveTo(second);
    HitKey(YKey::F1);
    EXPECT_EQ(asked, &second);
}

TEST_F(ControlInput, AForwardedEventKeepsItsPlaceOnTheScreen) {
    YPoint seenAt;
    PlainWindow other({400, 150});
    auto& target = other.Add<Probe>(YPoint{});
    ShowWindow(other);
    // The first window stands at 100, 100: {310, 80} is {410, 180} on the screen and, less 400,
    // 150, {10, 30} in the other window. The target gets window coordinates, not its own.
    target.reaction = [&](YSystemEvent& event) { return seenAt = event.position, true; };
    EXPECT_TRUE(window.ForwardEvent(other, {.type = Type::MouseWheel, .position = {310, 80}}));
    EXPECT_EQ(seenAt, (YPoint{10, 30}));
}

TEST_F(ControlInput, TabletModeKeepsControlsFromMovingThePointer) {
    EXPECT_TRUE(outer.SetCursorPosition({1, 2}));
    TabletMode() = true;
    EXPECT_FALSE(outer.SetCursorPosition({9, 9}));
    TabletMode() = false;
    EXPECT_EQ(outer.GetCursorPositionInControl(), (YPoint{1, 2}));
}

TEST_F(ControlInput, KeysMoveTheFocusRoundTheTreeInPreOrder) {
    EXPECT_TRUE(panel.IsFocused());
    for (const YControl* expected : {&first, &second, &outer, &panel}) {
        HitKey(YKey::Tab);
        EXPECT_TRUE(expected->IsFocused());
    }
    HitKey(YKey::Tab, {.shift = true});
    EXPECT_TRUE(outer.IsFocused());
    // Going back from `outer`, Up passes over the hidden control. `outer` has then lost the focus
    // twice, the first time by Tab to `panel`.
    second.SetVisible(false);
    HitKey(YKey::Up);
    EXPECT_TRUE(first.IsFocused() && panel.HasFocus() && !outer.HasFocus());
    EXPECT_EQ(outer.Count(Type::FocusLost), 2);
}

TEST_F(ControlInput, TheFocusLeavesWhatIsDisabledOrHiddenAndAvoidsWhatCannotTakeIt) {
    first.SetFocus();
    panel.SetEnabled(false);
    EXPECT_TRUE(outer.IsFocused());
    panel.SetEnabled(true);
    panel.flags.focusable = panel.flags.passesEnableToChildren = false;
    second.flags.inputTransparent = true;
    // Bare ground of `panel`, which is not focusable and so leaves the focus with `outer`.
    Click(panel, YPoint{50, 50});
    EXPECT_TRUE(outer.IsFocused());
    // The focus falls to `second`, just before `outer` in the tab order; inputTransparent does not
    // bar it.
    outer.SetVisible(false);
    EXPECT_TRUE(second.IsFocused());
}

TEST_F(ControlInput, TheFirstFocusPassesOverWhatIsHidden) {
    PlainWindow dialog;
    auto& page = dialog.Add<Probe>(YPoint{0, 0});
    page.Add<Probe>(YPoint{0, 0});
    page.SetVisible(false);
    auto& shown = dialog.Add<Probe>(YPoint{50, 0});
    ShowWindow(dialog);
    EXPECT_TRUE(shown.IsFocused());
}

TEST_F(ControlInput, WhatIsDisabledOrHiddenIsNotTypedIntoThoughItKeepsTheFocus) {
    // Leaves the focus nowhere else to go, so `first` keeps it even while its parent is disabled
    // or hidden.
    panel.flags.focusable = second.flags.focusable = outer.flags.focusable = false;
    first.SetFocus();
    for (const bool hide : {false, true}) {
        const auto set = [&](bool on) { hide ? panel.SetVisible(on) : panel.SetEnabled(on); };
        set(false);
        ASSERT_TRUE(first.IsFocused());
        window.SendEvent({.type = Type::Character, .character = u'a'});
        HitKey(YKey::Enter);
        set(true);
    }
    EXPECT_EQ(first.Count(Type::KeyDown) + first.Count(Type::Character), 0);
}

TEST_F(ControlInput, AControlJoinsTheTabOrderAtTheNextRefresh) {
    auto& late = window.Add<Probe>(YPoint{120, 30});
    // Focus works at once, but without a place in the tab order Tab stays put. After the refresh
    // `late` is last and Tab wraps to `panel`.
    late.SetFocus();
    HitKey(YKey::Tab);
    EXPECT_TRUE(late.IsFocused());
    window.Refresh();
    HitKey(YKey::Tab);
    EXPECT_TRUE(panel.IsFocused());
}

TEST_F(ControlInput, HidingTellsTheVisibleSubtreeAndTheLinkedControlFollows) {
    second.SetVisible(false);
    panel.SetLinkedControl(&outer);
    // Linked both ways, yet hiding `panel` tells each of the two just once. `second` was hidden
    // before and gets no further event.
    outer.SetLinkedControl(&panel);
    panel.SetVisible(false);
    for (const Probe* probe : {&panel, &first, &second, &outer}) EXPECT_EQ(probe->Count(Type::Hidden), 1);
    first.SetVisible(false);
    EXPECT_EQ(first.Count(Type::Hidden), 1) << "It was not shown.";
    outer.SetEnabled(false);
    EXPECT_FALSE(panel.IsEnabled());
}

}  // namespace
}  // namespace ondrima

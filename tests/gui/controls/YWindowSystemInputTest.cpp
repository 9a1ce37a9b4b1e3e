/*
 * Follows input from the port's queue through the window system to the control that should get it.
 * Tests act as the user or queue raw window events, let the queue run with Settle or Advance, and
 * then read what a Witness has recorded. They cover what an event carries, and when focus,
 * modality, flags or a window that has just been hidden keep it from its target. Time is
 * simulated, so limits can be tested to the millisecond.
 */
#include "Witness.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

using enum YSystemEvent::Type;

struct WindowInput : GuiTest {
    WindowInput() { ShowWindow(window); }

    WitnessWindow window;
    Witness& witness = window.Add<Witness>(YRect{20, 40, 119, 99});
};

TEST_F(WindowInput, MouseAndKeysArriveWithThePointerInWindowCoordinates) {
    port.PressKey(YKey::Ctrl);
    // The witness lies at 20, 40 in its window, so its point 5, 6 is reported as 25, 46. The key
    // events that follow carry this same pointer position.
    RightClick(witness, YPoint{5, 6});
    EXPECT_EQ(witness.Last(RightButtonDown).position, (YPoint{25, 46}));
    EXPECT_EQ(witness.Last(RightButtonDown).modifiers, (YModifiers{.right = true, .ctrl = true}));
    EXPECT_EQ(witness.Count(RightButtonUp), 1);

    Type(u"q");
    EXPECT_EQ(witness.Last(KeyUp).key, KeyOf(u'Q'));
    EXPECT_EQ(witness.Last(Character).character, u'q');
    EXPECT_EQ(witness.Last(Character).position, (YPoint{25, 46}));
    EXPECT_TRUE(witness.Last(Character).modifiers.ctrl);

    TurnWheel(witness, -2);
    // One notch of the wheel counts as 120, and the sign gives the direction.
    EXPECT_EQ(witness.Last(MouseWheel).wheel, -240);
}

// A busy host handles a quick Ctrl+V after Ctrl is up, or a key typed just before Ctrl after it is down.
TEST_F(WindowInput, KeysAndCharactersBringTheModifiersOfTheirMessage) {
    Click(witness);
    const WindowHandle handle = windowSystem.GetNativeHandle(window);
    // Ctrl is not down in the port here, so it can reach the witness only through the message
    // itself.
    port.QueueEvent(handle, window_event::Key{true, KeyOf(u'V'), {.ctrl = true}});
    port.QueueEvent(handle, window_event::Character{u'\x16', {.ctrl = true}});
    Settle();
    EXPECT_TRUE(witness.Last(KeyDown).modifiers.ctrl);
    EXPECT_TRUE(witness.Last(Character).modifiers.ctrl);

    // The reverse case: Shift is down in the port, but the queued messages were made without it
    // and must not pick it up.
    port.PressKey(YKey::Shift);
    port.QueueEvent(handle, window_event::Character{u'x'});
    port.QueueEvent(handle, window_event::Key{false, KeyOf(u'X')});
    Settle();
    EXPECT_EQ(witness.Last(Character).modifiers, YModifiers{});
    EXPECT_EQ(witness.Last(KeyUp).modifiers, YModifiers{});
}

TEST_F(WindowInput, ADoubleClickThatNobodyUsesIsASecondPress) {
    DoubleClick(witness);
    // The second press is first offered as a double click. As nobody uses it, it comes again as an
    // ordinary press, which makes two; a handler that returns true stops that, which leaves one of
    // each.
    EXPECT_EQ(witness.Count(LeftButtonDown), 2);

    witness.events.clear();
    witness.handler = [](const YSystemEvent& event) { return event.IsDoubleClick(); };
    DoubleClick(witness);
    EXPECT_EQ(witness.Count(LeftDoubleClick), 1);
    EXPECT_EQ(witness.Count(LeftButtonDown), 1);
}

TEST_F(WindowInput, ClicksButNotMovesAreIgnoredFor100MillisecondsAfterAWindowHides) {
    WitnessWindow popup;
    windowSystem.Hide(popup);
    // The click and the wheel turn are made at 99 ms, just inside the limit, and so are dropped
    // although the pointer move that comes with them arrives. The next click is made at 100 ms and
    // counts.
    Advance(99);
    port.Click(OnScreen(witness));
    port.TurnWheel(1);
    Advance(1);
    EXPECT_EQ(witness.Count(MouseMove), 1);
    EXPECT_EQ(witness.Count(LeftButtonDown) + witness.Count(MouseWheel), 0);

    port.Click(OnScreen(witness));
    Settle();
    EXPECT_EQ(witness.Count(LeftButtonDown), 1);
}

// The time counts from the start of the hiding: clicks made while it takes long, or right after, are the user's next.
TEST_F(WindowInput, OnlyClicksMadeWithin100MillisecondsOfTheHidingAreIgnoredHoweverLongItTakes) {
    WitnessWindow popup;
    port.hidingTakes = 2000;
    // Made before the hiding starts but handled 2000 ms later, so a limit measured when the click
    // is handled would let it through.
    port.Click(OnScreen(witness));
    windowSystem.Hide(popup);
    Settle();
    EXPECT_EQ(witness.Count(LeftButtonDown), 0) << "The click that closed the popup";

    windowSystem.Hide(popup);
    // Hiding has used up 2000 ms by now, so this click comes long after the 100 ms that began with
    // the call.
    port.Click(OnScreen(witness));
    port.TurnWheel(1);
    Settle();
    EXPECT_EQ(witness.Count(LeftButtonDown), 1);
    EXPECT_EQ(witness.Count(MouseWheel), 1);
}

TEST_F(WindowInput, AnInactiveWindowTakesOnlyPressesUnlessItAsksForMore) {
    port.SwitchAway();
    MoveTo(witness);
    EXPECT_EQ(witness.Count(MouseMove), 0);

    witness.flags.takesInputWhileInactive = true;
    MoveTo(witness);
    EXPECT_EQ(witness.Count(MouseMove), 1);
    EXPECT_FALSE(window.IsWindowActive());

    witness.flags.takesInputWhileInactive = false;
    // Despite its name, the flag lets a mere move activate the window, and the move is then
    // delivered as to any active window.
    window.windowFlags.focusOnAnyClick = true;
    MoveTo(witness);
    EXPECT_EQ(witness.Count(MouseMove), 2);
    EXPECT_TRUE(window.IsWindowActive());
}

TEST_F(WindowInput, APressInAHostsWindowBringsTheKeyboard) {
    const WindowHandle host = port.Create(u"Host", {500, 500, 899, 799}, true);
    window.AttachToHostWindow(host);
    port.Show(host, WindowPort::ShowState::Normal);
    Settle();
    ASSERT_FALSE(window.IsWindowActive());
    Click(witness);
    EXPECT_EQ(witness.Count(LeftButtonDown), 1);
    EXPECT_EQ(port.GetFocus(), windowSystem.GetNativeHandle(window));
}

TEST_F(WindowInput, AModalWindowTakesItsOwnersInputAndFocus) {
    // The second argument makes the fixture's window the owner, which is shut out while the dialog
    // is open.
    WitnessWindow dialog({600, 600, 699, 699}, &window);
    dialog.Show();
    EXPECT_EQ(window.Last(WindowFocus).other, &dialog);

    // The witness would accept the files, so only the dialog can be the reason why they do not
    // arrive.
    witness.flags.acceptsDroppedFiles = true;
    Click(witness);
    port.QueueEvent(windowSystem.GetNativeHandle(window), window_event::FilesDropped{{u"C:/a"}});
    Settle();
    EXPECT_EQ(witness.Count(LeftButtonDown), 0);
    EXPECT_TRUE(witness.dropped.IsEmpty());
    EXPECT_TRUE(dialog.IsWindowActive());
    EXPECT_FALSE(window.IsWindowActive());
}

TEST_F(WindowInput, TheInputFlagsShutOutMouseAndKeyboardApart) {
    // The focus is set directly because the first round shuts out the mouse, so the click cannot
    // bring it.
    witness.SetFocus();
    for (const bool mouse : {false, true}) {
        witness.events.clear();
        windowSystem.SetInputFlags(mouse, !mouse);
        Click(witness);
        Type(u"a");
        EXPECT_EQ(witness.Count(LeftButtonDown), mouse);
        EXPECT_EQ(witness.Count(Character), !mouse);
    }
}

TEST_F(WindowInput, APopupKeepsTheFocusOverAHostsMixer) {
    port.MovePointer({1000, 1000});
    // The first title contains the word mixer in mixed case and among other text, and the popup
    // must still stay open when such a window takes over. With the other title the loss of focus
    // closes it.
    for (const auto& [title, staysOpen] : {std::pair{u"Track MIXer 2", true}, {u"Playlist", false}}) {
        YWindow popup(u"Popup");
        popup.windowFlags.endModalOnFocusLoss = true;
        popup.Show();
        port.foreignTitle = title;
        port.SwitchAway();
        Settle();
        EXPECT_EQ(popup.IsWindowVisible(), staysOpen);
        EXPECT_EQ(popup.IsWindowActive(), staysOpen);
    }
}

TEST_F(WindowInput, DroppedFilesGoToTheNearestControlThatAcceptsThem) {
    auto& inner = witness.Add<Witness>(YRect{10, 10, 29, 29});
    witness.flags.acceptsDroppedFiles = window.flags.acceptsDroppedFiles = true;
    window.Refresh();
    // The drop event names no position, so the pointer decides where the search starts. It goes
    // from the inner control, which refuses, to the witness, and stops there although the window
    // would accept too.
    MoveTo(inner);
    const YString longPath = YString(u"C:/") + std::u16string(2000, u'x');
    port.QueueEvent(windowSystem.GetNativeHandle(window),
                    window_event::FilesDropped{{u"\\\\server\\share\\a.wav", longPath}});
    Settle();
    // Backslashes arrive as forward slashes, and a path of 2003 characters must not be cut short.
    EXPECT_EQ(witness.dropped, (YStringList{u"//server/share/a.wav", longPath}));
    EXPECT_TRUE(inner.dropped.IsEmpty() && window.dropped.IsEmpty());
}

TEST_F(WindowInput, AWindowMayBeDestroyedByTheFirstHalfOfADoubleClick) {
    auto doomed = std::make_unique<WitnessWindow>(YRect{600, 600, 699, 699});
    ShowWindow(*doomed);
    doomed->handler = [&](const YSystemEvent& event) {
        // The handler belongs to the window and goes with it, so nothing captured may be used
        // after this line. Returning false asks for the ordinary press as well, which the window
        // system must not send to a window that is gone.
        if (event.IsDoubleClick()) doomed.reset();
        return false;
    };
    DoubleClick(*doomed);
    EXPECT_EQ(doomed, nullptr);
}

TEST_F(WindowInput, TheOverrideCursorShowsAtOnceAndComesBackAfterADialogFails) {
    MoveTo(witness);
    const OverrideCursorScope busy(YStdCursor::Wait);
    EXPECT_EQ(style.IdOf(port.GetCursor()), YStdCursor::Wait);
    try {
        // An empty cursor lifts the outer override for as long as this scope lasts. Unwinding the
        // exception ends the scope, so the wait cursor is back before the handler below runs.
        const OverrideCursorScope dialog(std::nullopt);
        EXPECT_EQ(style.IdOf(port.GetCursor()), YStdCursor::Arrow);
        throw YException("failed");
    } catch (const YException&) {
        EXPECT_EQ(style.IdOf(port.GetCursor()), YStdCursor::Wait);
    }
}

}  // namespace
}  // namespace ondrima

/*
 * Tests the window system against the port: the life and bounds of native windows, timers, posted
 * events and message loops. A window already has its native handle once it is constructed, so
 * events can be queued for it before it is shown. Modal runs block the test, so what should happen
 * during one is lined up beforehand with Then and carried out by the loop itself. If a step that
 * ends a run did not work, ShowModal would not return normally.
 */
#include "Witness.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

using namespace window_event;

struct NativeWindows : GuiTest {
    WindowHandle Handle() { return windowSystem.GetNativeHandle(window); }

    // Declared before the window, which is built from it. With its last pixels included it is 300
    // x 200.
    const YRect start{100, 100, 399, 299};
    WitnessWindow window{start};
};

TEST_F(NativeWindows, AreListedInTheOrderOfOpeningForAsLongAsTheyLive) {
    {
        WitnessWindow second;
        EXPECT_EQ(windowSystem.GetWindows(), (std::vector<YControl*>{&window, &second}));
    }
    // The constructor throws halfway through, and the list must not keep a pointer to the window
    // that never came to be.
    port.failCreation = true;
    EXPECT_THROW(WitnessWindow(), YException);
    EXPECT_EQ(windowSystem.GetWindows(), std::vector<YControl*>{&window});
}

TEST_F(NativeWindows, AControlWithoutOneGivesEmptyAnswers) {
    YControl unopened;
    windowSystem.Show(unopened);
    windowSystem.Maximize(unopened);
    EXPECT_EQ(windowSystem.GetNativeHandle(unopened), WindowHandle::None);
    EXPECT_TRUE(windowSystem.GetWindowRect(unopened).IsEmpty());
    EXPECT_FALSE(windowSystem.IsVisible(unopened) || windowSystem.IsMaximized(unopened));
}

TEST_F(NativeWindows, OneThatAHostDestroyedWithItsOwnComesBackInTheNextHost) {
    window.color = YColor::FromRgb(255, 0, 0);
    // Started once, outside the loop, so the timer has to survive the loss of each native window.
    // Every 50 ms gives 2 ticks in 100 ms.
    window.StartTimer(50);
    for (const YPoint corner : {YPoint{10, 20}, {60, 70}}) {
        const WindowHandle host = port.Create(u"Host", YRect::FromSize(corner, {400, 300}), false);
        port.Show(host, WindowPort::ShowState::Normal);
        window.AttachToHostWindow(host);
        window.ShowAsWindow();
        window.ticks = 0;
        Advance(100);
        EXPECT_EQ(window.ticks, 2);
        EXPECT_EQ(window.GetSize(), start.Size());
        EXPECT_TRUE(port.GetBounds(host).Contains(windowSystem.GetWindowRect(window).TopLeft()));
        EXPECT_EQ(PixelAt(window, {5, 5}), window.color);

        // Takes the child's native window along while the control lives on. Hiding and detaching
        // must cope with that before the second round attaches it to a new host.
        port.Destroy(host);
        window.HideWindow();
        window.AttachToHostWindow(WindowHandle::None);
    }
}

TEST_F(NativeWindows, MaximisingTwiceIsUndoneByRestoringOnce) {
    port.workArea = {0, 40, 799, 599};
    ShowWindow(window);
    windowSystem.Maximize(window);
    // The second call must not save the maximised bounds as those to restore, or the start
    // rectangle would be lost.
    windowSystem.Maximize(window);
    EXPECT_EQ(windowSystem.GetWindowRect(window), port.workArea);
    EXPECT_EQ(YRect::FromSize(window.GetPosition(), window.GetSize()), port.workArea);

    windowSystem.Restore(window);
    EXPECT_EQ(windowSystem.GetWindowRect(window), start);
    EXPECT_EQ(YRect::FromSize(window.GetPosition(), window.GetSize()), start);
}

TEST_F(NativeWindows, RestoringAMinimisedOneForgetsThatItWasMaximised) {
    ShowWindow(window);
    windowSystem.Maximize(window);
    windowSystem.Minimize(window);
    EXPECT_TRUE(windowSystem.IsMinimized(window));
    windowSystem.Restore(window);
    EXPECT_FALSE(windowSystem.IsMinimized(window) || windowSystem.IsMaximized(window));
    // Only the state is forgotten: the window still fills the work area but no longer counts as
    // maximised.
    EXPECT_EQ(windowSystem.GetWindowRect(window), port.workArea);
}

TEST_F(NativeWindows, TheSystemsMaximisingIsCutToTheWorkArea) {
    port.workArea = {1920, 0, 3839, 1039};
    ShowWindow(window);
    // Here the system reports a maximising that did not go through Maximize, and handling that
    // message has to correct the bounds.
    port.QueueEvent(Handle(), Maximized{});
    port.Pump(false);
    EXPECT_EQ(windowSystem.GetWindowRect(window), port.workArea);
}

TEST_F(NativeWindows, TheSystemsSizingEndsOnePixelBeyondTheLimits) {
    window.SetMinimumSize({200, 150});
    window.SetMaximumSize({600, 900});
    window.windowFlags.resizableVertically = false;
    // Widths are held between 200 + 1 and 600 + 1, and 400 passes unchanged. The height may not be
    // resized, so it ends at 150 + 1, whatever is dragged.
    for (const auto& [dragged, allowed] : {std::pair{800, 601}, {100, 201}, {400, 400}})
        EXPECT_EQ(port.DragFrame(Handle(), {dragged, 500}), (YSize{allowed, 151})) << dragged;

    // Adding the one pixel to the largest int would overflow, so this limit has to leave 5000 as
    // it is.
    window.SetMaximumSize({std::numeric_limits<int>::max(), 0});
    EXPECT_EQ(port.DragFrame(Handle(), {5000, 500}).width, 5000);
}

TEST_F(NativeWindows, TimersTickUntilStoppedAndForgedMessagesReachNothing) {
    auto& witness = window.Add<Witness>(YRect{10, 30, 19, 39});
    windowSystem.SetTimer(witness, 30);
    // At 30 ms the ticks fall at 30, 60 and 90, which makes 3. The negative interval then stops
    // the timer, so the next 100 ms add none.
    Advance(100);
    windowSystem.SetTimer(witness, -1);
    Advance(100);
    EXPECT_EQ(witness.ticks, 3);

    const auto address = reinterpret_cast<std::uintptr_t>(&witness);
    // This message is still under way when its control is deleted. The ids below then name the old
    // address, null and a number that was never a control; they must be looked up, not followed as
    // pointers.
    windowSystem.PostInvalidate(witness);
    witness.Delete();
    for (const std::uintptr_t id : {address, std::uintptr_t{0}, std::uintptr_t{0xBAD}}) {
        port.QueueEvent(Handle(), Timer{id});
        port.Post(Handle(), {Posted::Kind::Invalidate, id});
    }
    Settle();
    EXPECT_EQ(window.ticks, 0);
}

TEST_F(NativeWindows, PostedEventsRunAfterAMessageButNeverAmidACall) {
    ShowWindow(window);
    int calls = 0;
    window.OnNotify.Connect(&window, [&] { ++calls; });
    // The notification is only queued here. The calls below work on the native window and may
    // cause messages, but must not run the queued event while the caller is still in the middle of
    // its work.
    window.FireClick();
    windowSystem.SetSize(window, {320, 240});
    windowSystem.Update(window);
    windowSystem.Hide(window);
    EXPECT_EQ(calls, 0);

    windowSystem.SendForceExecuteEvents();
    port.Pump(false);
    EXPECT_EQ(calls, 1);
}

struct MessageLoops : NativeWindows {
    void PostMany(int count, Posted::Kind kind) {
        while (count-- > 0) port.Post(WindowHandle::None, {kind});
    }
};

TEST_F(MessageLoops, ProcessMessagesIsBounded) {
    PostMany(2000, Posted::Kind::Invalidate);
    // One call handles at most 1024 messages, which leaves 2000 - 1024 = 976 for the next.
    EXPECT_EQ(windowSystem.ProcessMessages(), 1024);
    EXPECT_EQ(windowSystem.ProcessMessages(), 976);

    PostMany(15, Posted::Kind::WakeUp);
    // Wake-ups have a lower limit: the call ends with the 11th in a row, so that a steady stream
    // of them cannot hold the caller.
    EXPECT_EQ(windowSystem.ProcessMessages(), 11);
    PostMany(1, Posted::Kind::Invalidate);  // After the 4 that are left, it starts the count anew.
    PostMany(10, Posted::Kind::WakeUp);
    // 4 wake-ups, the other message and 10 more wake-ups make 15. Without the new count the run of
    // wake-ups would have ended the call earlier.
    EXPECT_EQ(windowSystem.ProcessMessages(), 15);

    bool ran = false;
    window.OnNotify.Connect(&window, [&] { ran = true; });
    window.FireClick();
    // Queued events run even when there was no message to count.
    EXPECT_EQ(windowSystem.ProcessMessages(), 0);
    EXPECT_TRUE(ran);
}

TEST_F(MessageLoops, TheFirstResultStaysAndDoesNotEndTheNextRun) {
    Then([&] {
        window.EndModal(YModalValue{5});
        // Comes after the run has its result, so it must neither replace the 5 nor stay behind and
        // end the next run.
        window.EndModal(YModalValue{7});
    });
    EXPECT_EQ(window.ShowModal(), YModalValue{5});

    Then([&] { window.EndModal(YModalValue::Yes); });
    EXPECT_EQ(window.ShowModal(), YModalValue::Yes);
    Then([&] { window.EndModal(YModalValue::None); });
    EXPECT_EQ(window.ShowModal(), YModalValue::None);
}

TEST_F(MessageLoops, WhatArrivesAsARunEndsIsStillHandled) {
    WitnessWindow other({500, 100, 599, 199});
    ShowWindow(other);
    other.painted.clear();
    Then([&] {
        // Posted just before the run ends, so the ending loop may leave the message unhandled but
        // must not throw it away.
        windowSystem.PostInvalidate(other);
        window.EndModal(YModalValue::Yes);
    });
    EXPECT_EQ(window.ShowModal(), YModalValue::Yes);
    Settle();
    EXPECT_EQ(other.painted, std::vector<YRect>{YRect::FromSize(other.GetSize())});
}

TEST_F(MessageLoops, AnOuterRunThatIsEndedWaitsForTheInnerOne) {
    WitnessWindow inner({0, 0, 49, 49}, &window);
    YModalValue innerResult{};
    Then([&] { innerResult = inner.ShowModal(); });
    // Runs inside the inner loop, which the step before has started. The outer run now has its
    // result but cannot return until the inner one gets its own from the next step.
    Then([&] { window.EndModal(YModalValue::No); });
    Then([&] { inner.EndModal(YModalValue::Ok); });
    window.ShowModal();
    EXPECT_EQ(innerResult, YModalValue::Ok);
}

TEST_F(MessageLoops, TheQuitMessageEndsEveryLoopAndIsLeftForTheOutermost) {
    Then([&] { windowSystem.Quit(); });
    EXPECT_EQ(window.ShowModal(), YModalValue::None);
    // May see the quit message but must leave it in place, as the loop on the next line needs it
    // to end.
    windowSystem.ProcessMessages();
    windowSystem.MessageLoop();  // Had the message been lost, this would wait, and fail.
    EXPECT_NE(port.Pump(false), WindowPort::Pumped::Quit);
}

TEST_F(MessageLoops, ARunEndsWithItsWindow) {
    auto doomed = std::make_unique<WitnessWindow>();
    // Destroys the window while its own ShowModal is still on the stack, so that call may not
    // touch the window again and reports Cancel.
    Then([&] { doomed.reset(); });
    EXPECT_EQ(doomed->ShowModal(), YModalValue::Cancel);
}

TEST_F(MessageLoops, TheSystemsCloseRequestClosesAWindowHoweverItWasShown) {
    const std::function<void()> ways[] = {[&] { window.ShowAsWindow(); }, [&] { window.Show(); },
                                          [&] { window.ShowModal(); }};
    for (const auto& show : ways) {
        // Queued before the window is shown because ShowModal returns only after the window has
        // closed.
        port.QueueEvent(Handle(), CloseRequested{});
        show();
        Settle();
        EXPECT_FALSE(window.IsWindowVisible()) << &show - ways;
    }
}

TEST_F(MessageLoops, NoExceptionReachesTheHostAndLaterEventsStillRun) {
    ShowWindow(window);
    int calls = 0;
    window.handler = [](const YSystemEvent&) -> bool { throw std::runtime_error("handler"); };
    window.OnNotify.Connect(&window, [&] {
        // Throws something that is not a std::exception, and only the first time. The second click
        // must still raise the count to 2.
        if (++calls == 1) throw 7;
    });
    window.FireClick();
    window.FireClick();
    port.HitKey(YKey::Space);
    port.Click({200, 200});
    port.Settle();
    EXPECT_EQ(calls, 2);
    // The teardown may still send events to the window, and they should not meet a handler that
    // throws.
    window.handler = nullptr;
}

}  // namespace
}  // namespace ondrima

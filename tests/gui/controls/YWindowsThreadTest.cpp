/*
 * Uses the window system from threads other than the one that pumps messages. Such calls may only
 * post, and the work is done when the test thread pumps. The threads are declared after the
 * objects they use, so they are stopped and joined before those objects go.
 */
#include <thread>

#include "Witness.h"
#include "gui/controls/YControlInvalidator.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

struct OtherThreads : GuiTest {
    OtherThreads() { registry.StartThreads(); }

    /// Only pumps, as a host does, so the registry's threads must do the rest.
    bool PumpUntil(const std::function<bool()>& done) {
        // With at least 1 ms a round this gives up after some 30 seconds, so a lost wake-up fails
        // the test and does not hang it.
        for (int round = 0; round < 30'000 && !done(); ++round) {
            YSleep(1);
            port.Settle();
        }
        return done();
    }
};

TEST_F(OtherThreads, EveryPostedEventGetsAWakeUpEvenWithNoWindowOpen) {
    YEventTarget target;
    YEvent<> event;
    std::atomic<int> handled = 0;
    event.Connect(&target, [&] { ++handled; });
    constexpr int kRounds = 20;
    std::jthread poster([&](std::stop_token stop) {
        for (int round = 1; round <= kRounds; ++round) {
            // The next event is posted only once this one has been handled, so no wake-up can
            // serve two events. The stop request lets the thread end if the test has already given
            // up.
            event.PostAndWake();
            while (handled < round && !stop.stop_requested()) std::this_thread::yield();
        }
    });
    EXPECT_TRUE(PumpUntil([&] { return handled == kRounds; }));
}

TEST_F(OtherThreads, GetControlsRepaintedWhileWindowsAndInvalidatorsComeAndGo) {
    WitnessWindow window;
    ShowWindow(window);
    window.painted.clear();
    YControlInvalidator invalidator(&window);
    std::jthread producer([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            invalidator.Invalidate({3, 4, 5, 6});
            // An invalidator without a window has to do nothing, even while windows come and go.
            YControlInvalidator().Invalidate({0, 0, 1, 1});
            YSleep(1);
        }
    });
    ASSERT_TRUE(PumpUntil([&] {
        // Opens and closes a window in each round, so the set of windows changes while the
        // producer is invalidating.
        WitnessWindow passing;
        return window.painted.size() >= 3;
    }));
    EXPECT_EQ(window.painted.back(), (YRect{3, 4, 5, 6}));
}

TEST_F(OtherThreads, ShowInvalidateAndEndAWindowThroughMessages) {
    WitnessWindow window;
    // The join would never return if Show waited for this thread, which is not pumping. The window
    // is therefore still hidden afterwards.
    std::jthread([&] { windowSystem.Show(window); }).join();
    EXPECT_FALSE(windowSystem.IsVisible(window));
    port.Settle();
    EXPECT_TRUE(windowSystem.IsVisible(window));

    Then([&] {
        window.painted.clear();
        std::jthread([&] { windowSystem.PostInvalidate(window); }).join();
    });
    Then([&] {
        EXPECT_EQ(window.painted.size(), 1u);
        std::jthread([&] {
            windowSystem.EndModal(window, YModalValue::Yes);
            // Arrives after the first result, which stays.
            windowSystem.EndModal(window, YModalValue::No);
        }).join();
    });
    EXPECT_EQ(window.ShowModal(), YModalValue::Yes);
}

}  // namespace
}  // namespace ondrima

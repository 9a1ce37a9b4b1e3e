/*
 * Checks the bars, the time estimate, the message handling and the cancelling of a progress
 * window. The fixture keeps the window in an optional, and the tests drive it through SetProgress,
 * AddProgress and SetText while they read the results from its child controls. Time moves through
 * Advance, so the expected durations are exact.
 */
#include "gui/controls/YProgressBar.h"
#include "gui/controls/YStatic.h"
#include "gui/dialogs/YProgressWindow.h"
#include "support/common/Throws.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

class ProgressWindow : public GuiTest {
protected:
    YProgressWindow& Show(const YProgressOptions& options) {
        // This destroys the window of an earlier call, so references to that one must no longer be
        // used.
        window.emplace(CreateTextContent(u"Working"), nullptr, options);
        window->Show();
        Settle();
        return *window;
    }
    YString Statistics() { return FindControl<YStatic>(*window, u"Statistics").GetContent()->GetText(); }
    /// Of the bars that show.
    std::vector<double> Fractions() {
        std::vector<double> fractions;
        // The order is that of the child controls, which puts the outermost level first.
        for (YControl* child : window->GetChildren())
            if (auto* bar = dynamic_cast<YProgressBar*>(child); bar && bar->IsShown())
                fractions.push_back(bar->GetFraction());
        return fractions;
    }

    std::optional<YProgressWindow> window;
};

TEST_F(ProgressWindow, ARunOfAnInnerLevelIsOneUnitOfTheOuterOne) {
    YProgressWindow& progress = Show({.maximum = 4, .initialValue = 1, .levelCount = 2});
    EXPECT_EQ(progress.GetCaption(), u"Please wait...");
    EXPECT_EQ(Fractions(), (std::vector{0.25, 0.0}));
    // The inner level is at 2 of 4, a half, and the outer one counts that half as part of its
    // current unit: (1 + 0.5) / 4 = 0.375.
    progress.SetProgress(2, 1);
    EXPECT_EQ(Fractions(), (std::vector{0.375, 0.5}));
    // Completing the outer unit starts the inner level again from zero.
    progress.AddProgress(1);
    EXPECT_EQ(Fractions(), (std::vector{0.5, 0.0}));
    // Values above the maximum are held at it, so 99 of 4 is a full bar.
    progress.SetProgress(99);
    EXPECT_EQ(Fractions(), (std::vector{1.0, 0.0}));
    EXPECT_YEXCEPTION(progress.SetProgress(1, 4), u"Index out of range.");

    const int heightOfTwo = progress.GetSize().height;
    // The number of levels is held between 1 and 4.
    progress.SetLevelCount(9);
    EXPECT_EQ(Fractions().size(), 4u);
    EXPECT_GT(progress.GetSize().height, heightOfTwo);
    progress.SetLevelCount(0);
    EXPECT_EQ(Fractions().size(), 1u);
    EXPECT_LT(progress.GetSize().height, heightOfTwo);
    EXPECT_FALSE(progress.windowFlags.IsResizable());
}

TEST_F(ProgressWindow, ForcesTheWaitCursorWhileItLives) {
    Show({});
    EXPECT_EQ(registry.GetOverrideCursor(), YStdCursor::Wait);
    window.reset();
    EXPECT_FALSE(registry.GetOverrideCursor());
}

TEST_F(ProgressWindow, EstimatesTheTimeFromTheFractionDone) {
    YProgressWindow& progress = Show({});
    Advance(30'000);
    EXPECT_EQ(Statistics(), u"Elapsed: 0 min, 30 sec\nEstimated: \nRemaining: ");
    // A quarter done in 30 seconds makes 120 seconds in all, of which 90 remain. At zero, as
    // before this call, there is nothing to extrapolate from.
    progress.SetProgress(25);
    EXPECT_EQ(Statistics(), u"Elapsed: 0 min, 30 sec\nEstimated: 2 min, 0 sec\nRemaining: 1 min, 30 sec");
    // Going back to zero also restarts the clock.
    progress.SetProgress(0);
    EXPECT_EQ(Statistics(), u"Elapsed: 0 min, 0 sec\nEstimated: \nRemaining: ");
}

TEST_F(ProgressWindow, HandlesMessagesAtMostTenTimesASecondButAlwaysForANewText) {
    YProgressWindow& progress = Show({});
    YEvent<> waiting;
    int handled = 0;
    waiting.Connect(&progress, [&] { ++handled; });
    // Tells whether the step handled the posted event. Clearing the queue keeps an event that was
    // left waiting from being counted in the next call.
    const auto pumps = [&](auto step) {
        handled = 0;
        waiting.Post();
        step();
        waiting.ClearQueue();
        return handled == 1;
    };
    EXPECT_TRUE(pumps([&] { progress.SetProgress(1); }));
    Advance(99);
    EXPECT_FALSE(pumps([&] { progress.SetProgress(2); }));
    EXPECT_TRUE(pumps([&] { progress.SetText(CreateTextContent(u"Still working")); }));
    Advance(1);
    // By now 100 milliseconds have passed since the first call. Setting 2 again changes nothing
    // and so handles nothing, but 3 does, which shows that the handling forced by the new text did
    // not restart the interval.
    EXPECT_FALSE(pumps([&] { progress.SetProgress(2); }));
    EXPECT_TRUE(pumps([&] { progress.SetProgress(3); }));
}

TEST_F(ProgressWindow, AConfirmedCancelMakesEveryLaterCallThrow) {
    YProgressWindow& progress = Show({.cancellable = true});
    // Escape must not ask anything: no step is queued yet that could answer.
    HitKey(YKey::Escape);
    for (const bool confirmed : {false, true}) {
        Then([&] { Click(FindControl(FrontWindow(), confirmed ? u"Button" : u"Button1")); });
        Click(FindControl(progress, u"cancel"));
        EXPECT_EQ(progress.IsCancelled(), confirmed);
    }
    progress.Refresh();  // Which is no part of the operation, and must not throw.
    EXPECT_YEXCEPTION(progress.AddProgress(1), u"Processing has been cancelled.");
    EXPECT_YEXCEPTION(progress.SetText({}), u"Processing has been cancelled.");
}

TEST_F(ProgressWindow, OneThatIsNotCancellableOffersNoWayToCancel) {
    YProgressWindow& progress = Show({});
    HitKey(YKey::Enter);  // A question would find no step to answer it.
    HitKey(YKey::Escape);
    EXPECT_FALSE(FindControl(progress, u"cancel").IsVisible());
    EXPECT_TRUE(progress.IsWindowVisible());
}

}  // namespace
}  // namespace ondrima

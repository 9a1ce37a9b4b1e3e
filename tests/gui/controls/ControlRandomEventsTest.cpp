/*
 * Feeds windows with random input while their handlers change the tree under way. FeedRandomEvents
 * calls Step, which clears out dead references, checks links, opens a window when none is visible
 * and deletes one when there are too many controls. Handlers of the Probes and windows call
 * Meddle, which picks a target and lets Change act on it; that may fire further handlers.
 * `controls` is the shared list: it owns nothing, and its references go null when a control ends.
 */
#include <random>

#include "ProbeControls.h"
#include "gui/controls/Layouts.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

/// Windows whose controls answer events by deleting, hiding, linking and opening one another. The sanitizers find
/// what is used after its end; the checks find links that lead nowhere before anything follows them.
class ControlChaos : public GuiTest, public YEventTarget {
protected:
    ~ControlChaos() override {
        // Deleting may run handlers, and a Meddle from one of them could grow `controls` under
        // this loop.
        calm = true;
        for (const auto& control : controls)
            if (control && control->IsWindow()) control->Delete();
    }

    void Step() {
        // Must come first, since CheckLinks follows the references without a test for null.
        std::erase_if(controls, [](const auto& control) { return !control; });
        CheckLinks();
        // The limit is tested between events, so handlers may exceed it for a while. The window of
        // the oldest control goes.
        if (controls.size() > kMostControls && IsWhole(*controls.front())) controls.front()->GetWindow().Delete();
        if (port.VisibleWindows().empty()) NewWindow().ShowAsWindow();
        if (Roll(8) == 0) Meddle(nullptr);
    }

    std::mt19937 random;
    int deletionsAmidEvents = 0;

private:
    static constexpr size_t kMostControls = 40;

    // `sides` divides, so it must not be 0; Pick tests for an empty list for this reason.
    int Roll(size_t sides) { return static_cast<int>(random() % sides); }
    // May also give null for a control that ended since the last Step.
    YControl* Pick() { return controls.empty() ? nullptr : controls[Roll(controls.size())].Get(); }

    YControl& NewWindow() {
        auto* window = new PlainWindow({Roll(200), Roll(200)}, {220, 160});
        window->windowFlags.endModalOnFocusLoss = Roll(3) == 0;
        window->windowFlags.moveByCaptionOnly = Roll(4) != 0;
        window->OnClose.Connect(this, [this, window] { Meddle(window); });
        // Entered before its children are made, since IsWhole looks for the window in this list.
        // Four pairs of child and grandchild follow.
        controls.emplace_back(window);
        for (int count = 0; count < 4; ++count) NewChild(NewChild(*window));
        return *window;
    }

    YControl& NewChild(YControl& parent) {
        const int reach = parent.IsWindow() ? 120 : 20;
        auto& child = parent.Add<Probe>(YPoint{Roll(reach), Roll(reach)}, YSize{40 + Roll(60), 40 + Roll(30)});
        child.reaction = [this, &child](YSystemEvent&) {
            if (Roll(25) == 0) Meddle(&child);
            return Roll(5) == 0;
        };
        child.OnClick.Connect(this, [this, &child] { Meddle(&child); });
        if (Roll(6) == 0) child.MakeDefaultButton();
        if (Roll(8) == 0)
            parent.SetClientControl(&child);
        else if (Roll(8) == 0)
            parent.AddLayout<YLayoutTop>().AddControl(child);
        controls.emplace_back(&child);
        return child;
    }

    /// False while its window is in its destructor, where it must not be deleted a second time.
    bool IsWhole(const YControl& control) {
        // Relies on NewWindow having entered the window, and on its reference being null by the
        // time the destructor runs handlers.
        return std::ranges::count(controls, &control.GetWindow(), &ControlRef<>::Get);
    }

    /// `source` is the control whose handler is running, if any.
    void Meddle(YControl* source) {
        YControl* target = source && Roll(2) == 0 ? source : Pick();
        // A change may fire handlers that meddle again; with this limit at most four changes nest.
        if (calm || depth > 3 || !target || !IsWhole(*target)) return;
        ++depth;
        Change(*target, source);
        --depth;
    }

    void Change(YControl& target, const YControl* source) {
        YControl* other = Pick();
        switch (Roll(16)) {
            case 0:
            // Counted before the deletion, as `target` is gone afterwards. The other branches
            // likewise leave with their call and do not touch `target` again.
            case 1: deletionsAmidEvents += target.IsAncestorOf(source); return target.Delete();
            case 2: return target.GetWindow().Delete();
            case 3: return void(target.DeleteChildren(Roll(2)));
            case 4: return target.IsWindow() ? target.HideWindow() : target.SetVisible(!target.IsVisible());
            case 5: return target.SetEnabled(!target.IsEnabled());
            case 6: return target.SetFocus();
            case 7: return target.SetLinkedControl(other);
            case 8: return other ? target.CollapseWith(*other) : target.ToggleCollapsed();
            case 9: return target.ToggleCollapsed();
            case 10: return target.Close();
            case 11: return NewWindow().Show(&target);
            case 12: return void(NewWindow().ShowModal(&target));
            case 13: return target.StartTimer(200);
            default: return NewChild(target).GetWindow().Refresh();
        }
    }

    void CheckLinks() {
        for (const auto& control : controls) {
            // Children are compared by address alone, so a stale link is reported without being
            // followed.
            for (YControl* child :
                 {control->GetHoveredChild(), control->GetCapturedChild(), control->GetClientControl()})
                ASSERT_TRUE(!child || std::ranges::count(control->GetChildren(), child) == 1);
            const YControl* focused = control->GetFocusedControl();
            ASSERT_TRUE(!focused || control->GetWindow().IsAncestorOf(focused));
        }
    }

    std::vector<ControlRef<>> controls;
    int depth = 0;
    bool calm = false;
};

TEST_F(ControlChaos, SurvivesRandomEventsWithControlsDeletedAmidThem) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        random.seed(seed);
        FeedRandomEvents(seed, 1500, [&] { Step(); });
    }
    // Makes sure that deletions did strike above controls whose handlers were running; otherwise
    // surviving would say little.
    EXPECT_GT(deletionsAmidEvents, 10);
}

}  // namespace
}  // namespace ondrima

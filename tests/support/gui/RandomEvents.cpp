// The user of OffScreenGui who has no plan.

#include <gtest/gtest.h>

#include <random>

#include "base/streams/YFile.h"
#include "support/gui/OffScreenGui.h"

namespace ondrima {
namespace {

// A single generator, seeded by the caller, makes every choice, so a seed repeats its run as long
// as the windows answer in the same way.
class RandomUser {
public:
    RandomUser(OffScreenGui& gui, std::uint32_t seed) : gui(gui), port(gui.port), random(seed) {}

    /// Only queues, but for the pauses, so that a loop which is waiting gets the input.
    void Act() {
        // Cases 0 to 11 take twelve of the sixteen values and the default takes the other four, so
        // a plain click comes up a quarter of the time.
        switch (Below(16)) {
            case 0: return port.PressButton(AnyButton());
            case 1: return port.ReleaseButton(AnyButton());
            case 2: return port.DoubleClick(AnyPoint());
            case 3: return Drag();
            // From -3 to 3, a turn of 0 included.
            case 4: return port.TurnWheel(Below(7) - 3);
            case 5:
            case 6: return port.HitKey(AnyKey());
            // The last of these characters is a high surrogate without its partner, so half a pair
            // also arrives as typed text.
            case 7: return port.Type(std::u16string(1, OneOf(std::u16string_view(u"aZ019.,-+ %/<\u00e9\xd83d"))));
            case 8: return ChangeModifier();
            case 9: return gui.Advance(Below(400));
            case 10: return Below(8) == 0 ? port.SwitchAway() : port.MovePointer(AnyPoint());
            case 11: return port.MovePointer(AnyPoint());
            default: return Click();
        }
    }

    void LetGo() {
        // Buttons are released only if the port reports them as down, the modifier keys in either
        // case.
        for (const YMouseButton button : kButtons)
            if (port.GetModifiers().Button(button)) port.ReleaseButton(button);
        for (const YKey key : kModifierKeys) port.ReleaseKey(key);
    }

private:
    static constexpr YMouseButton kButtons[] = {YMouseButton::Left, YMouseButton::Right, YMouseButton::Middle};
    static constexpr YKey kModifierKeys[] = {YKey::Ctrl, YKey::Alt, YKey::Shift};

    // Not a distribution of the standard library, whose results differ between the builds.
    int Below(int count) { return static_cast<int>(random() % std::max(count, 1)); }

    template <class Choices>
    std::ranges::range_value_t<Choices> OneOf(const Choices& choices) {
        // The choices must not be empty: Below(0) gives 0, which would then index past the end.
        // AnyPoint checks its windows for that reason.
        return choices[Below(std::ssize(choices))];
    }

    // Left wins half the draws outright and a third of the others, so 2 in 3 overall; the other
    // two buttons get 1 in 6 each.
    YMouseButton AnyButton() { return Below(2) == 0 ? YMouseButton::Left : OneOf(kButtons); }

    YKey AnyKey() {
        using enum YKey;
        static constexpr YKey keys[] = {Tab,  Enter, Escape, Space,    Left,      Up,     Right,  Down,
                                        Home, End,   PageUp, PageDown, Backspace, Delete, Insert, F2};
        return Below(4) == 0 ? KeyOf(u'A' + Below(26)) : OneOf(keys);
    }

    /// In or just around a window, mostly the one in front.
    YPoint AnyPoint() {
        // Asked anew for each point, since the action before may have opened or closed a window.
        const std::vector<WindowHandle> windows = port.VisibleWindows();
        if (windows.empty()) return {};
        const YRect area = port.GetBounds(Below(4) == 0 ? OneOf(windows) : windows.front()).Grown(4, 4);
        // An area 100 wide gives offsets from 0 to 99.
        return area.TopLeft() + YPoint{Below(area.Width()), Below(area.Height())};
    }

    void Click() {
        // Drawn in a statement of its own: the order in which arguments are evaluated is
        // unspecified, and a seed would mean different clicks in different builds. Drag does the
        // same with its start.
        const YPoint point = AnyPoint();
        port.Click(point, AnyButton());
    }

    void Drag() {
        const YPoint from = AnyPoint();
        port.Drag(from, AnyPoint());
    }

    void ChangeModifier() {
        const YKey key = OneOf(kModifierKeys);
        // Releases outnumber presses two to one, so modifiers are up more often than down.
        Below(3) == 0 ? port.PressKey(key) : port.ReleaseKey(key);
    }

    OffScreenGui& gui;
    OffScreenPort& port;
    std::mt19937 random;
};

void CancelInnermostLoop(OffScreenGui& gui) {
    const std::vector<YControl*> windows = gui.windowSystem.GetWindows();
    // Searches from the back of the list for a window whose loop runs and has no result yet. One
    // that was already told to end is skipped, so a further call reaches the next loop out.
    const auto running = std::find_if(windows.rbegin(), windows.rend(), [](const YControl* window) {
        return window->IsModalRunning() && !window->IsShownWithoutModalLoop() &&
               window->GetModalResult() == YModalValue::None;
    });
    if (running != windows.rend()) return (*running)->EndModal(YModalValue::Cancel);
    ADD_FAILURE() << "A loop waits, and no window can end it.";
    gui.port.PostQuit();
}

/// A file dialog deletes folders when it is told to. Only the native build has no drives but fake ones, none named C.
void KeepOffRealDrives(OffScreenGui& gui) {
    // Closes the first match and returns, without going on through a list that the closing may
    // have changed. It runs before each action, so another such window is caught at the next one.
    for (YControl* window : gui.windowSystem.GetWindows())
        if (window->IsWindowVisible() && TryFindControl(*window, u"DirectoryTree") && YFile::DirectoryExists(u"C:"))
            return window->Close();
}

}  // namespace

// Actions come from two places that share one count: the loop below, and whenWaiting if a modal
// loop inside Settle or Act runs out of input. With a count of 3, the loop may spend one on
// opening a dialog and the dialog's waiting the other two; the next wait then cancels the dialog,
// and Settle can return.
void OffScreenGui::FeedRandomEvents(std::uint32_t seed, int count, const std::function<void()>& between) {
    RandomUser user(*this, seed);
    const auto act = [&] {
        // Counted down before acting, because Act can come back here through whenWaiting.
        --count;
        if (between) between();
        KeepOffRealDrives(*this);
        user.Act();
    };
    port.whenWaiting = [&] { count > 0 ? act() : CancelInnermostLoop(*this); };
    while (count > 0) {
        act();
        Settle();
    }
    // The count is used up by now, so a loop that these releases start is cancelled at its first
    // wait.
    user.LetGo();
    Settle();
    // The handler refers to locals of this function and must not outlive it.
    port.whenWaiting = nullptr;
}

}  // namespace ondrima

#pragma once

#include <functional>
#include <memory>

#include "base/core/YException.h"
#include "gui/controls/YControl.h"
#include "gui/controls/YWindows.h"
#include "gui/skin/EmbeddedPackage.h"
#include "support/common/TestModule.h"
#include "support/gui/OffScreenPort.h"

namespace ondrima {

/// The first control of that id and class in the tree, parents before children, or null.
template <class Control = YControl>
Control* TryFindControl(YControl& root, const YString& id) {
    if (auto* match = root.GetId() == id ? dynamic_cast<Control*>(&root) : nullptr) return match;
    for (YControl* child : root.GetChildren())
        if (Control* found = TryFindControl<Control>(*child, id)) return found;
    return nullptr;
}

/// The same, but it throws if there is none.
template <class Control = YControl>
Control& FindControl(YControl& root, const YString& id) {
    Control* found = TryFindControl<Control>(root, id);
    if (!found) throw YException(YString(u"There is no such control: ") + id);
    return *found;
}

/// The visible window in front on the port, of those of the window system; throws if there is none.
YControl& FrontWindowOf(OffScreenPort& port, YWindowSystem& windowSystem);

/// While it lives, there is a module with temporary data folders, and a window registry on the off-screen port. No
/// thread runs: Settle does their work, so that nothing happens behind a test's back. Windows must go before it does.
///
/// What the user does here has happened, with all that follows from it, when the call returns. If that opens a modal
/// window, say beforehand what is to be done in it:
///
///     Then([&] { Click(FindControl(FrontWindow(), u"ok")); });
///     Click(saveButton);
class OffScreenGui {
public:
    using StyleMaker = std::function<std::unique_ptr<YStyle>()>;

    explicit OffScreenGui(std::unique_ptr<YStyle> defaultStyle);
    /// For a style that needs the module.
    explicit OffScreenGui(const StyleMaker& makeDefaultStyle);

    /// Handles all that waits, other threads' requests included.
    void Settle();
    /// Lets virtual time pass.
    void Advance(int milliseconds);
    /// A step for the next time that a modal loop waits for the user.
    void Then(std::function<void()> step) { port.Then(std::move(step)); }

    /// Shows it without blocking another, with the focus, painted.
    void ShowWindow(YControl& window);
    /// The visible one in front; throws if there is none.
    YControl& FrontWindow();

    // Points count from the control's corner; without one, the middle of what shows of it is meant.
    YPoint OnScreen(const YControl& control, std::optional<YPoint> point = {});
    void MoveTo(const YControl& control, std::optional<YPoint> point = {});
    /// Like a user, these wait out the moment after a window has closed, in which clicks are ignored.
    void Press(const YControl& control, std::optional<YPoint> point = {}, YMouseButton button = YMouseButton::Left);
    void Release(YMouseButton button = YMouseButton::Left);
    void Click(const YControl& control, std::optional<YPoint> point = {}, YMouseButton button = YMouseButton::Left);
    void RightClick(const YControl& control, std::optional<YPoint> point = {});
    void DoubleClick(const YControl& control, std::optional<YPoint> point = {});
    void Drag(const YControl& control, YPoint from, YPoint to);
    void TurnWheel(const YControl& control, int notches);
    void HitKey(YKey key, YModifiers held = {});
    void Type(std::u16string_view text);

    /// Random moves, clicks, keys and pauses in whatever windows are open, modal ones too, which it closes at the end.
    /// `between` is called before each, and may delete controls. The same seed gives the same events.
    void FeedRandomEvents(std::uint32_t seed, int count, const std::function<void()>& between = {});

    /// Sets the default style's size on both axes, as its settings window does.
    void SetStyleSize(double size);

    /// What the screen shows at that point of the control, once all is settled.
    YColor PixelAt(const YControl& control, YPoint point);
    /// Writes the window as "screenshots/<name>.png" beside the test program, and gives that path.
    YString Screenshot(YControl& window, const YString& name);

    TestModule module{{.embeddedPackage = EmbeddedPackage()}};
    OffScreenPort& port;
    YWindows& registry;
    YWindowSystem& windowSystem;

private:
    OffScreenGui(const StyleMaker& makeDefaultStyle, std::unique_ptr<OffScreenPort> ownPort);
    void WaitUntilClicksCount();
};

}  // namespace ondrima

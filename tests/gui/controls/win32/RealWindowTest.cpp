/*
 * Drives a window on the real screen with real Windows input: a plain Win32 loop pumps the
 * messages, mouse_event injects the button presses, and the results are read back as pixels and a
 * click count. The fixture connects window and button before a test shows them. One test puts the
 * window inside a host's window and follows the button's fill through press and release. The other
 * runs the window modally and has a timer click until the button ends the run.
 */
#include <gtest/gtest.h>

#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/YWindows.h"
#include "support/common/Printers.h"
#include "support/common/TestModule.h"
#include "support/gui/FixedMetricStyle.h"
// Last, because of its macros.
#include <windows.h>

namespace ondrima {
namespace {

/// A window with one button, on the real screen, with the registry's threads running.
struct RealWindow : testing::Test {
    RealWindow() {
        window.windowFlags.centerOnFirstShow = false;
        window.SetClientControl(&button);
        button.OnClick.Connect(&window, [this] { ++clicks; });
    }

    /// The loop is a host's, which knows nothing of our events.
    bool RunHostUntil(const std::function<bool()>& done) {
        // The condition is asked before each pass and once more at the end, so it must be
        // repeatable. Sleep(1) keeps the wait from using up a whole core, and 30 seconds bound it.
        for (const ULONGLONG end = GetTickCount64() + 30'000; !done() && GetTickCount64() < end; Sleep(1)) {
            for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        return done();
    }

    /// Just inside the button's outline.
    bool ButtonShows(YColor color) {
        const auto handle = reinterpret_cast<HWND>(registry.GetWindowSystem().GetNativeHandle(window));
        const HDC context = GetDC(handle);
        // Where the point is clipped away GetPixel returns CLR_INVALID, which equals no RGB value,
        // so that counts as "not shown yet".
        const COLORREF pixel =
            GetPixel(context, button.GetAbsolutePosition().x + 1, button.GetAbsolutePosition().y + 1);
        ReleaseDC(handle, context);
        return pixel == RGB(color.r, color.g, color.b);
    }

    void PressButton() {
        // The press carries no movement and lands wherever the pointer is, so the pointer has to
        // be placed first.
        button.SetCursorPosition(button.GetVisibleRect().Center());
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    }
    void ReleaseButton() { mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0); }

    // The order matters: the registry is created from the module, and the window is destroyed
    // before the module.
    TestModule module;
    YWindows& registry = YWindows::CreateGlobal(module, std::make_unique<FixedMetricStyle>());
    YWindow window{u"Real", {.caption = u"Real", .position = {40, 30}, .size = {200, 100}}};
    YButton& button = window.Add<YButton>(u"button", CreateTextContent(u"Click"));
    int clicks = 0;
};

TEST_F(RealWindow, InsideAHostsWindowItPaintsAndThePointerClicksItsButton) {
    // Topmost keeps other ordinary windows from catching the clicks, and WS_CLIPCHILDREN keeps the
    // host from painting over its children.
    const HWND host = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"Host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 120,
                                      90, 400, 300, nullptr, nullptr, nullptr, nullptr);
    window.AttachToHostWindow(WindowHandle{reinterpret_cast<std::uintptr_t>(host)});
    window.ShowAsWindow();
    EXPECT_TRUE(RunHostUntil([&] { return ButtonShows(FixedMetricStyle::kFill); }));

    PressButton();
    // Waiting for the pressed fill proves that the press has arrived, so the count of 0 below
    // shows that a press alone is no click.
    EXPECT_TRUE(RunHostUntil([&] { return ButtonShows(FixedMetricStyle::kPressedFill); }));
    EXPECT_EQ(clicks, 0);
    ReleaseButton();
    EXPECT_TRUE(RunHostUntil([&] { return clicks == 1 && ButtonShows(FixedMetricStyle::kFill); }));

    DestroyWindow(host);  // Hosts do this before they close the editor.
}

TEST_F(RealWindow, AClickEndsItsModalRun) {
    struct Clicker : YControl {
        using YControl::YControl;
        void RepaintNow() override { tick(); }
        std::function<void()> tick;
    } clicker(&window);
    clicker.tick = [this, ticks = 0]() mutable {
        // At 500 ms a tick, 60 clicks are tried in about 30 seconds. The 61st tick cancels, so a
        // button that never reacts fails the test instead of hanging it.
        if (++ticks > 60) return window.EndModal(YModalValue::Cancel);
        PressButton();
        ReleaseButton();
    };
    clicker.StartTimer(500);
    button.OnClick.Connect(&window, [&] { window.EndModal(YModalValue::Yes); });
    EXPECT_EQ(window.ShowModal(), YModalValue::Yes);
}

}  // namespace
}  // namespace ondrima

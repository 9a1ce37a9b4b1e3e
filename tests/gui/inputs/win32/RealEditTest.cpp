#include <gtest/gtest.h>

#include "gui/controls/YWindow.h"
#include "gui/controls/YWindows.h"
#include "gui/inputs/YEdit.h"
#include "support/common/Printers.h"
#include "support/common/TestModule.h"
#include "support/gui/FixedMetricStyle.h"
// Last, because of its macros.
#include <windows.h>

namespace ondrima {
namespace {

/// An edit in a window on the real screen, which takes the real keys and the system's clipboard.
struct RealEdit : testing::Test {
    RealEdit() {
        window.windowFlags.autoSaveState = false;
        window.SetClientControl(&edit);
    }

    bool RunUntil(const std::function<bool()>& done) {
        for (const ULONGLONG end = GetTickCount64() + 30'000; !done() && GetTickCount64() < end; Sleep(1)) {
            for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        return done();
    }

    static void Press(BYTE key, bool down) {
        keybd_event(key, MapVirtualKeyW(key, MAPVK_VK_TO_VSC), down ? 0 : KEYEVENTF_KEYUP, 0);
    }

    /// Holds Ctrl until the key has had its effect, as a user does: the modifiers are read as the key is handled.
    bool HitWithCtrlUntil(char letter, const std::function<bool()>& done) {
        Press(VK_LCONTROL, true);
        RunUntil([] { return GetAsyncKeyState(VK_CONTROL) < 0; });
        Press(letter, true);
        Press(letter, false);
        const bool happened = RunUntil(done);
        Press(VK_LCONTROL, false);
        return happened;
    }

    // Straight through the system, so that only the edit's side is ours.
    static void PutOnClipboard(std::u16string_view text) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
        auto* units = static_cast<char16_t*>(::GlobalLock(block));
        std::ranges::copy(text, units);
        units[text.size()] = 0;
        ::GlobalUnlock(block);
        SetClipboardData(CF_UNICODETEXT, block);
        CloseClipboard();
    }
    static std::u16string ClipboardText() {
        if (!OpenClipboard(nullptr)) return {};
        std::u16string text;
        if (const HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
            text = static_cast<const char16_t*>(::GlobalLock(block));
            ::GlobalUnlock(block);
        }
        CloseClipboard();
        return text;
    }

    TestModule module;
    YWindows& registry = YWindows::CreateGlobal(module, std::make_unique<FixedMetricStyle>());
    YWindow window{u"RealEdit", {.caption = u"Edit", .position = {40, 30}, .size = {300, 60}}};
    YEdit& edit = window.Add<YEdit>(u"edit", YString{}, false);
};

TEST_F(RealEdit, TextCrossesTheSystemClipboardBothWays) {
    PutOnClipboard(u"Gr\u00f6\u00dfe \u20ac\r\nzwei");
    window.ShowAsWindow();
    edit.SetFocus();
    ASSERT_TRUE(RunUntil([&] { return edit.IsFocused(); }));
    // Under Wine the first Ctrl that is sent from here is not seen as held.
    Press(VK_LCONTROL, true);
    RunUntil([end = GetTickCount64() + 200] { return GetTickCount64() > end; });
    Press(VK_LCONTROL, false);
    EXPECT_TRUE(HitWithCtrlUntil('V', [&] { return edit.GetText() == u"Gr\u00f6\u00dfe \u20ac  zwei"; }));

    edit.SetSelection(0, 7);
    EXPECT_TRUE(HitWithCtrlUntil('C', [&] { return ClipboardText() == u"Gr\u00f6\u00dfe \u20ac"; }));
}

}  // namespace
}  // namespace ondrima

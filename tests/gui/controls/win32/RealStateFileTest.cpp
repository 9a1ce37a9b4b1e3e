#include <gtest/gtest.h>

#include "base/core/StringFormatter.h"
#include "base/streams/SaveFile.h"
#include "base/streams/YFile.h"
#include "base/streams/YStream.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/YWindows.h"
#include "support/common/Printers.h"
#include "support/common/TestModule.h"
#include "support/gui/FixedMetricStyle.h"
// Last, because of its macros.
#include <windows.h>

namespace ondrima {
namespace {

/// A window on the real screen that may be anything from 100 x 80 up.
struct Resizable : YWindow {
    Resizable() : YWindow(u"Damaged", {.caption = u"Damaged", .size = {300, 200}}) {}
    YSize GetContentSize() override { return {100 - 2 * 4, 80 - 22 - 4}; }
    YGrowDirections GetGrowDirections() override { return {true, true}; }
};

struct RealStateFile : testing::Test {
    void WriteFile(std::string_view bytes) {
        SaveFileSafely(YFile::JoinPath(module.GetModuleDataPath(), u"Damaged.winstate"),
                       [&](YStream& file) { file.Write(bytes.data(), static_cast<int>(bytes.size())); });
    }

    /// The loop is a host's, which knows nothing of our events.
    static bool PumpUntil(const std::function<bool()>& done) {
        for (const ULONGLONG end = GetTickCount64() + 10'000; !done() && GetTickCount64() < end; Sleep(1)) {
            for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
        }
        return done();
    }

    TestModule module;
    YWindows& registry = YWindows::CreateGlobal(module, std::make_unique<FixedMetricStyle>());
};

// What Windows itself says of the window is the measure here, not what the window believes of itself.
TEST_F(RealStateFile, ADamagedFileGivesAUsableWindowOnScreen) {
    RECT screen;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    const int width = screen.right - screen.left;
    const int height = screen.bottom - screen.top;
    // Few, because Wine takes two seconds to hide a window.
    const std::string damaged[] = {
        std::string(64, '\0'),
        "<ControlState windowposx=\"40\" windowposy=\"30\" windowsizex=\"3",
        R"(<ControlState windowposx="40" windowposy="30" windowsizex="0" windowsizey="-2147483648"/>)",
        R"(<ControlState windowposx="2147483000" windowposy="30" windowsizex="2147483000" windowsizey="90"/>)",
        // Larger than the screen, and off it to the top left, yet near enough to be brought back.
        Format("<ControlState windowposx=\"{0}\" windowposy=\"{1}\" windowsizex=\"{2}\" windowsizey=\"{3}\"/>",
               screen.left - width / 2, screen.top - height / 2, width * 3 / 2, height * 3 / 2)
            .ToUTF8(),
        R"(<ControlState maximized="1"><7 collapsed="1"></ControlState>)",
    };
    for (const std::string& bytes : damaged) {
        WriteFile(bytes);
        Resizable window;
        window.ShowAsWindow();
        const auto handle = reinterpret_cast<HWND>(registry.GetWindowSystem().GetNativeHandle(window));
        const auto paints = [&] {
            const HDC context = GetDC(handle);
            const COLORREF pixel = GetPixel(context, 10, 40);
            ReleaseDC(handle, context);
            const YColor fill = FixedMetricStyle::kWindowFill;
            return pixel == RGB(fill.r, fill.g, fill.b);
        };
        EXPECT_TRUE(PumpUntil(paints)) << bytes;

        RECT shown;
        GetWindowRect(handle, &shown);
        MONITORINFO monitor{.cbSize = sizeof(MONITORINFO)};
        GetMonitorInfoW(MonitorFromWindow(handle, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT& work = monitor.rcWork;
        EXPECT_TRUE(IsWindowVisible(handle)) << bytes;
        EXPECT_TRUE(shown.left >= work.left && shown.top >= work.top && shown.right <= work.right &&
                    shown.bottom <= work.bottom)
            << bytes;
        EXPECT_TRUE(shown.right - shown.left >= 100 && shown.bottom - shown.top >= 80) << bytes;
        window.Close();
    }
}

}  // namespace
}  // namespace ondrima

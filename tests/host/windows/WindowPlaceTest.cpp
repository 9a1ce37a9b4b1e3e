// Where the windows that the editor of the real DLL opens come up on the screen, at each scale of its style, reached by
// the pointer and the keys alone. The scale is set as a user sets it, in the style's own window; the places clicked
// are found in the windows' pictures.

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/streams/SaveFile.h"
#include "base/streams/YFile.h"
#include "gui/graphics/ImageFiles.h"
#include "host/HostTest.h"
#include "host/windows/Desk.h"
#include "host/windows/EditorPicture.h"
#include "host/windows/EditorWindow.h"

namespace ondrima {
namespace {

using host::EditorWindow;

constexpr wchar_t kStyleTitle[] = L"Style configuration";

YRect GetScreenWorkArea() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return {area.left, area.top, area.right - 1, area.bottom - 1};
}

/// Given a folder in ONDRIMA_PICTURES, keeps there what the screen shows, for a reader to look at.
void KeepPicture(const std::string& name) {
    const char* folder = std::getenv("ONDRIMA_PICTURES");
    if (!folder) return;
    const YBitmap screen = host::TakeScreenshot(GetScreenWorkArea());
    SaveFileSafely(YString::FromUTF8(std::string(folder) + "/" + name + ".png"),
                   [&](YStream& file) { SavePNG(screen, file); });
}

/// As for a user who has not opened them before: each would open where it was left, or where another window of its
/// name was.
void ForgetWindowPlaces() {
    namespace fs = std::filesystem;
    for (const auto& file : fs::recursive_directory_iterator(YFile::GetSystemPath(SystemPath::UserData).View()))
        if (file.path().extension() == ".winstate") fs::remove(file.path());
}

/// As the system's own dialogs lie: within the work area where the window fits, and else from its top left corner,
/// where its caption can be reached.
bool LiesInReach(const YRect& window, const YRect& area) {
    const auto axis = [](int start, int end, int first, int last) {
        return end - start <= last - first ? start >= first && end <= last : start == first;
    };
    return axis(window.left, window.right, area.left, area.right) &&
           axis(window.top, window.bottom, area.top, area.bottom);
}

/// What the user's eye sees of `area` once it has stopped changing. The user's thread, while the host's handles the
/// messages.
YBitmap SteadyPicture(const YRect& area) {
    YBitmap last = host::TakeScreenshot(area);
    for (int waited = 0; waited < kPatience; waited += 200) {
        Pause(200);
        YBitmap next = host::TakeScreenshot(area);
        if (std::ranges::equal(next.Pixels(), last.Pixels())) return next;
        last = std::move(next);
    }
    return last;
}

/// Once it shows, and has held one place and size for a while.
YRect AwaitSteadyWindow(std::optional<std::wstring_view> title) {
    std::optional<YRect> last;
    WaitUntil([&] { return (last = FindPluginWindow(title)).has_value(); }, "No window came up.");
    for (int waited = 0; waited < kPatience; waited += 300) {
        Pause(300);
        const std::optional<YRect> now = FindPluginWindow(title);
        if (now == last) break;
        last = now;
    }
    if (!last) throw std::runtime_error("The window went.");
    return *last;
}

/// The rows of the style's window in which its two size trackers, X above Y, show their filled and empty parts. Only
/// what lies on the screen can be seen.
std::vector<YRect> FindSizeTrackers(const YRect& bounds) {
    const YRect window = bounds.Intersection(GetScreenWorkArea());
    struct Shade {
        int r, g, b, tolerance;
    };
    // The filled part is lighter or darker as the pointer or the focus rests on the tracker.
    constexpr Shade kFilled{246, 189, 88, 20}, kEmpty{227, 225, 222, 4};
    const YBitmap picture = SteadyPicture(window);
    const auto isTrack = [&](int x, int y) {
        const YColor pixel = picture.ColorAt(x, y);
        const auto is = [&](Shade shade) {
            return std::abs(pixel.r - shade.r) <= shade.tolerance && std::abs(pixel.g - shade.g) <= shade.tolerance &&
                   std::abs(pixel.b - shade.b) <= shade.tolerance;
        };
        return is(kFilled) || is(kEmpty);
    };
    // A tracker spans more than a third of the window; nothing else of the window has a run of its colours so long.
    const auto trackIn = [&](int y) -> std::optional<YRect> {
        for (int x = 0, start = 0; x < picture.GetWidth(); ++x) {
            if (!isTrack(x, y)) start = x + 1;
            if (x - start + 1 > picture.GetWidth() / 3) {
                while (x + 1 < picture.GetWidth() && isTrack(x + 1, y)) ++x;
                return YRect{start, y, x, y};
            }
        }
        return std::nullopt;
    };
    std::vector<YRect> trackers;
    bool inTracker = false;
    for (int y = CaptionHeight(picture); y < picture.GetHeight(); ++y) {
        const std::optional<YRect> track = trackIn(y);
        if (track && inTracker) trackers.back().bottom = y;
        if (track && !inTracker) trackers.push_back(*track);
        inTracker = track.has_value();
    }
    if (trackers.size() != 2) {
        KeepPicture("without two size trackers");
        throw std::runtime_error("The style's window does not show its two size trackers.");
    }
    for (YRect& tracker : trackers) tracker = tracker.Moved(window.TopLeft());
    return trackers;
}

struct Place {
    int scale;  ///< In percent.
    std::string window;
    YRect bounds;
};

std::ostream& operator<<(std::ostream& stream, const Place& place) {
    return stream << place.scale << " %, " << place.window << ": " << place.bounds.Width() << " x "
                  << place.bounds.Height() << " at " << place.bounds.left << ", " << place.bounds.top;
}

/// The scales in the order that a walk through them takes, from 100 %, the size 1 of a fresh installation's style.
using Walk = std::vector<int>;
const Walk kEveryScale{100, 130, 160, 200, 80}, kLargeSizes{160, 200};

/// A case is made at each scale of its walk, in a fresh installation, which it reaches as a user on the walk would: the
/// scale before its own is set first, without the checks that the case makes there, so that every change of the walk,
/// from the default scale and from the others, is tried.
class WindowPlace : public testing::TestWithParam<int> {
protected:
    explicit WindowPlace(const Walk& walk = kEveryScale) : walk(walk) {}

    void SetUp() override {
        const auto at = std::ranges::find(walk, scale);
        const int before = at == walk.begin() ? 100 : at[-1];
        if (before != 100) ChangeScale(100, before);
        ChangeScale(before, scale);
    }

    void ChangeScale(int from, int to) {
        const YPoint settings = FindCaptionButtons(editor).settings;
        AsTheUser([&] { SetScale(from, to, settings); });
        AwaitMessagesHandled();
    }

    /// Notes where the front window of that title lies, once it has settled.
    YRect Note(int scale, const std::string& name, std::optional<std::wstring_view> title) {
        const YRect bounds = AwaitSteadyWindow(title);
        const Place place{scale, name, bounds};
        std::cout << place << std::endl;
        KeepPicture(std::to_string(scale) + " " + name);
        const YRect screen = GetScreenWorkArea();
        EXPECT_TRUE(LiesInReach(bounds, screen))
            << place << ", on a work area of " << screen.Width() << " x " << screen.Height();
        return bounds;
    }

    /// Closes the front window, as its close button does, once it has come up.
    static void CloseFront(std::wstring_view title) {
        DismissPopups();
        WaitForWindowToClose(title);
    }

    /// From the title bar's settings menu, by the keys.
    void Choose(int scale, YPoint settingsButton, int item) {
        ClickAt(settingsButton);
        Note(scale, "settings menu", std::nullopt);
        MovePointer({0, 0});
        PressKey(YKey::Home);
        for (int step = 0; step < item; ++step) PressKey(YKey::Down);
        PressKey(YKey::Enter);
    }

    /// Types the percentage into the tracker's value entry, which Shift and a click open.
    void EnterPercent(int scale, const YRect& tracker, int percent) {
        const YRect window = *FindPluginWindow(kStyleTitle);
        MovePointer(tracker.Center());
        Pause(kPointerRest);
        SetKey(YKey::Shift, true);
        SetButton(true);
        SetButton(false);
        SetKey(YKey::Shift, false);
        WaitUntil([&] { return FindPluginWindow() != FindPluginWindow(kStyleTitle); }, "No value entry opened.");
        Note(scale, "value entry", std::nullopt);
        for (const char digit : std::to_string(percent)) PressKey(KeyOf(static_cast<char16_t>(digit)));
        PressKey(YKey::Enter);
        WaitUntil([&] { return FindPluginWindow() == FindPluginWindow(kStyleTitle); }, "The value entry stays.");
        WaitUntil([&] { return FindPluginWindow(kStyleTitle) != window; }, "The style's window kept its size.");
    }

    /// In the style's window, Y first, so that the trackers are found by their filled parts until the last.
    void SetScale(int from, int to, YPoint settingsButton) {
        Choose(from, settingsButton, 2);
        Note(from, "Style configuration", kStyleTitle);
        if (to != from) {
            EnterPercent(from, FindSizeTrackers(AwaitSteadyWindow(kStyleTitle))[1], to);
            EnterPercent(to, FindSizeTrackers(AwaitSteadyWindow(kStyleTitle))[0], to);
        }
        const YRect grown = Note(to, "Style configuration, grown to it", kStyleTitle);
        // The OK button fills the left half of the bottom row.
        const int rowMiddle = grown.bottom - 19 * to / 100;
        const YPoint ok{grown.left + grown.Width() / 4, rowMiddle};
        // A window taller than the screen shows its caption, whose close button keeps the change too.
        if (!GetScreenWorkArea().Contains(ok)) return CloseFront(kStyleTitle);
        ClickAt(ok);
        WaitForWindowToClose(kStyleTitle);
    }

    const Walk& walk;
    const int scale = GetParam();
    const Installation installation;
    const std::unique_ptr<HostedPlugin> plugin = installation.Create(Interface::Vst3);
    const EditorWindow editor{*plugin, {20, 20}};
};

std::string ScaleName(const testing::TestParamInfo<int>& test) {
    return std::to_string(test.param);
}

INSTANTIATE_TEST_SUITE_P(, WindowPlace, testing::ValuesIn(kEveryScale), ScaleName);

TEST_P(WindowPlace, EveryWindowOfTheEditorOpensWithinTheScreen) {
    // Each opens for the first time at this scale, and so in the middle of the screen if it fits.
    ForgetWindowPlaces();
    const YPoint settings = FindCaptionButtons(editor).settings;
    AsTheUser([&] {
        for (const auto& [item, title] : {std::pair{0, L"Settings"}, {1, L"MIDI settings"}, {2, kStyleTitle}}) {
            Choose(scale, settings, item);
            Note(scale, std::string(title, title + std::wcslen(title)), title);
            CloseFront(title);
        }
    });
    const YPoint analyzerSettings = FindGraphButtons(editor).at(5).Center();
    AsTheUser([&] {
        ClickAt(analyzerSettings);
        Note(scale, "Analyzer settings", L"Analyzer settings");
        CloseFront(L"Analyzer settings");
    });
}

// At these sizes the analyzer's settings and the MIDI settings are taller than this screen, and at 200 % Style too, so
// that their OK and Cancel lie below it: Return and Escape reach them still. Of the three only Style undoes on Cancel
// what was changed in it; the others change the settings as the user goes. Settings has no such buttons, and closes on
// Escape.
class WindowPlaceAtLargeSizes : public WindowPlace {
protected:
    WindowPlaceAtLargeSizes() : WindowPlace(kLargeSizes) {}
};
INSTANTIATE_TEST_SUITE_P(, WindowPlaceAtLargeSizes, testing::ValuesIn(kLargeSizes), ScaleName);

TEST_P(WindowPlaceAtLargeSizes, ReturnIsOkAndEscapeIsCancelOnThisScreen) {
    const YPoint settings = FindCaptionButtons(editor).settings;
    const YPoint analyzerSettings = FindGraphButtons(editor).at(5).Center();
    AsTheUser([&] {
        const std::vector<std::pair<std::function<void()>, const wchar_t*>> windows{
            {[&] { ClickAt(analyzerSettings); }, L"Analyzer settings"},
            {[&] { Choose(scale, settings, 1); }, L"MIDI settings"},
            {[&] { Choose(scale, settings, 2); }, kStyleTitle},
        };
        for (const YKey key : {YKey::Enter, YKey::Escape})
            for (const auto& [open, title] : windows) {
                SCOPED_TRACE(testing::Message() << scale << " %, key " << static_cast<int>(key));
                open();
                Note(scale, std::string(title, title + std::wcslen(title)), title);
                PressKey(key);
                WaitForWindowToClose(title);
            }
        Choose(scale, settings, 0);
        Note(scale, "Settings", L"Settings");
        PressKey(YKey::Escape);
        WaitForWindowToClose(L"Settings");

        // Style shows a change of its size at once, as its own height, and remembers it only after OK.
        for (const YKey key : {YKey::Escape, YKey::Enter}) {
            SCOPED_TRACE(testing::Message() << scale << " %, Style, key " << static_cast<int>(key));
            Choose(scale, settings, 2);
            const YRect unchanged = Note(scale, "Style configuration", kStyleTitle);
            EnterPercent(scale, FindSizeTrackers(unchanged)[1], scale - 20);
            const YRect changed = AwaitSteadyWindow(kStyleTitle);
            EXPECT_LT(changed.Height(), unchanged.Height());
            PressKey(key);
            WaitForWindowToClose(kStyleTitle);
            Choose(scale, settings, 2);
            const YRect reopened = Note(scale, "Style configuration, reopened", kStyleTitle);
            EXPECT_EQ(reopened.Height(), (key == YKey::Escape ? unchanged : changed).Height());
            CloseFront(kStyleTitle);
        }
    });
}

}  // namespace
}  // namespace ondrima

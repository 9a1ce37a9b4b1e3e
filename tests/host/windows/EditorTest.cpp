// The editor of the real DLL in a real window. The tests find their way by its picture, as a user does.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <span>
#include <string_view>
#include <thread>

#include "host/AudioLoop.h"
#include "host/HostTest.h"
#include "host/windows/Desk.h"
#include "host/windows/EditorPicture.h"
#include "host/windows/EditorWindow.h"
#include "support/common/Signals.h"

extern "C" __declspec(dllimport) void* GetModuleHandleW(const wchar_t* name);

namespace ondrima {
namespace {

using host::EditorWindow;
using host::PumpMessages;

/// How many pixels in a row are darker than `limit`.
int DarkRun(const YBitmap& picture, YPoint from, YPoint step, int limit) {
    int length = 0;
    for (; picture.GetBounds().Contains(from) && picture.ColorAt(from.x, from.y).g < limit; from += step) ++length;
    return length;
}

/// The first point of the screen, in reading order below the caption, at which `matches` holds.
YPoint Search(const EditorWindow& window, auto matches) {
    const YBitmap picture = PictureOf(window);
    for (int y = CaptionHeight(picture); y < picture.GetHeight(); ++y)
        for (int x = 4; x < picture.GetWidth() - 4; ++x)
            if (matches(picture, YPoint{x, y})) return window.GetBounds().TopLeft() + YPoint{x, y};
    throw std::runtime_error("The editor does not show it.");
}

/// From its left and its bottom axis.
YRect FindPlot(const EditorWindow& window) {
    constexpr int kAxisShade = 170;
    YSize size;
    const YPoint corner = Search(window, [&](const YBitmap& picture, YPoint point) {
        size.height = DarkRun(picture, point, {0, 1}, kAxisShade);
        size.width = size.height < 100 ? 0 : DarkRun(picture, point + YPoint{0, size.height - 1}, {1, 0}, kAxisShade);
        return size.width > 200;
    });
    return YRect::FromSize(corner, size);
}

/// Inside the leftmost dark disc.
YPoint FindFirstKnob(const EditorWindow& window) {
    int height = 0;
    const auto startsDisc = [&](const YBitmap& picture, YPoint point) {
        height = DarkRun(picture, point, {0, 1}, 110);
        return height > 32 && DarkRun(picture, point + YPoint{-12, height / 2}, {1, 0}, 110) > 24;
    };
    return Search(window, startsDisc) + YPoint{0, height / 2};
}

/// Each step is handled before the next is made, so that none merges with another.
void Drag(YPoint from, YPoint step, int steps) {
    MovePointer(from);
    AwaitInputHandled();
    SetButton(true);
    AwaitInputHandled();
    for (int done = 1; done <= steps; ++done) {
        MovePointer(from + YPoint{step.x * done, step.y * done});
        AwaitInputHandled();
    }
    SetButton(false);
    AwaitInputHandled();
}

double DecibelsAt(HostedPlugin& plugin, double hertz) {
    const Signal sine(2, Sine(30000, hertz / 44100, 0.1));
    return 20 * std::log10(RootMeanSquare(std::span(host::Play(plugin, sine)[0]).last(8820)) / RootMeanSquare(sine[0]));
}

class Editor : public HostTest {};
TEST_BOTH_INTERFACES(Editor);

TEST_P(Editor, ADrawnCurveIsHeardAndKept) {
    const auto neighbour = installation.Create(GetParam());
    {
        const EditorWindow other(*neighbour, {800, 100}), window(*plugin);
        const YRect plot = FindPlot(window);
        const int at1kHz = plot.left + static_cast<int>(plot.Width() * std::log10(1000 / 20.0) / 3);
        Drag({at1kHz - 48, plot.top + plot.Height() / 4}, {8, 0}, 12);
    }
    EXPECT_NEAR(DecibelsAt(*plugin, 1000), 12, 0.4);
    EXPECT_NEAR(DecibelsAt(*neighbour, 1000), 0, 0.01);

    // What the first editor left in its window state must not reach the second's curve, nor the other way round.
    for (HostedPlugin* instance : {neighbour.get(), plugin.get()}) PictureOf(EditorWindow(*instance));
    EXPECT_NEAR(DecibelsAt(*neighbour, 1000), 0, 0.01);
    ASSERT_TRUE(neighbour->LoadState(plugin->SaveState()));
    EXPECT_NEAR(DecibelsAt(*neighbour, 1000), 12, 0.4);
}

TEST_P(Editor, AKnobAndTheHostMoveEachOther) {
    const EditorWindow window(*plugin);
    const int range = plugin->FindParameter("Range");
    std::optional<double> sent;
    plugin->onAutomation = [&](int index, double value) {
        EXPECT_EQ(index, range);
        sent = value;
    };
    const YPoint knob = FindFirstKnob(window);
    const double before = plugin->Parameter(range);
    Drag(knob, {0, -10}, 1);
    ASSERT_TRUE(PumpMessages(kPatience, [&] { return sent.has_value(); }));
    EXPECT_GT(*sent, before);
    EXPECT_NEAR(*sent, plugin->Parameter(range), 1e-6);

    MovePointer({5, 5});
    AwaitInputHandled();
    const YRect dial = YRect::FromSize(knob, {1, 1}).Grown(16, 16);
    const auto pixels = [](const YBitmap& picture) {
        return std::vector(picture.Pixels().begin(), picture.Pixels().end());
    };
    const auto resting = pixels(SettledScreenshot(dial));
    plugin->SetParameter(range, 1);
    PlayOneBlock();
    EXPECT_TRUE(PumpMessages(kPatience, [&] { return pixels(host::TakeScreenshot(dial)) != resting; }));
}

TEST_P(Editor, GrowsWithItsWindow) {
    EditorWindow window(*plugin);
    const YRect before = window.GetBounds(), plotBefore = FindPlot(window);
    Drag(before.BottomRight() - YPoint{3, 3}, {60, 40}, 2);
    EXPECT_NEAR(window.GetBounds().right, before.right - 3 + 120, 1) << "The corner goes to the pointer.";
    EXPECT_EQ(FindPlot(window).Height() - plotBefore.Height(), window.GetBounds().Height() - before.Height());

    window.Resize({10, 10});
    EXPECT_GT(FindPlot(window).Width(), 200) << "It has a least size.";
}

// Hosts open and close the editor as often as the user likes, each time in a window of their own, which some destroy
// before they close the editor; and they load states while it is closed.
TEST_P(Editor, PaintsTheCurveOfTheStateAtEveryOpening) {
    const auto load = [](HostedPlugin& instance, const std::string& points) {
        const std::string state = R"(<settings parameterRange="24"><graph>)" + points + "</graph></settings>";
        ASSERT_TRUE(instance.LoadState(host::Bytes(state.begin(), state.end())));
    };
    // +18 dB at 1 kHz, or at 100 Hz, and 0 dB a decade around it.
    const std::string curves[] = {R"(<Point x="2.6" y="0"/><Point x="3" y="0.75"/><Point x="3.4" y="0"/>)",
                                  R"(<Point x="1.6" y="0"/><Point x="2" y="0.75"/><Point x="2.4" y="0"/>)"};

    std::optional<YRect> plot;
    const auto paintedPlot = [&](HostedPlugin& instance, bool destroyedFirst, std::span<const YColor> wanted = {}) {
        EditorWindow window(instance);
        MovePointer({5, 5});
        if (!plot) plot = FindPlot(window);
        const YBitmap picture = SettledScreenshot(*plot, wanted);
        if (destroyedFirst) window.DestroyBeforeClosing();
        return std::vector(picture.Pixels().begin(), picture.Pixels().end());
    };
    // What the first editor of an instance paints.
    std::vector<std::vector<YColor>> expected;
    for (const std::string& curve : curves) {
        const auto fresh = installation.Create(GetParam());
        load(*fresh, curve);
        expected.push_back(paintedPlot(*fresh, false));
    }
    ASSERT_FALSE(expected[0] == expected[1]);

    const host::AudioLoop audio(*plugin, host::MakeNoise(2, 10000), kRate);
    for (int opening = 0; opening < 8; ++opening) {
        // Each opening shows another curve than the one before, in the same place, with the host's window destroyed
        // before the close or after it.
        const int shown = opening % 2;
        load(*plugin, curves[shown]);
        PumpMessages(100);  // The host idles before it opens the editor again.
        EXPECT_TRUE(paintedPlot(*plugin, opening / 2 % 2 == 1, expected[shown]) == expected[shown])
            << "opening " << opening;
    }
}

using Clock = std::chrono::steady_clock;

/// Once the plug-in shows a window of its own, such as a menu, or none.
std::optional<YRect> AwaitPopup(bool shown) {
    std::optional<YRect> popup;
    PumpMessages(kPatience, [&] { return (popup = FindPluginWindow()).has_value() == shown; });
    return popup;
}

/// Closes the menu as a user does.
void Escape() {
    PressKey(YKey::Escape);
    EXPECT_FALSE(AwaitPopup(false)) << "Escape leaves the menu open.";
}

/// As a pen or a finger taps: the press comes with the pointer.
void Tap(YPoint title) {
    MovePointer(title);
    SetButton(true);
    SetButton(false);
}

/// Closes the open menu with Escape, and taps `title` with the user's other hand once the menu has been gone for
/// `after`, with the pointer elsewhere till then. The host's thread may still be busy closing the menu by then, while
/// the system takes the window away. Gives how much later than that the tap came.
Clock::duration EscapeAndTap(YPoint title, Clock::duration after, YPoint elsewhere) {
    std::atomic<bool> tapped = false;
    Clock::duration late{};
    std::thread user([&] {
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(kPatience);
        while (FindPluginWindow() && Clock::now() < end) std::this_thread::yield();
        const Clock::time_point due = Clock::now() + after;
        MovePointer(elsewhere);
        std::this_thread::sleep_until(due);
        Tap(title);
        late = Clock::now() - due;
        tapped = true;
    });
    PressKey(YKey::Escape);
    PumpMessages(kPatience, [&] { return tapped.load(); });
    user.join();
    return late;
}

// Clicks are ignored for a moment after a menu closes, so that the click which closed it reaches nothing beneath.
// The taps keep clear of that moment. Both interfaces show the same editor, and without a window manager Wine takes two
// seconds over each menu that goes, so one interface does.
TEST(TitleBar, ItsMenusOpenAtEveryTapAfterTheLastMenuHasClosed) {
    const Installation installation;
    const auto plugin = installation.Create(Interface::Vst3);
    const EditorWindow window(*plugin);
    const CaptionButtons titles = FindCaptionButtons(window);
    std::optional<YRect> menus[2];
    int opened[2] = {};
    Tap(titles.settings);
    for (int tap = 0; tap < 40; ++tap) {
        const int title = tap / 20;
        if (tap > 0)
            EscapeAndTap(title == 0 ? titles.settings : titles.channelMode, std::chrono::milliseconds(150),
                         window.GetBounds().Center());
        const std::optional<YRect> menu = AwaitPopup(true);
        if (!menu) continue;
        ++opened[title];
        if (!menus[title]) menus[title] = menu;
        EXPECT_EQ(menu, menus[title]) << "Tap " << tap % 20 << " on title " << title << " opened another menu.";
    }
    Escape();
    EXPECT_EQ(opened[0], 20) << "of the taps on Settings opened its menu.";
    EXPECT_EQ(opened[1], 20) << "of the taps on the channel mode opened its menu.";
    EXPECT_NE(menus[0], menus[1]) << "Both titles open the same menu.";
}

// A user who presses on the next title the moment the menu goes: the press comes too soon to be meant for what lies
// beneath.
TEST_P(Editor, APressRightAfterAMenuClosesReachesNothingBeneathIt) {
    constexpr auto kSoon = std::chrono::milliseconds(50);  // Well within the moment for which clicks are ignored.
    const EditorWindow window(*plugin);
    const CaptionButtons titles = FindCaptionButtons(window);
    // A machine busy elsewhere may hold the user's hand back.
    Clock::duration late = Clock::duration::max();
    for (int attempt = 0; attempt < 5 && late > kSoon; ++attempt) {
        Tap(titles.settings);
        ASSERT_TRUE(AwaitPopup(true)) << "The title opens no menu.";
        late = EscapeAndTap(titles.channelMode, {}, titles.channelMode);
        AwaitInputHandled();
        EXPECT_FALSE(late <= kSoon && FindPluginWindow()) << "The press opened the menu beneath.";
        DismissPopups();
        AwaitPopup(false);
    }
    ASSERT_LE(late, kSoon) << "The press never came soon enough after the menu had gone.";

    const Clock::time_point closed = Clock::now();
    PumpMessages(kPatience, [&] { return Clock::now() >= closed + std::chrono::milliseconds(150); });
    Tap(titles.channelMode);
    EXPECT_TRUE(AwaitPopup(true)) << "Later, the title opens its menu.";
    Escape();
}

// A window manager may leave a new window in the back, where keys typed at once would miss it.
TEST_P(Editor, TheValueEntryOfAKnobTakesTheKeysTypedRightAfterItOpens) {
    const EditorWindow window(*plugin);
    const int range = plugin->FindParameter("Range");
    MovePointer(FindFirstKnob(window));
    AwaitInputHandled();
    SetKey(YKey::Shift, true);
    SetButton(true);
    SetButton(false);
    SetKey(YKey::Shift, false);
    ASSERT_TRUE(AwaitPopup(true)) << "No value entry opened.";
    for (const char16_t digit : std::u16string_view(u"12")) PressKey(KeyOf(digit));
    PressKey(YKey::Enter);
    EXPECT_TRUE(PumpMessages(kPatience, [&] { return plugin->ParameterText(range) == "+12.00 dB"; }))
        << plugin->ParameterText(range);
}

TEST(EditorLife, OpensAndClosesTwoHundredTimesWithoutGrowthAndThenUnloads) {
    for (const Interface through : {Interface::Vst2, Interface::Vst3}) {
        {
            const Installation installation;
            const auto plugin = installation.Create(through);
            const host::AudioLoop audio(*plugin, host::MakeNoise(2, 10000), 44100);
            // Each count is taken after the host's window has gone, so that the warm-up has lived through all that
            // the later window does. When the first framed window of the process loses its activation on the way out,
            // Wine paints its frame as inactive and makes the system brush of that border, once for the process.
            const auto openAndClose = [&](int times) {
                {
                    EditorWindow window(*plugin);
                    for (int time = 0; time < times; ++time) {
                        window.Reopen();
                        PumpMessages(10);
                    }
                }
                AwaitMessagesHandled();
                return Resources::InUse();
            };
            const Resources cold = Resources::InUse(), warm = openAndClose(5), later = openAndClose(200);
            SCOPED_TRACE(testing::Message() << "from " << cold << " over " << warm << " to " << later);
            EXPECT_TRUE(warm.heapBytes > cold.heapBytes && warm.threads > cold.threads && warm.gdiObjects > 0);
            EXPECT_LT(later.heapBytes - warm.heapBytes, 32 * 1024);
            EXPECT_EQ(GdiObjectsBeyondTheSystemCache(warm, later), "");
            EXPECT_LE(later.kernelHandles, warm.kernelHandles);
            EXPECT_LE(later.threads, warm.threads);
        }
        EXPECT_EQ(GetModuleHandleW(L"Ondrima.dll"), nullptr);
    }
}

// A closed editor is a hidden window of its own until its instance ends. Another instance lives throughout, as in a
// project, so the window registry, which gives back all its windows as the last instance ends, stays meanwhile.
TEST(EditorLife, AnEndedInstanceTakesItsEditorsWindowsWithIt) {
    const Installation installation;
    const auto kept = installation.Create(Interface::Vst3);
    const auto showAndEnd = [&](Interface through) {
        auto plugin = installation.Create(through);
        { const EditorWindow window(*plugin); }
        AwaitMessagesHandled();
        const Resources closed = Resources::InUse();
        plugin.reset();
        AwaitMessagesHandled();
        return std::pair{closed, Resources::InUse()};
    };
    for (const Interface through : {Interface::Vst2, Interface::Vst3}) showAndEnd(through);
    const Resources warm = Resources::InUse();
    for (int time = 0; time < 4; ++time) {
        const Interface through = time % 2 ? Interface::Vst3 : Interface::Vst2;
        const auto [closed, ended] = showAndEnd(through);
        SCOPED_TRACE(testing::Message() << (through == Interface::Vst2 ? "VST 2.4" : "VST 3") << " from " << warm
                                        << " over " << closed << " to " << ended);
        EXPECT_GT(closed.windows, warm.windows) << "The closed editor's window was not counted.";
        EXPECT_LE(ended.windows, warm.windows);
        EXPECT_EQ(GdiObjectsBeyondTheSystemCache(warm, ended), "");
    }
}

}  // namespace
}  // namespace ondrima

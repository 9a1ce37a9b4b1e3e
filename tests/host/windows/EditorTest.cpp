// The editor of the real DLL in a real window. The tests find their way by its picture, as a user does.

#include <algorithm>
#include <functional>
#include <span>

#include "host/AudioLoop.h"
#include "host/HostTest.h"
#include "host/windows/Desk.h"
#include "host/windows/EditorWindow.h"
#include "support/common/Signals.h"

extern "C" __declspec(dllimport) void* GetModuleHandleW(const wchar_t* name);

namespace ondrima {
namespace {

using host::EditorWindow;
using host::PumpMessages;

constexpr int kPatience = 20'000;  // Milliseconds; only a failing test waits so long.

/// How many pixels in a row are darker than `limit`.
int DarkRun(const YBitmap& picture, YPoint from, YPoint step, int limit) {
    int length = 0;
    for (; picture.GetBounds().Contains(from) && picture.ColorAt(from.x, from.y).g < limit; from += step) ++length;
    return length;
}

/// What the screen shows of `area` once it shows `wanted`, or else once it has stayed the same, and not all of one
/// colour, for a second: a window manager that is late to put a host's new window up shows black there, or what lay
/// there before, for a while.
YBitmap SettledScreenshot(const YRect& area, std::span<const YColor> wanted = {}) {
    PumpMessages(300);
    YBitmap last = host::TakeScreenshot(area);
    for (int waited = 0, steady = 0; waited < kPatience; waited += 100) {
        if (!wanted.empty() && std::ranges::equal(last.Pixels(), wanted)) break;
        PumpMessages(100);
        YBitmap next = host::TakeScreenshot(area);
        const auto pixels = next.Pixels();
        steady = std::ranges::equal(pixels, last.Pixels()) ? steady + 1 : 0;
        const bool varied = std::ranges::adjacent_find(pixels, std::not_equal_to{}) != pixels.end();
        last = std::move(next);
        if (steady >= 10 && varied) break;
    }
    return last;
}

YBitmap PictureOf(const EditorWindow& window) {
    return SettledScreenshot(window.GetBounds());
}

/// The first point of the screen, in reading order below the caption, at which `matches` holds.
YPoint Search(const EditorWindow& window, auto matches) {
    const YBitmap picture = PictureOf(window);
    for (int y = 36; y < picture.GetHeight(); ++y)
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
    const auto startsDisc = [](const YBitmap& picture, YPoint point) {
        return DarkRun(picture, point, {0, 1}, 110) > 32 && DarkRun(picture, point + YPoint{-12, 18}, {1, 0}, 110) > 24;
    };
    return Search(window, startsDisc) + YPoint{0, 18};
}

void Drag(YPoint from, YPoint step, int steps) {
    MovePointer(from);
    PumpMessages(100);
    SetButton(true);
    PumpMessages(100);
    for (int done = 1; done <= steps; ++done) {
        MovePointer(from + YPoint{step.x * done, step.y * done});
        PumpMessages(20);
    }
    SetButton(false);
    PumpMessages(100);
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
    PumpMessages(300);
    const auto dial = [&] {
        const YBitmap picture = host::TakeScreenshot(YRect::FromSize(knob, {1, 1}).Grown(16, 16));
        return std::vector(picture.Pixels().begin(), picture.Pixels().end());
    };
    const auto resting = dial();
    plugin->SetParameter(range, 1);
    PlayOneBlock();
    EXPECT_TRUE(PumpMessages(kPatience, [&] { return dial() != resting; }));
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

// A pen's or a finger's tap brings the pointer and the press together, also right after the last menu closed.
TEST_P(Editor, ItsTitleBarMenusOpenAtThePressThatComesWithThePointer) {
    const EditorWindow window(*plugin);
    const YRect frame = window.GetBounds();
    for (const YPoint title : {YPoint{frame.right - 62, frame.top + 15}, YPoint{frame.right - 109, frame.top + 15}}) {
        for (int tap = 0; tap < 3; ++tap) {
            MovePointer(frame.Center());
            PumpMessages(100);
            MovePointer(title);
            SetButton(true);
            PumpMessages(150);
            EXPECT_TRUE(DismissPopups()) << "Tap " << tap << " at " << title.x - frame.left;
            SetButton(false);
            PumpMessages(100);
            DismissPopups();
        }
    }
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
                PumpMessages(300);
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

}  // namespace
}  // namespace ondrima

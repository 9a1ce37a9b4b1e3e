// The "MIDI settings" of the real DLL, reached and used by the pointer alone. The places clicked are those of the
// windows' layouts, counted from each window's corner, which the test finds by its title.

#include <exception>
#include <stdexcept>
#include <thread>

#include "host/HostTest.h"
#include "host/windows/Desk.h"
#include "host/windows/EditorWindow.h"

namespace ondrima {
namespace {

using host::EditorWindow;
using host::PumpMessages;

constexpr int kPatience = 20'000;  // Milliseconds; only a failing test waits so long.

void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void ClickAt(YPoint onScreen) {
    MovePointer(onScreen);
    Pause(100);
    SetButton(true);
    Pause(50);
    SetButton(false);
    Pause(300);
}

/// The corner of the plug-in's window of that title, once it shows.
YPoint WaitForWindow(std::wstring_view title) {
    for (int waited = 0; waited < kPatience; waited += 100, Pause(100))
        if (const std::optional<YRect> bounds = FindPluginWindow(title)) return bounds->TopLeft();
    throw std::runtime_error("No window came up.");
}

/// Its clicks count only once it has gone, and clicks are ignored for a moment after a window closes.
void WaitForWindowToClose(std::wstring_view title) {
    for (int waited = 0; waited < kPatience; waited += 100, Pause(100))
        if (!FindPluginWindow(title)) return Pause(300);
    throw std::runtime_error("A window stays open.");
}

/// A modal window of the plug-in runs its loop inside the host's, so the user acts on a thread of their own while
/// the host's thread goes on handling messages. Whatever the steps leave open is closed.
void AsTheUser(const std::function<void()>& steps) {
    std::exception_ptr failure;
    std::atomic<bool> done = false;
    std::jthread user([&] {
        try {
            steps();
        } catch (...) {
            failure = std::current_exception();
        }
        while (DismissPopups()) Pause(300);
        done = true;
    });
    PumpMessages(4 * kPatience, [&] { return done.load(); });
    user.join();
    if (failure) std::rethrow_exception(failure);
}

class MIDISettings : public HostTest {
protected:
    /// From the third channel.
    void MoveController(int controller, int value) {
        plugin->SendMidi({0xB2, static_cast<std::uint8_t>(controller), static_cast<std::uint8_t>(value)});
        PlayOneBlock();
    }

    int gain = plugin->FindParameter("Gain");
};
TEST_BOTH_INTERFACES(MIDISettings);

TEST_P(MIDISettings, AControllerLearnedByClicksMovesTheGain) {
    {
        const EditorWindow editor(*plugin);
        const YRect frame = editor.GetBounds();
        AsTheUser([&] {
            const YPoint settingsButton{frame.right - 63, frame.top + 15};
            ClickAt(settingsButton);
            ClickAt(settingsButton + YPoint{60, 62});  // The menu's second item.

            const YPoint window = WaitForWindow(L"MIDI settings");
            ClickAt(window + YPoint{634, 55});  // "Enable" of the controllers
            ClickAt(window + YPoint{100, 87});  // their first row
            ClickAt(window + YPoint{29, 87});   // and its check box
            ClickAt(window + YPoint{436, 87});  // "Parameter"

            const YPoint selector = WaitForWindow(L"Select parameter");
            ClickAt(selector + YPoint{250, 72});   // "Gain"
            ClickAt(selector + YPoint{115, 262});  // OK
            WaitForWindowToClose(L"Select parameter");

            const YPoint learn = window + YPoint{632, 117};
            ClickAt(learn);
            MoveController(7, 64);
            Pause(500);
            ClickAt(learn);
            MoveController(10, 64);
            Pause(500);
            ClickAt(window + YPoint{177, 698});  // OK
            WaitForWindowToClose(L"MIDI settings");
        });
    }

    for (const auto& [controller, value, text] :
         {std::tuple{7, 0, "-24.00 dB"}, {7, 127, "+24.00 dB"}, {10, 0, "+24.00 dB"}}) {
        MoveController(controller, value);
        EXPECT_EQ(plugin->ParameterText(gain), text) << controller << " at " << value;
    }
}

}  // namespace
}  // namespace ondrima

// The "MIDI settings" of the real DLL, reached and used by the pointer alone. The places clicked are those of the
// windows' layouts, counted from each window's corner, which the test finds by its title.

#include <windows.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include "host/HostTest.h"
#include "host/windows/Desk.h"
#include "host/windows/EditorWindow.h"

namespace ondrima {
namespace {

using host::EditorWindow;
using host::PumpMessages;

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
            const YPoint settingsButton{frame.right - 63, frame.top + 15}, midiItem = settingsButton + YPoint{60, 62};
            ClickAndWatch(settingsButton, Around(midiItem));  // The menu comes up over the editor.
            ClickAt(midiItem);

            const YPoint window = WaitForWindow(L"MIDI settings");
            ClickAt(window + YPoint{634, 55});  // "Enable" of the controllers
            ClickAt(window + YPoint{100, 87});  // their first row
            ClickAt(window + YPoint{29, 87});   // and its check box
            ClickAt(window + YPoint{436, 87});  // "Parameter"

            const YPoint selector = WaitForWindow(L"Select parameter");
            ClickAt(selector + YPoint{250, 72});   // "Gain"
            ClickAt(selector + YPoint{115, 262});  // OK
            WaitForWindowToClose(L"Select parameter");

            // The channel and controller that it learns show under it. A controller reaches the window only once
            // a block has carried it, and learning begins only as the button is released.
            const YPoint learn = window + YPoint{632, 117};
            const YRect source = YRect::FromSize(window + YPoint{190, 137}, {505, 20});
            const YBitmap unlearned = host::TakeScreenshot(source);
            ClickAt(learn);
            WaitUntil(
                [&] {
                    MoveController(7, 64);
                    return Changed(source, unlearned);
                },
                "The controller was not learned.");
            Pause(static_cast<int>(GetDoubleClickTime()));  // Else the second press would make a double click.
            // The pointer has rested on the button since, so its look changes only as the release ends learning.
            ClickAndWatch(learn, Around(learn));
            MoveController(10, 64);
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

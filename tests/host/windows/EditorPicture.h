#pragma once

// Where the editor of the real DLL shows its controls, read from what the screen shows, as a user finds them: by the
// order in which the editor lays them out, never by a distance in pixels. Screen coordinates; the host's thread.

#include <span>
#include <vector>

#include "host/windows/Desk.h"
#include "host/windows/EditorWindow.h"

namespace ondrima {

/// Runs the host's messages until it has handled all the input made so far, as a user's next step waits for the last.
void AwaitInputHandled();
/// Runs the host's messages until it has handled all that was sent or posted to its windows, timers aside.
void AwaitMessagesHandled();

/// What the screen shows of `area` once it shows `wanted`, or else once it has stayed the same, and not all of one
/// colour, for a second: a window manager that is late to put a host's new window up shows black there, or what lay
/// there before, for a while. Runs the host's messages meanwhile.
YBitmap SettledScreenshot(const YRect& area, std::span<const YColor> wanted = {});

/// What the editor shows, once settled as above.
YBitmap PictureOf(const host::EditorWindow& window);

/// How many rows of the editor's picture its caption takes, from the top.
int CaptionHeight(const YBitmap& picture);

/// The middles of the caption's buttons, which the editor lays out from the right: its help, the menus of settings
/// and of the channel mode, the panic button, the bypass, the arrows and the presets.
struct CaptionButtons {
    YPoint help, settings, channelMode, bypass, presets;
};
CaptionButtons FindCaptionButtons(const host::EditorWindow& window);

/// The ink of each item in the first box below the caption that spans most of the editor's width, from left to right:
/// there the Quality selector shows its value and its two arrows.
std::vector<YRect> FindWideBoxItems(const host::EditorWindow& window);

/// The ink of each item in the row of buttons that heads the graph below that box, from left to right: the words of
/// the analyzer's buttons, from "Reset" to "Settings" and on, then its icons.
std::vector<YRect> FindGraphButtons(const host::EditorWindow& window);

/// The middles of the buttons of the toolbar along the editor's bottom edge that open the morph and copy and paste the
/// settings. The row is shared out among its controls, the slots' selector taking four buttons' room: AGC, Set, the
/// selector, A/B, the morph, copy, paste.
struct ToolbarButtons {
    YPoint morph, copy, paste;
};
ToolbarButtons FindToolbarButtons(const host::EditorWindow& window);

}  // namespace ondrima

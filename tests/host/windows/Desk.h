#pragma once

// A user at the real desktop, and what the process holds of the system's resources.

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string_view>

#include "gui/graphics/raster/Geometry.h"
#include "gui/window/Input.h"

namespace ondrima {

/// These go through the system's input queue, as a real mouse does. Any thread.
void MovePointer(YPoint onScreen);
void SetButton(bool down, bool right = false);
void TurnWheel(int notches);
/// Presses and releases the key, with those of `held` that are keys around it, for the window that has the focus.
void PressKey(YKey key, YModifiers held = {});

/// Asks every window of the process but the host's own to close. False if there was none.
bool DismissPopups();
/// Where the front window of the plug-in's with that title lies on the screen, if one is shown.
std::optional<YRect> FindPluginWindow(std::wstring_view title);

struct Resources {
    static Resources InUse();

    /// Wine keeps a cache of device contexts, each with its last clip region, that grows with the windows that
    /// happen to paint at once. It is no leak of ours, and a leak in what a test repeats hundreds of times exceeds it.
    static constexpr int kSystemDeviceContextCache = 16;

    std::int64_t heapBytes;
    int gdiObjects;
    std::map<int, int> gdiKinds;  ///< By the system's number of each kind.
    int kernelHandles;
    int threads;
};

std::ostream& operator<<(std::ostream& stream, const Resources& resources);

}  // namespace ondrima

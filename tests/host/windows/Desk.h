#pragma once

// A user at the real desktop, and what the process holds of the system's resources.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "gui/graphics/YBitmap.h"
#include "gui/graphics/raster/Geometry.h"
#include "gui/window/Input.h"

namespace ondrima {

/// These go through the system's input queue, as a real mouse does. Any thread.
void MovePointer(YPoint onScreen);
void SetButton(bool down, bool right = false);
void TurnWheel(int notches);
/// Presses or releases a key alone, as one holds Shift across a click.
void SetKey(YKey key, bool down);
/// Presses and releases the key, with those of `held` that are keys around it, for the window that has the focus.
void PressKey(YKey key, YModifiers held = {});

constexpr int kPatience = 20'000;  ///< Milliseconds; only a failing test waits so long.
/// A press comes so long after the pointer arrives, as a user's would. So it is never made in the moment after a window
/// closes in which the plug-in ignores presses (100 ms), so that the one that closed a popup reaches nothing under it.
constexpr int kPointerRest = 150;

void Pause(int milliseconds);
/// Asks `done` every 10 ms; throws `failure` as a std::runtime_error once it has waited the patience out.
void WaitUntil(const std::function<bool()>& done, const char* failure);
/// Moves there, rests, presses and releases. The input queue keeps the order of the clicks, so one that only changes
/// the window that the next goes to needs no wait.
void ClickAt(YPoint onScreen);
/// As ClickAt, and then waits until the screen shows `watched` otherwise: a menu that the click opens is up over what
/// lay there only once it has painted, and so has handled the click.
void ClickAndWatch(YPoint onScreen, const YRect& watched);
/// A few pixels each way from the point.
YRect Around(YPoint onScreen);
/// Whether the screen shows `area` otherwise now. A window paints only once it has handled every input and posted
/// message that came before, so what made a change has then been handled too.
bool Changed(const YRect& area, const YBitmap& before);
/// The corner of the plug-in's window of that title, once it shows.
YPoint WaitForWindow(std::wstring_view title);
void WaitForWindowToClose(std::wstring_view title);
/// A modal window of the plug-in runs its loop inside the host's, so the user acts on a thread of their own while
/// the host's thread, the caller's, goes on handling messages. Whatever the steps leave open is closed.
void AsTheUser(const std::function<void()>& steps);

/// Asks every window of the process but the host's own to close. False if there was none.
bool DismissPopups();
/// Where the front window of the plug-in's with that title lies on the screen, if one is shown. Without a title, the
/// front one of all that it shows on their own, such as a menu.
std::optional<YRect> FindPluginWindow(std::optional<std::wstring_view> title = std::nullopt);

struct Resources {
    static Resources InUse();

    /// Wine keeps up to this many device contexts of windows in a cache, each with a drawing surface and a clip region
    /// of its own. While there are fewer, a window that asks for one when none is free, nor was its own, gets a new
    /// one, and all are kept for good: the count grows with the windows that ever painted, and is no leak of ours.
    static constexpr int kSystemDeviceContexts = 64;

    std::int64_t heapBytes;
    int gdiObjects;
    std::map<int, int> gdiKinds;  ///< By the system's number of each kind.
    int windows;                  ///< Of every thread of the process: the top-level and the message-only ones.
    int kernelHandles;
    int threads;
};

std::ostream& operator<<(std::ostream& stream, const Resources& resources);

/// The process's kernel handles by their value, each as its kind and its name or the number of its thread or process,
/// as "Event \BaseNamedObjects\x" or "Thread 0x2c".
std::map<std::uintptr_t, std::string> DescribeKernelHandles();
/// Those of `after` that `before` lacks, one a line; empty if none.
std::string KernelHandlesGained(const std::map<std::uintptr_t, std::string>& before,
                                const std::map<std::uintptr_t, std::string>& after);

/// What kinds of GDI objects grew from `before` to `after` beyond what the system's cache of device contexts explains;
/// empty if none did.
std::string GdiObjectsBeyondTheSystemCache(const Resources& before, const Resources& after);

}  // namespace ondrima

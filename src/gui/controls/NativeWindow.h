#pragma once

// Shared by the source files of YWindowSystem, and by nothing else.

#include <atomic>
#include <cstdint>
#include <map>

#include "gui/controls/YModalValue.h"
#include "gui/controls/YWindowSystem.h"
#include "gui/graphics/YDrawerToYBitmap.h"

namespace ondrima {

/// What the window system keeps of a window.
struct YWindowSystem::NativeWindow {
    NativeWindow(YControl& window, WindowHandle handle) : window(&window), handle(handle) {
        drawer.systemDrawsShapes = true;
    }

    /// Null once the window has been destroyed.
    YControl* window;
    /// It changes only when a host has destroyed the window. Other threads read it.
    std::atomic<WindowHandle> handle;
    /// The running ones, as periods by id.
    std::map<std::uintptr_t, int> timers;

    YBitmap picture;
    YDrawerToYBitmap drawer{picture};

    bool maximized = false;
    YRect rectBeforeMaximizing;

    /// Counts the modal runs that have ended, so that the end message of one cannot end the next.
    std::atomic<std::uint32_t> run = 0;
    bool runEnded = false;
};

/// What the message that ends a modal run carries.
struct EndOfRun {
    std::uint32_t run;
    YModalValue result;
};

template <class Call>
auto YWindowSystem::WithNative(const YControl& window, Call call) {
    const auto counted = loops.Enter();
    const auto native = Find(window);
    if (!native) return decltype(call(*native))();
    return call(*native);
}

}  // namespace ondrima

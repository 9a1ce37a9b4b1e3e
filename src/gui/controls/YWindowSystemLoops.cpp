// The loops that take messages from the port, and what ends them.

#include <bit>

#include "base/core/Guarded.h"
#include "base/core/YEventProcessor.h"
#include "gui/controls/NativeWindow.h"
#include "gui/controls/YControl.h"

namespace ondrima {
namespace {

using Pumped = WindowPort::Pumped;
using window_event::Posted;

// A window that paints or ticks without pause must not keep the caller of ProcessMessages from its work.
constexpr int kMostMessages = 1024;
constexpr int kMostRoutineMessagesInARow = 11;

}  // namespace

int YWindowSystem::ProcessMessages() {
    const auto dispatching = dispatches.Enter();
    int dispatched = 0;
    {
        const auto counted = loops.Enter();
        for (int routine = 0; dispatched < kMostMessages && routine < kMostRoutineMessagesInARow; ++dispatched) {
            const Pumped pumped = port->Pump(false);
            if (pumped == Pumped::Quit) port->PostQuit();
            if (pumped == Pumped::Quit || pumped == Pumped::Nothing) break;
            routine = pumped == Pumped::Routine ? routine + 1 : 0;
        }
    }
    GlobalEventProcessor().ExecutePendingEvents();
    return dispatched;
}

bool YWindowSystem::WaitForMessage() {
    if (port->Pump(true) == Pumped::Quit) return false;
    Guarded("YWindowSystem::WaitForMessage", [] { GlobalEventProcessor().ExecutePendingEvents(); });
    return true;
}

bool YWindowSystem::RunModal(YControl& window) {
    const auto dispatching = dispatches.Enter();
    const auto native = Find(window);
    if (!native) return true;
    while (native->window && !native->runEnded && window.GetModalResult() == YModalValue::None) {
        if (WaitForMessage()) continue;
        port->PostQuit();
        break;
    }
    ++native->run;
    native->runEnded = false;
    return native->window != nullptr;
}

void YWindowSystem::EndModal(YControl& window, YModalValue result) {
    const auto native = Find(window);
    if (!native) return;
    // Another thread leaves the storing to the message.
    if (platform::CurrentThreadId() == guiThread) {
        if (window.GetModalResult() != YModalValue::None) return;
        window.SetModalResult(result);
    }
    port->Post(native->handle, {Posted::Kind::EndModal, std::bit_cast<std::uintptr_t>(EndOfRun{native->run, result})});
}

void YWindowSystem::MessageLoop() {
    const auto counted = loops.Enter();
    while (WaitForMessage()) continue;
}

void YWindowSystem::SendForceExecuteEvents() {
    Guarded("YWindowSystem::SendForceExecuteEvents", [&] { port->Post(WindowHandle::None, {Posted::Kind::WakeUp}); });
}

}  // namespace ondrima

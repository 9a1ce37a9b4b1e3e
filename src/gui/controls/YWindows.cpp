#include "gui/controls/YWindows.h"

#include "base/core/Guarded.h"
#include "base/core/RepeatingThread.h"
#include "base/module/YWindowsModule.h"
#include "gui/controls/WindowState.h"
#include "gui/controls/YControl.h"
#include "gui/controls/YControlInvalidator.h"
#include "gui/controls/YStyle.h"

namespace ondrima {
namespace {

constexpr int kInvalidatorPeriod = 50;  // Milliseconds.
constexpr int kForceExecutePeriod = 10;

YWindowsModule* FindWindowsModule() {
    return dynamic_cast<YWindowsModule*>(YModule::Find());
}

}  // namespace

YWindows::YWindows(YWindowsModule& module, std::unique_ptr<YStyle> defaultStyle, std::unique_ptr<WindowPort> port)
    : module(module), windowSystem(port ? std::move(port) : CreateSystemWindowPort()), style(std::move(defaultStyle)) {
    style->LoadDefinition(*this);
    GlobalEventProcessor().SetWakeUp([this] { eventsWait = true; });
}

YWindows::~YWindows() {
    Guarded("YWindows::~YWindows", [] { GlobalEventProcessor().SetWakeUp(nullptr); });
}

YWindows& YWindows::CreateGlobal(YWindowsModule& module, std::unique_ptr<YStyle> style,
                                 std::unique_ptr<WindowPort> port) {
    if (!module.GetWindowRegistry()) {
        auto created = std::make_unique<YWindows>(module, std::move(style), std::move(port));
        created->StartThreads();
        module.SetWindowRegistry(std::move(created));
    }
    return *static_cast<YWindows*>(module.GetWindowRegistry());
}

YWindows* YWindows::Find() {
    const YWindowsModule* module = FindWindowsModule();
    return module ? static_cast<YWindows*>(module->GetWindowRegistry()) : nullptr;
}

YWindows& YWindows::Instance() {
    YWindows* registry = Find();
    if (!registry) throw YException("The window system has not been started.");
    return *registry;
}

void YWindows::RefreshStyleWindows(const YStyle* changed) {
    if (!changed) changed = style.get();
    for (const ControlRef<>& window : WeakCopy(windowSystem.GetWindows()))
        if (window && &window->GetStyle() == changed) window->OnStyleChanged();
}

void YWindows::SetOverrideCursor(std::optional<YStdCursor> cursor) {
    overrideCursor = cursor;
    if (YControl* window = windowSystem.GetForegroundControl()) window->UpdateCursorAtMouse();
}

void YWindows::StartThreads() {
    using enum YThread::Priority;
    invalidatorThread = std::make_unique<RepeatingThread>(Idle, kInvalidatorPeriod, YControlInvalidator::ProcessAll);
    invalidatorThread->Start();
    forceExecuteThread = std::make_unique<RepeatingThread>(Low, kForceExecutePeriod, [this] { WakeIfEventsWait(); });
    forceExecuteThread->Start();
}

void YWindows::DoThreadsWork() {
    YControlInvalidator::ProcessAll();
    WakeIfEventsWait();
}

void YWindows::WakeIfEventsWait() {
    // Cleared before the message goes, so that an event posted meanwhile gets a message of its own.
    if (eventsWait.exchange(false)) windowSystem.SendForceExecuteEvents();
}

bool InitializeYWindows(const std::function<std::unique_ptr<YStyle>()>& createDefaultStyle) {
    return Guarded("InitializeYWindows", false, [&] {
        YWindowsModule* module = FindWindowsModule();
        if (module && !module->GetWindowRegistry()) YWindows::CreateGlobal(*module, createDefaultStyle());
        return module != nullptr;
    });
}

OverrideCursorScope::OverrideCursorScope(std::optional<YStdCursor> cursor)
    : registry(YWindows::Instance()), saved(registry.GetOverrideCursor()) {
    Guarded("OverrideCursorScope", [&] { registry.SetOverrideCursor(cursor); });
}

OverrideCursorScope::~OverrideCursorScope() {
    Guarded("RestoreWindowSystemState", [&] { registry.SetOverrideCursor(saved); });
}

}  // namespace ondrima

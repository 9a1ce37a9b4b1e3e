#include "product/YTavrinkoAudioEffectPlugin.h"

#include <algorithm>
#include <optional>

#include "base/core/Guarded.h"
#include "editor/parameters/ControllerEditor.h"
#include "editor/parameters/YEditor.h"
#include "product/EditorFrame.h"
#include "product/MainMenu.h"
#include "product/ProductStyle.h"

namespace ondrima {

YTavrinkoAudioEffectPlugin::YTavrinkoAudioEffectPlugin() : EditorOwner(static_cast<YAudioPlugin&>(*this)) {
    followHostTransport = false;
    defaultEditorMode = EditorMode::Knobs;
}

YTavrinkoAudioEffectPlugin::~YTavrinkoAudioEffectPlugin() {
    DestroyEditor();
}

void YTavrinkoAudioEffectPlugin::Initialize(const YString& name, const YString& maker,
                                            YPluginInterfaceFunction effectInterface, EditorSize editorSize) {
    Guarded("YTavrinkoAudioEffectPlugin::Initialize", [&] {
        YAudioEffectPluginToAudioPluginAdapter::Initialize(name, maker, effectInterface, editorSize);
        slots.Initialize();
    });
}

void YTavrinkoAudioEffectPlugin::ShowMainMenu() {
    if (!mainMenu) mainMenu = std::make_unique<MainMenu>(*this);
    mainMenu->Show();
}

void YTavrinkoAudioEffectPlugin::OpenControllerEditor(int controllerIndex, bool learn) {
    controllerEditor = std::make_unique<ControllerEditor>(*this, controllerIndex, learn);
    Guarded("LFOEditor", [&] {
        // A state or a preset brings assignments of its own.
        if (YEditor* main = GetEditor()) main->OnRefresh.Connect(controllerEditor.get(), &ControllerEditor::Redraw);
        controllerEditor->ShowAsWindow();
    });
}

void YTavrinkoAudioEffectPlugin::UpdateChannelModeCaption() {
    if (frame) frame->UpdateChannelModeCaption();
}

void YTavrinkoAudioEffectPlugin::SetEditorOpen(bool open) {
    YAudioEffectPluginToAudioPluginAdapter::SetEditorOpen(open);
    if (!open) controllerEditor.reset();
}

bool YTavrinkoAudioEffectPlugin::Store(YXmlStore store) {
    return Guarded("Store", false, [&] {
        // A save holds the state lock, and keeps blocks out only while it copies the settings.
        std::optional<ReplacementLocker> loading;
        if (store.IsLoading()) loading.emplace(*this);
        const YLocker state(stateLock);
        StoreGainCompensation(store);
        slots.Store(store);
        return YAudioEffectPluginToAudioPluginAdapter::Store(store);
    });
}

void YTavrinkoAudioEffectPlugin::StoreGainCompensation(YXmlStore store) {
    std::uint8_t flag = agcEnabled;  // Only the low byte of a stored number counts.
    store.Attribute("AGC", flag);
    if (store.IsLoading()) agcEnabled = flag != 0;
}

void YTavrinkoAudioEffectPlugin::ProcessProgramChange(int sampleOffset, double position, int channel, int program) {
    YAudioEffectPluginToAudioPluginAdapter::ProcessProgramChange(sampleOffset, position, channel, program);
    if (IsEditorOpen()) slots.Request(std::max(program, 0) % PresetSlots::kCount);
}

void YTavrinkoAudioEffectPlugin::CarryOutRequests() {
    YAudioEffectPluginToAudioPluginAdapter::CarryOutRequests();
    slots.SwitchToRequested();
}

bool YTavrinkoAudioEffectPlugin::InitializeYWindows() {
    return StartWindowSystem();
}

void YTavrinkoAudioEffectPlugin::CreateEditorContents(YEditor& window) {
    frame = std::make_unique<EditorFrame>(*this, window);
}

void YTavrinkoAudioEffectPlugin::DestroyEditorContents() {
    frame.reset();
}

}  // namespace ondrima

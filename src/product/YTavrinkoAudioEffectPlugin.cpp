#include "product/YTavrinkoAudioEffectPlugin.h"

#include <algorithm>
#include <optional>
#include <utility>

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
    if (open) return;
    slots.ForgetWanted();  // A program change switches only while the user sees it.
    controllerEditor.reset();
}

bool YTavrinkoAudioEffectPlugin::Store(YXmlStore store) {
    return Guarded("Store", false, [&] {
        // A save holds the state lock, and keeps blocks out only while it copies the settings. A load begins, for the
        // requests, as it has its locks, before the slots are copied.
        const StateLoadLocker loading(*this, store);
        const YLocker state(stateLock);
        StoreGainCompensation(store);
        slots.Store(store);
        return StoreInstance(store);
    });
}

void YTavrinkoAudioEffectPlugin::StoreGainCompensation(YXmlStore store) {
    std::uint8_t flag = agcEnabled;  // Only the low byte of a stored number counts.
    store.Attribute("AGC", flag);
    if (store.IsLoading()) agcEnabled = flag != 0;
}

void YTavrinkoAudioEffectPlugin::ProcessProgramChange(int sampleOffset, double position, int channel, int program) {
    YAudioEffectPluginToAudioPluginAdapter::ProcessProgramChange(sampleOffset, position, channel, program);
    if (IsEditorOpen()) slots.NoteWanted(std::max(program, 0) % PresetSlots::kCount);
}

void YTavrinkoAudioEffectPlugin::CarryOutRequests() {
    // In the order of the last step and the last program change, since the steps add up into one: a program change and
    // then a trigger bring the preset into the new slot, a trigger and then a program change leave it in the old one.
    std::optional<PendingRequest> step = TakePresetStep();
    const std::optional<PendingRequest> slot = slots.TakeWanted();
    if (step && slot && step->number < slot->number) StepPresets(*std::exchange(step, std::nullopt));
    if (slot) slots.SwitchToWanted(*slot);
    if (step) StepPresets(*step);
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

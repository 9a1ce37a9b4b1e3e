#include "product/YTavrinkoAudioEffectPlugin.h"

#include <algorithm>

#include "base/core/Guarded.h"
#include "product/EditorFrame.h"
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

bool YTavrinkoAudioEffectPlugin::Store(YXmlStore store) {
    return Guarded("Store", false, [&] {
        const YLocker locker(pluginLock);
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
    if (HasEditor()) slots.SwitchTo(std::max(program, 0) % PresetSlots::kCount);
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

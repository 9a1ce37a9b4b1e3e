// The plug-in's life, and its links to the host and the editor.

#include "audio/plugin/YAudioPlugin.h"

#include "base/core/Guarded.h"

namespace ondrima {

YAudioPlugin::YAudioPlugin() {
    builtInPresets.LoadFromResources();
}

YAudioPlugin::~YAudioPlugin() = default;

YTransportInfo YAudioPlugin::GetTransportInfo() const {
    if (!transportPlaying) return {.tempo = tempo};
    return {tempo, blockPosition, barPosition, timeSignatureNumerator, timeSignatureDenominator};
}

void YAudioPlugin::GenerateMIDIEvent(int sampleOffset, const MIDIMessage& message) {
    if (hostAdapter) hostAdapter->GenerateMIDIEvent(sampleOffset, message);
}

void YAudioPlugin::SendAutomation(int index, double value) {
    // What the editor has set, for the reads that cannot wait; a change held meanwhile is newer.
    if (const YTryLocker processing(processingLock); processing && !heldChanges.Find(index)) KnowValue(index);
    if (hostAdapter) hostAdapter->SendAutomation(index, value);
}

void YAudioPlugin::SendAllAutomation() {
    // It follows a replacement, whose end made every value known. They are read as a read without the processing lock
    // reads them, since GetParameter would take the lock wherever it is free, and a block that began meanwhile would
    // wait for it.
    if (!hostAdapter) return;
    for (int index = 0; index < GetParameterCount(); ++index)
        hostAdapter->SendAutomation(index, heldChanges.Find(index).value_or(heldChanges.Known(index)));
}

bool YAudioPlugin::Store(YXmlStore store) {
    if (store.IsLoading()) ActualiseAfterLoading();
    return true;
}

void YAudioPlugin::ActualiseAfterLoading() {
    Guarded("YAudioEffectPluginToAudioPluginAdapter::ActualiseAfterLoading",
            [&] { WithEditor(std::mem_fn(&PluginEditor::Refresh)); });
}

void YAudioPlugin::SetEditor(PluginEditor* newEditor) {
    const YLocker locker(editorLock);
    editor = newEditor;
}

void YAudioPlugin::NeedUpdateEditor(AutomationAdapter& adapter) {
    Guarded("YAudioPlugin::NeedUpdateEditor", [&] {
        const YLocker locker(pendingUpdatesLock);
        if (std::ranges::find(pendingEditorUpdates, &adapter) == pendingEditorUpdates.end())
            pendingEditorUpdates.push_back(&adapter);
    });
}

bool YAudioPlugin::HasPendingEditorUpdates() const {
    const YLocker locker(pendingUpdatesLock);
    return !pendingEditorUpdates.empty();
}

void YAudioPlugin::UpdatePendingEditors() {
    // The list that takes the place of the full one is made first, so that the audio thread waits only for a swap.
    std::vector<AutomationAdapter*> waiting;
    waiting.reserve(adapters.size());
    {
        const YLocker locker(pendingUpdatesLock);
        waiting.swap(pendingEditorUpdates);
    }
    for (AutomationAdapter* adapter : waiting) adapter->UpdateEditor();
}

void YAudioPlugin::ForgetPendingEditorUpdates() {
    const YLocker locker(pendingUpdatesLock);
    pendingEditorUpdates.clear();
}

}  // namespace ondrima

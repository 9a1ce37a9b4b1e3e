#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "audio/plugin/ParameterState.h"
#include "audio/plugin/PluginCommands.h"
#include "audio/plugin/YPluginInfo.h"
#include "base/core/YEventTarget.h"
#include "base/core/YLock.h"
#include "base/text/YXmlStore.h"

namespace ondrima {

/// The controls that an effect's own part of the editor is to fill. Only the editor knows what they are.
struct EffectEditorAreas;

/// An effect as far as it has parameters and a state, behind its numbered commands. Everything runs on the caller's
/// thread, and exceptions reach the caller.
class YPlugin : public YEventTarget {
public:
    YPlugin() = default;
    YPlugin(const YPlugin&) = delete;
    YPlugin& operator=(const YPlugin&) = delete;

    /// After EffectCommand::Destroy the object is gone.
    virtual std::int64_t Command(EffectCommand command, YCommandArguments& arguments);

    YPluginInfo& GetInfo() { return info; }
    const YPluginInfo& GetInfo() const { return info; }

    /// Guards what the effect keeps beside its parameter records. It is the effect's own lock until the plug-in that
    /// loads it puts its processing lock in its place.
    YSynchronizer& GetSynchronizer() const { return *synchronizer; }
    void SetSynchronizer(YSynchronizer& lock) { synchronizer = &lock; }
    /// Keeps saves apart, which share the room of their copies. It is the effect's own lock until the plug-in that
    /// loads it, and holds its state lock round its own saves of the effect, puts that in its place.
    void SetStateLock(YSynchronizer& lock) { stateLock = &lock; }

    virtual YPlugin* SetHost(void* hostObject, YHostCallbackFunction callback);
    /// The host's answer, or -1 while there is no host. Any thread.
    std::int64_t CallHost(HostCommand command, int value = 0) const;

    /// Called once, when the effect has been connected.
    virtual void Initialize() {}

    // Changes of parameters.

    /// At once, on the thread that changed it. The index is -1 for a compound parameter.
    virtual void OnParameterChange(int /*index*/) {}
    /// The place to work out what follows from the parameters. Many changes may come to one call.
    virtual void OnParametersChanged() {}
    virtual void OnParametersLoaded() {}
    /// Makes every float's value its committed value, so that nothing ramps.
    virtual void CommitParameterValues();

    // The state. The results are what the commands answer, and no sign of failure.

    /// The command's save, in the three steps of every save, so that it is a snapshot: MakeRoomForCopies without the
    /// synchronizer, then CopyState with it held, which only copies plain values into that room, then WriteCopies
    /// without it, which writes the element from them. All three under the state lock, as every save.
    bool SaveState(YXmlItem& element);
    virtual bool LoadState(YXmlItem& element);
    virtual void MakeRoomForCopies();
    virtual void CopyState();
    virtual void WriteCopies(YXmlItem& element);
    /// For what the effect keeps beside its records. When loading, the synchronizer is held.
    virtual void StoreSettings(YXmlStore) {}
    /// The records from `first` up to the next group, under keys that groups of the same build share.
    virtual void SaveParameterGroup(int first, YXmlItem& element);
    virtual void LoadParameterGroup(int first, YXmlItem& element);

    // Random settings. An amount of 1 is fully random.

    virtual int GenerateRandomSettings(double amount);
    virtual void RandomizeSignalGeneratorsFromPresets();
    virtual void RandomizeGroupsFromPresets();

    // The effect's own part of the editor, on the user-interface thread.

    /// An effect knows no controls, so whoever puts the product together says how its part is made. The part lives from
    /// CreateEditor to DestroyEditor.
    std::function<std::unique_ptr<YObject>(EffectEditorAreas&)> createEditorPart;

    virtual void CreateEditor(EffectEditorAreas* areas);
    virtual void DestroyEditor(EffectEditorAreas*) { editorPart.reset(); }

    // Commands that mean what the effect likes.

    virtual void NotifyPlugin() {}
    virtual int QueryPlugin(std::int64_t) { return -1; }
    virtual std::int64_t ExtendedCommand(std::int64_t, std::int64_t) { return -1; }

protected:
    YPluginInfo info;

private:
    void HandleParameterChange(int index);
    void FinishLoading();
    std::span<YParameterInfo> ParameterGroup(int first) const;

    FunctionCallback host;
    YLock ownLock, ownStateLock;
    YSynchronizer* synchronizer = &ownLock;
    YSynchronizer* stateLock = &ownStateLock;
    std::unique_ptr<YObject> editorPart;
    std::vector<ParameterValueCopy> valueCopies;  ///< Of a save, by record
};

/// Passes one call of an interface function to its effect.
std::int64_t DispatchEffectCommand(YPlugin& effect, std::int32_t command, YCommandArguments* arguments);

/// The YPluginInterfaceFunction of an effect class. A null context makes a new effect, which lives until it is sent
/// EffectCommand::Destroy.
template <class Effect>
std::int64_t PluginInterface(void* context, std::int32_t command, YCommandArguments* arguments, std::int64_t = 0) {
    return DispatchEffectCommand(context ? *static_cast<YPlugin*>(context) : *new Effect, command, arguments);
}

}  // namespace ondrima

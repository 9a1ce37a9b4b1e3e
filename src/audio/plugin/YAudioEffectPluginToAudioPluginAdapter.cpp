// Loading the effect, and passing on to it what the host and the editor ask.

#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"

#include <cmath>

#include "audio/plugin/ParameterFactory.h"
#include "audio/plugin/PluginConfiguration.h"
#include "base/core/Guarded.h"

namespace ondrima {
namespace {

using EffectAdapter = YAudioEffectPluginToAudioPluginAdapter;

/// `sideChain` is the number that tells one of several side chains from the others.
void AddBusNames(std::vector<YString>& names, bool surround, const YString& bus, int sideChain = 0) {
    // Empty for a lone side chain. Otherwise the number stands before the channel in surround
    // names, as in "Sidechain 2 0", and after the side in stereo ones, as in "Sidechain L 2".
    const YString number = sideChain ? u' ' + YString::FromInteger(sideChain) : YString();
    if (surround) {
        for (int channel = 0; channel < kGroupStride; ++channel)
            names.push_back(bus + number + u' ' + YString::FromInteger(channel));
    } else {
        for (const char16_t side : {u'L', u'R'}) names.push_back(bus + u' ' + side + number);
    }
}

void AddDecibels(YParameterInfo::FloatValue& gain, double decibels) {
    // A ratio of 0 comes here as minus infinity, which the clamp turns into the minimum. A
    // negative ratio comes as NaN, which a clamp does not stop.
    if (!std::isnan(decibels)) gain.value = std::clamp(gain.value + decibels, gain.minimum, gain.maximum);
}

}  // namespace

EffectAdapter::YAudioEffectPluginToAudioPluginAdapter()
    : midiControllers(*this, [this](int step) { RequestPresetStep(step); }),
      presetTriggers{MakePresetTrigger(u"Preset trigger - previous", -1),
                     MakePresetTrigger(u"Preset trigger - next", 1)},
      presetManager(*this) {
    acceptsMIDIInput = true;
    context.version = kStateVersion;
    setupEvent.Connect(this, &EffectAdapter::InitProcessingGUI);
}

EffectAdapter::~YAudioEffectPluginToAudioPluginAdapter() {
    // The automation adapters point into the effect, and the effect may call back while it dies.
    Guarded("YAudioEffectPluginToAudioPluginAdapter::~YAudioEffectPluginToAudioPluginAdapter", [&] {
        ClearAutomationAdapters();
        // Cleared before the host goes, so that a call coming back meanwhile finds no effect and
        // is turned away by the null checks below.
        effect = nullptr;
        effectHost.reset();
    });
}

EffectAdapter::PresetTrigger EffectAdapter::MakePresetTrigger(const YString& name, int step) {
    PresetTrigger trigger{YParameterInfo::Float(name, {}, 0, 1, 0), step};
    // Otherwise random settings could step through the presets.
    trigger.parameter.randomizable = false;
    return trigger;
}

void EffectAdapter::Initialize(const YString& name, const YString& maker, YPluginInterfaceFunction effectInterface,
                               EditorSize editorSize) {
    Guarded("YAudioEffectPluginToAudioPluginAdapter::Initialize", [&] {
        // First, since what follows uses the effect. If it throws, the guard ends the whole set-up
        // here, and the effect stays null, without busses or parameters.
        LoadEffect(name, effectInterface);
        defaultEditorSize = editorSize;
        pluginName = name;
        makerName = maker;
        SetBusNames(effect->GetInfo().inputBusCount);
        AttachToHost();
        CreateParameters();

        presetManager.SetName(name);
        // Without a folder for the user's files, the plug-in still plays.
        Guarded("YAudioPlugin::LoadPresetsDocument",
                [&] { builtInPresets.LoadPresetsDocument(presetManager.GetPresetFilePath()); });
        context.editorMode = GetEditorMode(*this);
        // After CreateParameters, so that the settings find the parameters in place.
        LoadDefaultSettings(*this);
        UpdateMaxBufferSize();
    });
}

void EffectAdapter::LoadEffect(const YString& name, YPluginInterfaceFunction effectInterface) {
    if (YAudioEffectPluginHost::LoadPlugin(name, effectInterface, effectHost) !=
        YAudioEffectPluginHost::LoadResult::Loaded)
        throw YException(u"Error creating the plugin.");
    effect = effectHost->GetPluginObject();

    // One lock for both, so that nothing in the effect changes during a block.
    effect->SetSynchronizer(processingLock);
    effect->SetStateLock(stateLock);
    // The effect keeps a pointer to this member, so the context must outlive it: the destructor
    // lets the effect host go while the context still exists.
    effect->GetInfo().context = &context;
    followHostTransport = effect->GetInfo().wantsTransport;
}

// Appends to the lists without clearing them, so it must run only once. Bus 0 is the main input
// and side chains count from 1: two stereo busses give In L, In R, Sidechain L and Sidechain R,
// and a third brings in the numbers.
void EffectAdapter::SetBusNames(int inputBusCount) {
    const bool surround = GetSurroundSettings() != 0;
    channelsPerGroup = surround ? kGroupStride : 2;
    AddBusNames(inputChannelNames, surround, u"In");
    AddBusNames(outputChannelNames, surround, u"Out");
    for (int sideChain = 1; sideChain < inputBusCount; ++sideChain)
        AddBusNames(inputChannelNames, surround, u"Sidechain", inputBusCount > 2 ? sideChain : 0);
}

void EffectAdapter::AttachToHost() {
    effectHost->SetCallback(HostCommand::LargestBlockChanged, [this](int) { UpdateMaxBufferSize(); });
    if (YMIDIProcessor* const processor = effect->GetInfo().midiProcessor) AddChild(*processor);
}

void EffectAdapter::CreateParameters() {
    // Passes the address of the panel pointer, not its value, since the panel comes and goes while
    // the adapters stay.
    CreateAutomationAdapters(*this, *effect, &parameterPanel);
    midiControllers.CreateControllerLists();
    for (PresetTrigger& trigger : presetTriggers) CreateCustomAutomationAdapter(*this, trigger.parameter);
    // Last, because it sorts the adapters made above and gives out their indexes.
    NumberParameters();
}

void EffectAdapter::OnParametersChanged() {
    if (effect) effect->OnParametersChanged();
}

bool EffectAdapter::AdjustOutputGain(double ratio) {
    if (!effect) return false;
    const std::span parameters = effect->GetInfo().parameters;
    const auto gain = std::ranges::find(parameters, true, &YParameterInfo::isOutputGain);
    if (gain == parameters.end()) return false;

    if (gain->type == ParameterType::Float) {
        // After the host's changes that are held, which came before, and known to the reads that cannot wait.
        const YLocker processing(processingLock);
        TakeHeldChanges();
        // A ratio of 0.5 takes about 6.02 decibels off, and a ratio of 2 adds as much.
        AddDecibels(gain->real, 20 * std::log10(ratio));
        // This is the place in the effect's list, not the host's index: adapters are sorted and
        // each has a run of indexes, so the loop matches by effectIndex and then uses firstIndex.
        const int effectIndex = static_cast<int>(gain - parameters.begin());
        for (const AutomationAdapterPtr& adapter : GetAutomationAdapters())
            if (adapter->effectIndex == effectIndex) KnowValue(adapter->firstIndex);
    }
    // The processing lock has been let go by now. The editor lock comes before it in the lock
    // order, so taking it inside the block above would break that order.
    WithEditor(std::mem_fn(&PluginEditor::Refresh));
    return true;
}

void EffectAdapter::SetEditorOpen(bool open) {
    YAudioPlugin::SetEditorOpen(open);
    // The effect sees this through the context pointer that LoadEffect gave it.
    context.editorOpen = open;
}

void EffectAdapter::ProcessUpdate() {
    Guarded("YAudioEffectPluginToAudioPluginAdapter::ProcessUpdate", [&] {
        if (effect && HasEditor()) effect->ProcessUpdate();
    });
}

void EffectAdapter::ConnectEditors() {
    for (const AutomationAdapterPtr& adapter : GetAutomationAdapters()) adapter->ConnectEditor();
}

void EffectAdapter::SendEffectParameter(int effectIndex) {
    // A negative index is no place in the effect's list and must not be matched against the
    // adapters.
    if (effectIndex < 0) return;
    for (const AutomationAdapterPtr& adapter : GetAutomationAdapters())
        if (adapter->effectIndex == effectIndex) adapter->SendAllAutomation();
}

void EffectAdapter::ProcessNote(const YMIDINoteEvent& event) {
    // One guard covers both calls, so if the base class throws, the controllers miss the note.
    Guarded("YAudioEffectPluginToAudioPluginAdapter::ProcessNote", [&] {
        YAudioPlugin::ProcessNote(event);
        midiControllers.ProcessNote(event);
    });
}

void EffectAdapter::ProcessAftertouch(int sampleOffset, double position, int channel, int note, double value) {
    Guarded("YAudioEffectPluginToAudioPluginAdapter::ProcessAftertouch", [&] {
        YAudioPlugin::ProcessAftertouch(sampleOffset, position, channel, note, value);
        // The controllers get neither the key nor the time within the block, so to them this is a
        // change of the whole channel.
        midiControllers.ProcessAftertouch(channel, value);
    });
}

void EffectAdapter::ProcessPitchBend(int sampleOffset, double position, int channel, double value) {
    Guarded("YAudioEffectPluginToAudioPluginAdapter::ProcessPitchBend", [&] {
        YAudioPlugin::ProcessPitchBend(sampleOffset, position, channel, value);
        midiControllers.ProcessPitchBend(channel, value);
    });
}

bool EffectAdapter::ProcessMIDIController(int sampleOffset, double position, int channel, int controller,
                                          double value) {
    // Gives false only if one of the calls throws; the base class's own answer is dropped.
    return Guarded("YAudioEffectPluginToAudioPluginAdapter::ProcessMIDIController", false, [&] {
        YAudioPlugin::ProcessMIDIController(sampleOffset, position, channel, controller, value);
        midiControllers.ProcessMIDIController(channel, controller, value);
        return true;
    });
}

}  // namespace ondrima

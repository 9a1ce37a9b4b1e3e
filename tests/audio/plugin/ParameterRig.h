/*
 * Provides a minimal plug-in for tests, which numbers parameters, routes MIDI to the controllers
 * and records what it is told. Load makes adapters for an effect's parameters, and each adapter
 * added takes the next free indexes. A call by global index finds the adapter through byIndex and
 * passes it the index within that adapter. Messages enter through Play or ProcessMIDIEvent, and
 * the overrides hand their decoded values to the MIDI controllers.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "audio/dsp/YEnvelope.h"
#include "audio/plugin/AutomationOwner.h"
#include "audio/plugin/MIDIControllers.h"
#include "audio/plugin/ParameterFactory.h"
#include "audio/plugin/ParameterViews.h"
#include "audio/plugin/YADSR.h"
#include "audio/plugin/YCompoundParameterInfo.h"
#include "audio/plugin/YPlugin.h"
#include "support/common/Printers.h"

namespace ondrima {

/// An effect that counts what it is told.
struct CountingEffect : YPlugin {
    // The counters are atomic because tests may change parameters from several threads at once.
    void OnParameterChange(int index) override {
        ++changes;
        lastChanged = index;
    }
    void OnParametersChanged() override { ++updates; }

    std::atomic<int> changes = 0, lastChanged = 0, updates = 0;
};

/// The least plug-in that can own adapters and MIDI controllers, around an effect whose records the test supplies.
struct ParameterRig : AutomationOwner {
    /// Makes the adapters, which are numbered in the order of their making.
    void Load(std::vector<YParameterInfo> plain, std::vector<YCompoundParameterInfo*> compound = {}) {
        // The records are stored in the rig first, so that they live as long as the effect that is
        // given them.
        records = std::move(plain);
        effect.GetInfo().parameters = records;
        effect.GetInfo().compoundParameters = std::move(compound);
        CreateAutomationAdapters(*this, effect, &panel);
    }

    void AddAutomationAdapter(AutomationAdapterPtr adapter) override {
        // The count before the insertion is the adapter's first index: one with five values added
        // after three others takes 3 to 7. The raw pointer is repeated once for each value, and
        // must be read before the move leaves the adapter empty.
        adapter->firstIndex = GetValueCount();
        byIndex.insert(byIndex.end(), adapter->count, adapter.get());
        adapters.push_back(std::move(adapter));
    }
    int GetValueCount() const override { return static_cast<int>(byIndex.size()); }
    void SendAutomation(int index, double value) override { sent.emplace_back(index, value); }
    void NeedUpdateEditor(AutomationAdapter& adapter) override { needsUpdate = &adapter; }

    void SetParameter(int index, double value, bool quiet) override { At(index).SetParameter(In(index), value, quiet); }
    double GetParameter(int index) const override { return At(index).GetParameter(In(index)); }
    YString GetParameterID(int index) const override {
        // Empty parts add no dash, so a plain parameter's ID is just its name.
        const YString path = YString::JoinWithDash(At(index).prefix, At(index).GetParameterGroupName(In(index)));
        return YString::JoinWithDash(path, At(index).GetParameterName(In(index)));
    }
    // An index out of range throws here instead of reading past the end.
    AutomationAdapter& At(int index) const { return *byIndex.at(index); }
    // With a first index of 3, global index 5 is the adapter's value 2.
    int In(int index) const { return index - At(index).firstIndex; }

    bool ProcessMIDIController(int offset, double position, int channel, int controller, double value) override {
        YMIDIProcessor::ProcessMIDIController(offset, position, channel, controller, value);
        midi.ProcessMIDIController(channel, controller, value);
        return true;
    }
    // The key is dropped, so pressure on one key and on the whole channel act alike.
    void ProcessAftertouch(int, double, int channel, int, double value) override {
        midi.ProcessAftertouch(channel, value);
    }
    void ProcessPitchBend(int offset, double position, int channel, double value) override {
        YMIDIProcessor::ProcessPitchBend(offset, position, channel, value);
        midi.ProcessPitchBend(channel, value);
    }
    void ProcessNote(const YMIDINoteEvent& event) override { midi.ProcessNote(event); }
    void Play(std::uint8_t status, std::uint8_t first, std::uint8_t second = 0) {
        ProcessMIDIEvent(0, {status, first, second});
    }

    std::vector<YParameterInfo> records;
    CountingEffect effect;
    ParameterPanel* panel = nullptr;
    std::string presetSteps;  ///< '<' for each step back and '>' for each step on.
    // This receives the rig before the adapter lists below are constructed, so its controller
    // lists must be created by a later call, once the rig is complete.
    MIDIControllers midi{*this, [this](int step) { presetSteps += step < 0 ? '<' : '>'; }};
    AutomationAdapters adapters;
    std::vector<AutomationAdapter*> byIndex;
    std::vector<std::pair<int, double>> sent;
    std::atomic<AutomationAdapter*> needsUpdate = nullptr;
};

/// A float whose value is its position.
inline YParameterInfo UnitParameter(const YString& name) {
    return YParameterInfo::Float(name, {}, 0, 1, 0);
}

/// Lets events be posted to the user-interface thread, as a window system does.
struct ScopedWakeUp {
    ScopedWakeUp() {
        GlobalEventProcessor().SetWakeUp([] {});
    }
    // Removes the callback, so that it does not stay set for the next test.
    ~ScopedWakeUp() { GlobalEventProcessor().SetWakeUp(nullptr); }
};

}  // namespace ondrima

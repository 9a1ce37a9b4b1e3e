// Any document as the MIDI assignments: loading gives settings in their ranges and targets that exist, a save of them
// loads back to the same save, and MIDI then moves the targets to finite values only.

#include <cmath>
#include <vector>

#include "Fuzzing.h"
#include "audio/plugin/AssignmentCopy.h"
#include "audio/plugin/ParameterRig.h"

namespace ondrima {
namespace {

/// A plug-in with a few parameters whose names invite every way of finding them. It minds what MIDI gives them.
struct Owner final : ParameterRig {
    Owner() {
        Load({UnitParameter("Gain"), UnitParameter("Band 1 Width"), UnitParameter("Band 2 - Gain"),
              UnitParameter("Low - Band 2 - Gain"), UnitParameter("LFO - Shape - Shape")});
        midi.CreateControllerLists();
    }

    void SetParameter(int index, double value, bool quiet) override {
        Require(index >= 0 && index < GetValueCount() && std::isfinite(value));
        ParameterRig::SetParameter(index, value, quiet);
        moved.push_back(index);
    }

    std::vector<int> moved;  ///< The parameters set since the last restore.

    void Store(YXmlStore store) {
        midi.StoreSwitches(store);
        midi.StoreControllers(store);
    }
};

void RequireUnit(const YParameterInfo& record) {
    const double value = record.real.value;
    Require(std::isfinite(value) && value >= 0 && value <= 1);
}

void RequireSound(const Owner& owner, const MIDIAssignment& assignment) {
    RequireUnit(assignment.value);
    RequireUnit(assignment.maxValue);
    const int target = assignment.target.GetIndex();
    Require(target >= 0 && target < owner.GetValueCount());
}

std::vector<std::uint8_t> Saved(Owner& owner) {
    YXmlItem element("settings");
    owner.Store(YXmlStore::Saving(element));
    YMemoryStream stream;
    SaveXmlToStream(element, stream);
    const std::span<const std::uint8_t> bytes = stream.Bytes();
    return {bytes.begin(), bytes.end()};
}

constexpr std::uint8_t kPlayedChannels[] = {0, 4};

/// Every kind of message on two channels, with the pedal, so that each source and mode is met. Every note ends, but
/// the pedal may hold it.
void Play(Owner& owner) {
    for (const std::uint8_t channel : kPlayedChannels) {
        for (const std::uint8_t status : {0x90, 0xA0, 0xB0, 0xD0, 0xE0, 0x80}) {
            for (const std::uint8_t first : {0, 1, 7, 48, 60, 64, 127}) {
                for (const std::uint8_t second : {0, 1, 64, 127})
                    owner.ProcessMIDIEvent(0, {static_cast<std::uint8_t>(status | channel), first, second});
            }
        }
    }
}

/// Two owners for every input, which each brings back to the state of one that is never used: making one costs far
/// more than most inputs do. A load would not do, since it leaves what an assignment that is off had before.
struct Owners {
    void Restore(Owner& each) const {
        CopyAssignments(pristine.midi, each.midi);
        each.moved.clear();
    }

    /// What playing has left besides the settings, too.
    void RestorePlayed(Owner& each) const {
        // The pedal, the notes that it holds and the bend would meet the next input's notes. One pedal and one bend
        // serve every channel; letting the pedal go on a channel ends the notes that it holds there.
        for (const std::uint8_t channel : kPlayedChannels) each.Play(0xB0 | channel, 64, 0);
        each.Play(0xE0, 0, 64);
        for (const int index : each.moved) each.ParameterRig::SetParameter(index, values[index], true);
        each.midi.ResetHeldNotes();
        each.sent.clear();
        each.presetSteps.clear();
        Restore(each);
        for (int index = 0; index < each.GetValueCount(); ++index) Require(each.GetParameter(index) == values[index]);
    }

    Owner owner, reloaded;
    const Owner pristine;
    const std::vector<double> values = [this] {
        std::vector<double> all(pristine.GetValueCount());
        for (int index = 0; index < pristine.GetValueCount(); ++index) all[index] = pristine.GetParameter(index);
        return all;
    }();
};

void FuzzDocument(YXmlItem& document) {
    static Owners owners;
    Owner& owner = owners.owner;
    owner.Store(YXmlStore::Loading(document));
    for (const YController& controller : owner.midi.controllers) {
        RequireSound(owner, controller);
        RequireUnit(controller.range);
    }
    for (const YNoteController& controller : owner.midi.noteControllers) RequireSound(owner, controller);

    const std::vector<std::uint8_t> saved = Saved(owner);
    YXmlItem again = ParseAsFarAsPossible(saved.data(), saved.size());
    owners.reloaded.Store(YXmlStore::Loading(again));
    Require(Saved(owners.reloaded) == saved);

    Play(owner);
    owners.RestorePlayed(owner);
    owners.Restore(owners.reloaded);
}

}  // namespace
}  // namespace ondrima

ONDRIMA_DOCUMENT_FUZZER(FuzzDocument)

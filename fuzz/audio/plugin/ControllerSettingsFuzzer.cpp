// Any document as the MIDI assignments: loading gives settings in their ranges and targets that exist, a save of them
// loads back to the same save, and MIDI then moves the targets to finite values only.

#include <cmath>
#include <vector>

#include "Fuzzing.h"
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
    }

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

/// Every kind of message on two channels, with the pedal, so that each source and mode is met.
void Play(Owner& owner) {
    for (const std::uint8_t channel : {0, 4}) {
        for (const std::uint8_t status : {0x90, 0xA0, 0xB0, 0xD0, 0xE0, 0x80}) {
            for (const std::uint8_t first : {0, 1, 7, 48, 60, 64, 127}) {
                for (const std::uint8_t second : {0, 1, 64, 127})
                    owner.ProcessMIDIEvent(0, {static_cast<std::uint8_t>(status | channel), first, second});
            }
        }
    }
}

void FuzzDocument(YXmlItem& document) {
    Owner owner;
    owner.Store(YXmlStore::Loading(document));
    for (const YController& controller : owner.midi.controllers) {
        RequireSound(owner, controller);
        RequireUnit(controller.range);
    }
    for (const YNoteController& controller : owner.midi.noteControllers) RequireSound(owner, controller);

    const std::vector<std::uint8_t> saved = Saved(owner);
    YXmlItem again = ParseAsFarAsPossible(saved.data(), saved.size());
    Owner reloaded;
    reloaded.Store(YXmlStore::Loading(again));
    Require(Saved(reloaded) == saved);

    Play(owner);
}

}  // namespace
}  // namespace ondrima

ONDRIMA_DOCUMENT_FUZZER(FuzzDocument)

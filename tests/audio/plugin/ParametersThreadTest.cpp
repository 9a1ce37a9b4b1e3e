/*
 * Runs MIDI input, host automation and state saving on three threads, while the main thread acts
 * as the editor on the same rig. The outcome depends on timing, so the test asks only that the
 * values read stay finite and that all threads come to an end.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ParameterRig.h"
#include "audio/plugin/ParameterTexts.h"

namespace ondrima {
namespace {

TEST(Parameters, AreSharedByMIDIAutomationTheEditorAndState) {
    YADSR adsr;
    YEnvelope envelope;
    envelope.points = {{.x = 0}, {.x = 0.5}, {.x = 1}};
    YCompoundParameterInfo compound[2];
    compound[0].object = &adsr;
    compound[1].object = &envelope;
    YParameterInfo percent = UnitParameter("Phase");
    percent.textFunction = ParameterPercentText;
    ParameterRig rig;
    rig.Load({percent}, {&compound[0], &compound[1]});
    rig.midi.CreateControllerLists();
    rig.midi.controllersEnabled = rig.midi.noteControllersEnabled = true;
    const ScopedWakeUp windows;

    // Declared before the threads, which join when they are destroyed and read it until then. They
    // end only once it is set, so a check that returned early would wait forever.
    std::atomic<bool> done = false;
    const auto repeat = [&](auto step) {
        return std::jthread([&done, step] {
            while (!done) step();
        });
    };
    const auto audio = repeat([&] {
        for (const std::uint8_t status : {0x90, 0xB0, 0xE0, 0x80}) rig.Play(status, 1, 100);
    });
    const auto host = repeat([&] {
        for (int index = 0; index < rig.GetValueCount(); ++index) rig.SetParameter(index, 0.75, false);
    });
    const auto state = repeat([&] {
        // The element belongs to this thread alone; only the controllers are shared.
        YXmlItem element("settings");
        rig.midi.StoreControllers(YXmlStore::Saving(element));
        rig.midi.StoreControllers(YXmlStore::Loading(element));
        rig.midi.ResetHeldNotes();
    });

    for (int index = 0; index < 200; ++index) {
        // The listener lives for one round, so connecting and disconnecting also overlap with
        // notes being played.
        YEventTarget window;
        rig.midi.OnMIDINote.Connect(&window, [] {});
        rig.midi.controllers[index % 32].target.Set(index, rig.GetParameterID(index));
        ForwardDisplayText(rig.records[0])("25");
        for (int shown = 0; shown < 40; ++shown) {
            rig.At(shown).GetParameterValueName(rig.In(shown));
            EXPECT_TRUE(std::isfinite(rig.GetParameter(shown)));
        }
        rig.midi.OnMIDINote.ClearQueue();
    }
    done = true;
}

}  // namespace
}  // namespace ondrima

#include "../PresetWindowFixture.h"
#include "support/common/posix/FullDisk.h"

namespace ondrima {
namespace {

TEST_F(PresetWindowTest, AFailedWriteShowsTheChangeKeepsTheFileAndIsMadeUpForByTheNextSave) {
    manager.SetCurrentPresetIndex(3);
    Open(kPresets);
    owner.value = 7;
    const auto clickInVain = [&](YControl& button) {
        ThenExpectError(u"Numberpresets.xml");
        const FullDisk full;
        Click(button);
    };

    ThenAnswer(true);
    clickInVain(PresetButton(u"delete"));
    EXPECT_EQ(Shown(), "Metal: *Hat");
    ThenAnswer(true);
    clickInVain(FolderButton(u"delete"));
    EXPECT_EQ(Shown(), "Drums: *Kick");
    ThenEnter(u"Preset 2", u"Snare");
    clickInVain(PresetButton(u"add"));
    EXPECT_EQ(Shown(), "Drums: *Kick Snare");
    EXPECT_EQ(manager.GetCurrentPresetIndex(), 3);
    EXPECT_EQ(Stored(), kOutline);

    ThenEnter(u"Drums", u"Kit");
    Click(FolderButton(u"rename"));
    EXPECT_EQ(Stored(), "Air=1 Kit(Kick=3 Snare=7) Bass=2");
}

}  // namespace
}  // namespace ondrima

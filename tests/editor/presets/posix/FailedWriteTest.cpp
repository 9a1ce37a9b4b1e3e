/*
 * Checks what the preset window does when the disk is full: it reports the error and shows the
 * change, but the file stays as it was. FullDisk holds for as long as the object lives, so its
 * scope decides which writes fail. A later save that succeeds writes the whole document and with
 * it the changes that had failed.
 */
#include "../PresetWindowFixture.h"
#include "support/common/posix/FullDisk.h"
#include "support/gui/FileChoice.h"

namespace ondrima {
namespace {

TEST_F(PresetWindowTest, AFailedWriteShowsTheChangeKeepsTheFileAndIsMadeUpForByTheNextSave) {
    manager.SetCurrentPresetIndex(3);
    Open(kPresets);
    owner.value = 7;
    const auto clickInVain = [&](YControl& button) {
        // The error comes after the command's own dialog, so the step for that one is given before
        // this function is called. The disk is full only until the click returns.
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
    // Still the index from the start, for a preset that could not be saved does not become
    // current.
    EXPECT_EQ(manager.GetCurrentPresetIndex(), 3);
    EXPECT_EQ(Stored(), kOutline);

    ThenEnter(u"Drums", u"Kit");
    Click(FolderButton(u"rename"));
    // One successful rename also brings the deletion of Metal and the added Snare into the file.
    EXPECT_EQ(Stored(), "Air=1 Kit(Kick=3 Snare=7) Bass=2");
}

TEST_F(PresetWindowTest, AnImportThatCannotBeWrittenLeavesNoNodeOnTheFoldersThatItReplaced) {
    const TemporaryFolder drive;
    const YString file = drive.Write(u"new.ypresets", R"(<p><preset name="New"/><Directory Name="Keys"/></p>)");
    Open(kPresets);
    std::optional<FullDisk> full;
    Then([&] { ChooseFile(*this, file); });
    // The disk fills up only when the question is open; the chosen file has been picked by then.
    // This step leaves the question to the next one.
    Then([&] { full.emplace(); });
    ThenAnswer(true);
    ThenExpectError(u"Numberpresets.xml");
    Click(FolderButton(u"import"));
    full.reset();

    EXPECT_EQ(Stored(), kOutline);
    EXPECT_EQ(Shown(), "Default: *New");
    // Row 1 was Drums and must now be the imported Keys, so the tree has been rebuilt along with
    // the document.
    ClickFolder(1);
    EXPECT_EQ(Shown(), "Keys:");
}

}  // namespace
}  // namespace ondrima

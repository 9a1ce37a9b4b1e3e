/*
 * Drives the preset window by keys, clicks and answered dialogs, and compares three things: what
 * it shows, what the file holds and which preset the manager calls current. Shown and Stored are
 * deliberately checked apart, since the window and the file may differ. Commands that ask
 * something need their steps beforehand, one for each dialog. The presets' indices follow the
 * order that kPresets explains, not the order of the file.
 */
#include "PresetWindowFixture.h"
#include "audio/presets/OnlineExchange.h"
#include "support/common/ScriptedServer.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

TEST_F(PresetWindowTest, WithoutAFileOnlyAddingIsPossibleAndNothingIsWritten) {
    Open();
    EXPECT_EQ(Shown(), "Default:");
    for (const YString id : {u"rename", u"delete"}) EXPECT_FALSE(FolderButton(id).IsEnabled());
    for (const YString id : {u"load", u"replace", u"delete"}) EXPECT_FALSE(PresetButton(id).IsEnabled());
    // With no preset selected Enter has nothing to load, and neither that nor opening the window
    // may create a file.
    HitKey(YKey::Enter);
    EXPECT_FALSE(YFile::Exists(path));

    Open();
    ThenEnter(u"New folder ", u"Keys");
    Click(FolderButton(u"add"));
    EXPECT_EQ(Shown(), "Keys:");
    EXPECT_TRUE(FolderButton(u"rename").IsEnabled());
    EXPECT_EQ(Stored(), "Keys()");
    EXPECT_EQ(OpenPresetsFile(path, u"none").GetName(), u"Numberpresetspresets");
}

TEST_F(PresetWindowTest, OpeningCompressesTheFileAndListsWhatHasAName) {
    Open(R"(<presets><PRESET name="Air" v="1"/><preset name=""/><other name="x"/></presets>)");
    EXPECT_EQ(Shown(), "Default: *Air Unnamed preset");
    // The file was written uncompressed, so the opening itself has saved it in the compressed
    // form.
    EXPECT_TRUE(IsPresetCompressed(OpenPresetsFile(path, u"none").GetSubItem(0)));

    // Index 2 is Bass, for the preset without a name attribute counts as 0 although the list
    // leaves it out. The row in the list is therefore 1.
    manager.SetCurrentPresetIndex(2);
    Open(R"(<presets><preset v="1"/><preset name="Air"/><preset name="Bass"/></presets>)");
    EXPECT_EQ(Shown(), "Default: Air *Bass");
}

TEST_F(PresetWindowTest, TheCurrentPresetPrevailsOverTheSavedSelection) {
    manager.SetCurrentPresetIndex(4);
    Open(kPresets);
    EXPECT_EQ(Shown(), "Metal: Ride *Hat");
    HitKey(YKey::Escape);

    // The indices end at 4, so this one is just past the last.
    manager.SetCurrentPresetIndex(5);
    Open();
    EXPECT_EQ(Shown(), "Metal: Ride *Hat") << "There is no such preset, so the saved selection holds.";
    HitKey(YKey::Escape);

    manager.SetCurrentPresetIndex(1);
    Open();
    EXPECT_EQ(Shown(), "Default: Air *Bass");
}

TEST_F(PresetWindowTest, LoadsByEnterDoubleClickAndButton) {
    Open(kPresets);
    // Air is selected at first, so one step down reaches Bass with the value 2.
    HitKey(YKey::Down);
    HitKey(YKey::Enter);
    EXPECT_EQ(owner.value, 2);

    // The rows are Default, Drums and Metal, so this opens Metal, whose first preset is Ride.
    ClickFolder(2);
    DoubleClick(List(), RowPoint(0));
    EXPECT_EQ(owner.value, 4);

    Click(List(), RowPoint(1));
    Click(PresetButton(u"load"));
    EXPECT_EQ(owner.value, 5);
    EXPECT_EQ(manager.GetCurrentPresetIndex(), 4);
    EXPECT_TRUE(Window().IsWindowVisible());
}

TEST_F(PresetWindowTest, ADamagedPresetIsReportedAndDoesNotBecomeCurrent) {
    // No preset has the index -1, so a load that wrongly made the preset current would show.
    manager.SetCurrentPresetIndex(-1);
    Open(R"(<presets><preset name="Bad" compressed="1">XYZW</preset></presets>)");
    ThenExpectError(u"Invalid character");
    Click(PresetButton(u"load"));
    EXPECT_EQ(manager.GetCurrentPresetIndex(), -1);
}

TEST_F(PresetWindowTest, AddAndReplaceSaveMakeCurrentAndClose) {
    Open(kPresets);
    owner.value = 7;
    ClickFolder(1);
    // An empty name is not taken: the dialog comes back with its empty text, and the second step
    // gives a real name.
    ThenEnter(u"Preset 2", u"");
    ThenEnter(u"", u"Snare");
    Click(PresetButton(u"add"));
    EXPECT_EQ(Stored(), "Air=1 Drums(Kick=3 Metal(Ride=4 Hat=5) Snare=7) Bass=2");
    // Snare stands behind Metal in the file but counts before Metal's presets: Air 0, Bass 1, Kick
    // 2, Snare 3.
    EXPECT_EQ(manager.GetCurrentPresetIndex(), 3);
    EXPECT_FALSE(Window().IsWindowVisible());

    Open();
    owner.value = 8;
    Click(List(), RowPoint(0));
    ThenAnswer(true);
    Click(PresetButton(u"replace"));
    EXPECT_EQ(Stored(), "Air=1 Drums(Kick=8 Metal(Ride=4 Hat=5) Snare=7) Bass=2");
    EXPECT_EQ(manager.GetCurrentPresetIndex(), 2);
    EXPECT_FALSE(Window().IsWindowVisible());
}

TEST_F(PresetWindowTest, RefusedAndFailedCommandsLeaveNothingForTheNextSave) {
    manager.SetCurrentPresetIndex(2);
    Open(kPresets);
    // First the questions are answered with no, then the name dialogs are left by Escape. None of
    // these six commands may change the document that the window holds.
    for (YControl* button : {&PresetButton(u"replace"), &PresetButton(u"delete"), &FolderButton(u"delete")}) {
        ThenAnswer(false);
        Click(*button);
    }
    for (YControl* button : {&PresetButton(u"add"), &FolderButton(u"add"), &FolderButton(u"rename")}) {
        Then([&] { HitKey(YKey::Escape); });
        Click(*button);
    }
    owner.fails = true;
    ThenEnter(u"Preset 2", u"Half");
    ThenExpectError(u"The owner failed.");
    Click(PresetButton(u"add"));
    ThenAnswer(true);
    ThenExpectError(u"The owner failed.");
    Click(PresetButton(u"replace"));

    // The rename is the one command that succeeds. It saves the whole document, so anything left
    // over from the refused and failed ones would turn up in the file.
    ThenEnter(u"Drums", u"Kit");
    Click(FolderButton(u"rename"));
    EXPECT_EQ(Stored(), "Air=1 Kit(Kick=3 Metal(Ride=4 Hat=5)) Bass=2");
    EXPECT_EQ(Shown(), "Kit: *Kick");
}

TEST_F(PresetWindowTest, DeletingKeepsTheWindowAndTheCurrentIndex) {
    manager.SetCurrentPresetIndex(2);
    Open(kPresets);
    ThenAnswer(true);
    Click(PresetButton(u"delete"));
    // Kick was the only preset of Drums itself; those in Metal do not show in this list.
    EXPECT_EQ(Shown(), "Drums:");
    EXPECT_FALSE(PresetButton(u"load").IsEnabled());

    ThenAnswer(true);
    Click(FolderButton(u"delete"));
    EXPECT_EQ(Stored(), "Air=1 Bass=2");
    EXPECT_EQ(Shown(), "Default: *Air Bass");
    // Only the indices 0 and 1 are left, but deleting does not move the current index.
    EXPECT_EQ(manager.GetCurrentPresetIndex(), 2);
}

TEST_F(PresetWindowTest, TheTreeKeepsItsViewThroughAChangeAndSurvivesTheLossOfItsTopRow) {
    std::string file = R"(<presets><Directory Name="Shut"><Directory Name="In"/></Directory><Directory Name="Many">)";
    for (int index = 0; index < 60; ++index) file += "<Directory Name=\"F" + std::to_string(index) + "\"/>";
    Open(file + "</Directory></presets>");
    // With Shut closed, In has no row: Shut is 1, Many is 2, and F0 begins at 3. Row 20 is thus
    // F17 and row 22 is F19.
    Tree().ToggleNode(*Tree().GetNodeAt(1));
    Tree().SetFirstVisibleNode(Tree().GetNodeAt(20));
    ClickFolder(22);
    ThenEnter(u"F19", u"Renamed");
    Click(FolderButton(u"rename"));
    EXPECT_EQ(Tree().GetFirstVisibleNode()->GetText(), u"F17");
    EXPECT_FALSE(Tree().GetNodeAt(1)->IsOpen());

    // Row 2 is Many, which holds the top row of the view. Once it is gone, the view has to go back
    // to the root.
    Tree().SetSelectedItem(Tree().GetNodeAt(2), true);
    ThenAnswer(true);
    Click(FolderButton(u"delete"));
    EXPECT_EQ(Stored(), "Shut(In())");
    EXPECT_EQ(Tree().GetFirstVisibleNode(), Tree().GetRootNode());
}

TEST_F(PresetWindowTest, WhatAnotherInstanceSavesEvenUnderTheQuestionIsKept) {
    Open(kPresets);
    Click(List(), RowPoint(1));
    // Runs while the question about Bass is open and leaves it open for the next step. Air goes
    // and Theirs comes, so the index of Bass in the file has changed by the time of the answer.
    Then([&] {
        YXmlItem document = OpenPresetsFile(path, u"none");
        document.RemoveSubItemAt(0);
        document.AddSubItem(kPresetElement).SetAttribute(u"name", u"Theirs");
        SavePresetsFile(document, path);
    });
    ThenAnswer(true);
    Click(PresetButton(u"delete"));
    // Bass is gone and the other changes are kept, so the deletion was applied to the file as it
    // is now. Theirs was saved without a value and reads as 0.
    EXPECT_EQ(Stored(), "Drums(Kick=3 Metal(Ride=4 Hat=5)) Theirs=0");
    EXPECT_EQ(Shown(), "Default: *Theirs");

    // This time the selected preset itself has vanished from the file. The command must fail
    // rather than delete what now stands in its place.
    WriteFile(path, R"(<presets><preset name="Other" v="9"/></presets>)");
    ThenAnswer(true);
    ThenExpectError(u"changed or deleted");
    Click(PresetButton(u"delete"));
    EXPECT_EQ(Stored(), "Other=9");
    EXPECT_EQ(Shown(), "Default: *Other");
}

TEST_F(PresetWindowTest, AFolderWithoutANameKeepsTheLastWindow) {
    Open(kPresets);
    const ControlRef last(&Window());
    // The file is written before the window is opened, so the failure comes from reading the
    // folder, and the window from before must still be there.
    EXPECT_YEXCEPTION(Open("<presets><Directory/></presets>"), u"Could not find required attribute (Name).");
    EXPECT_EQ(manager.GetWindow(), last.Get());

    Open(kPresets);
    EXPECT_FALSE(last);
}

TEST_F(PresetWindowTest, GoesWithTheControlThatOpenedItEvenUnderADialog) {
    for (const YString id : {u"add", u"replace", u"delete"}) {
        Open(kPresets);
        // The panel dies while the dialog is open. The command has to stop there, without saving
        // and without touching its window again.
        Then([&] { panel.reset(); });
        Click(PresetButton(id));
        EXPECT_EQ(manager.GetWindow(), nullptr);
        EXPECT_EQ(Stored(), kOutline);

        // The next round opens the window over the panel, so it needs a new one.
        panel = std::make_unique<YWindow>(u"Panel");
        ShowWindow(*panel);
    }
}

// Even one that failed is the last exchange, which the next save must not undo.
TEST_F(PresetWindowTest, ShowsWhatADueExchangeBringsAndKeepsItsMarksWhateverItsOutcome) {
    std::string reply;
    // The server's reply is in hex, two digits for a character: '<' is 0x3C, so 3 and 12 pick
    // "3C".
    for (const char letter : std::string_view(R"(<p><preset name="Shared" v="6" ExchangeIndex="0"/></p>)"))
        reply += {"0123456789ABCDEF"[letter >> 4], "0123456789ABCDEF"[letter & 15]};
    struct Case {
        std::vector<ScriptedServer::Reply> script;
        std::string shown, stored;
        std::size_t requests;
    };
    // In the first case the reply is taken and a second request follows. In the second the reply
    // is no hex, so the exchange ends after one request and the window shows just its own preset.
    for (const auto& [script, shown, stored, requests] :
         {Case{{ScriptedServer::Ok(reply), ScriptedServer::Ok("OK\n")},
               "Default: *Air Shared",
               "Air=1 Shared=6 Keys()",
               2},
          {{ScriptedServer::Ok("<html>")}, "Default: *Air", "Air=1 Keys()", 1}}) {
        const ScriptedServer server(script);
        server.Configure();
        SetOnlinePresetExchange(manager, true);

        Open(R"(<presets LastOnlineExchange="never"><preset name="Air" v="1"/></presets>)");
        EXPECT_EQ(Shown(), shown);
        // A failed exchange must not put an error in front of the window.
        EXPECT_EQ(&FrontWindow(), &Window());
        ThenEnter(u"New folder ", u"Keys");
        Click(FolderButton(u"add"));
        // If the save had dropped the mark, the exchange would be due again and this opening would
        // make another request.
        Open();
        EXPECT_EQ(Stored(), stored);
        EXPECT_EQ(server.Requests().size(), requests) << "The save has undone the record of the exchange.";
    }
}

TEST_F(PresetWindowTest, TakesRandomEvents) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        Open(kPresets);
        FeedRandomEvents(seed, 150, [&] {
            // The events may close the window, so it is shown again to receive the rest of them.
            if (!Window().IsWindowVisible()) Window().ShowAsWindow();
        });
        EXPECT_NO_THROW(Stored());
    }
}

}  // namespace
}  // namespace ondrima

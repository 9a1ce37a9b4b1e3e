#include "PresetWindowFixture.h"
#include "support/common/Bytes.h"
#include "support/gui/FileChoice.h"

namespace ondrima {
namespace {

class ExportAndImport : public PresetWindowTest {
protected:
    void ThenChoose(const YString& name) {
        Then([=, this] { ChooseFile(*this, drive.Path(name)); });
    }

    const TemporaryFolder drive;
};

TEST_F(ExportAndImport, AFolderTakesTheContentsOfAnotherAndKeepsItsName) {
    Open(kPresets);
    ClickFolder(1);
    ThenChoose(u"drums");
    Click(FolderButton(u"export"));
    EXPECT_TRUE(drive.Read(u"drums.ypresets")
                    .starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Directory Name=\"Drums\">\n"
                                 "\t<preset compressed=\"1\" name=\"Kick\">"));

    ClickFolder(2);
    for (const bool confirmed : {false, true}) {
        EXPECT_EQ(Stored(), kOutline);
        ThenChoose(u"drums.ypresets");
        ThenAnswer(confirmed);
        Click(FolderButton(u"import"));
    }
    EXPECT_EQ(Stored(), "Air=1 Drums(Kick=3 Metal(Kick=3 Metal(Ride=4 Hat=5))) Bass=2");
    EXPECT_EQ(Shown(), "Default: *Air Bass");
    EXPECT_EQ(Tree().CountVisibleNodes(), 4);
}

// The top level's attributes are the exchange's marks, which another folder's contents must not wipe.
TEST_F(ExportAndImport, TheTopLevelLeavesWithItsAttributesAndKeepsThemWhenItTakesOtherContents) {
    Open(R"(<presets ExchangeIndex="5"><preset name="Air" v="1"/><Directory Name="Drums"><preset name="Kick" v="3"/>)"
         R"(</Directory></presets>)");
    ClickFolder(0);
    ThenChoose(u"all");
    Click(FolderButton(u"export"));
    EXPECT_TRUE(drive.Read(u"all.ypresets")
                    .starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<presets ExchangeIndex=\"5\">\n"));

    ClickFolder(1);
    ThenChoose(u"all.ypresets");
    ThenAnswer(true);
    Click(FolderButton(u"import"));
    EXPECT_EQ(Stored(), "Air=1 Drums(Air=1 Drums(Kick=3))");

    drive.Write(u"empty.ypresets", "<nothing/>");
    ClickFolder(0);
    ThenChoose(u"empty.ypresets");
    ThenAnswer(true);
    Click(FolderButton(u"import"));
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(Shown(), "Default:");
    EXPECT_EQ(OpenPresetsFile(path, u"none").GetAttributeDefault(u"ExchangeIndex"), u"5");
}

// An import cannot look into the presets that it brings; one that inflates beyond the cap is refused as it is loaded.
TEST_F(ExportAndImport, APresetThatInflatesBeyondTheCapComesInButIsRefusedAsADamagedOne) {
    Open(kPresets);
    drive.Write(u"bomb.ypresets", R"(<p><preset name="Gong" v="6"/>)" +
                                      CompressedPreset("Bomb", 2 * YZLibStream::kMaxInflatedSize) + "</p>");
    ClickFolder(1);
    ClickFolder(2);
    ThenChoose(u"bomb.ypresets");
    ThenAnswer(true);
    Click(FolderButton(u"import"));
    ClickFolder(1);
    ClickFolder(2);
    EXPECT_EQ(Shown(), "Metal: *Gong Bomb");

    manager.SetCurrentPresetIndex(-1);
    Click(List(), RowPoint(1));
    ThenExpectError(u"The document is too large.");  // Its text costs more than a document may before the cap
    Click(PresetButton(u"load"));
    EXPECT_EQ(manager.GetCurrentPresetIndex(), -1);
    Click(List(), RowPoint(0));
    Click(PresetButton(u"load"));
    EXPECT_EQ(owner.value, 6);

    YXmlItem file = OpenPresetsFile(path, u"none");
    YXmlItem& metal = *file.FindSubItemByAttribute(kPresetFolderElement, kPresetFolderNameAttribute, u"Drums")
                           ->FindSubItemByAttribute(kPresetFolderElement, kPresetFolderNameAttribute, u"Metal");
    EXPECT_EQ(metal.DetachSubItemAt(1)->GetAttributeDefault(u"name"), u"Bomb");
    EXPECT_EQ(Outline(file), "Air=1 Drums(Kick=3 Metal(Gong=6)) Bass=2");
}

TEST_F(ExportAndImport, ABadFileGetsItsMessageInPlaceOfTheQuestionAndChangesNothing) {
    Open(kPresets);
    for (const auto& [file, message] :
         {std::pair{"", u"The XML does not contain any elements."},
          {"<p><preset></other></p>", u"Invalid"},
          {R"(<p><Directory Name="A"><Directory/></Directory></p>)", u"Could not find required attribute (Name)."}}) {
        drive.Write(u"bad.ypresets", file);
        ThenChoose(u"bad.ypresets");
        ThenExpectError(message);
        Click(FolderButton(u"import"));
        EXPECT_EQ(Stored(), kOutline);
        EXPECT_EQ(Shown(), "Default: *Air Bass");
    }
}

}  // namespace
}  // namespace ondrima

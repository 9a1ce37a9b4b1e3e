/*
 * Checks the caption buttons that load, mix, add and edit presets, with the first button opening
 * either the preset window or a menu. Buttons are put on the panel, the panel is shown, and a
 * click is judged by the owner's value, the stored file and the window that the manager reports.
 * Menus and dialogs run inside the click, so their steps are queued before it and are used up in
 * the order in which they were given. A step that only looks leaves its menu open for the next
 * one.
 */
#include "PresetUiTest.h"
#include "base/text/XmlBudget.h"
#include "editor/presets/PresetContent.h"
#include "gui/lists/YMenu.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

class PresetButtons : public PresetUiTest {
protected:
    /// With a bar for each gap.
    YString ButtonNames() const {
        // The bar follows the name of the button that has gapBefore set, and other names are
        // followed by a space. "Random|presetbutton " thus means that the gap belongs to Random.
        YString names;
        for (const auto& button : panel->GetAddedCaptionButtons())
            names += button->name + (button->flags.gapBefore ? u"|" : u" ");
        return names;
    }

    void ShowAsMenu(YPresetManager& presets) {
        CreatePresetButtons(presets, *panel, {.asMenu = true});
        ShowWindow(*panel);
    }

    // The count covers the presets of the top level and three more rows. With two presets there
    // are 5 rows: 0 and 1 load, 2 adds and 3 opens the window. Each added preset moves the later
    // rows down by one.
    void ThenChoose(int row, int ofCount) {
        Then([=, this] {
            // A cast to a reference throws when something other than a menu is in front, so a
            // wrong window cannot pass for a menu.
            auto& menu = dynamic_cast<YMenu&>(FrontWindow());
            EXPECT_EQ(menu.GetItemCount(), ofCount);
            Click(menu, menu.GetItemRect(row).TopLeft() + YPoint{5, 5});
        });
    }
};

TEST_F(PresetButtons, StandInGroups) {
    CreateRandomButton(manager, *panel);
    CreatePresetButtons(manager, *panel);
    EXPECT_EQ(ButtonNames(), u"Random|presetbutton presetprevious presetnext|");

    panel->RemoveCaptionButtons();
    EXPECT_FALSE(CreatePresetButtons(manager, *panel, {.full = false}).content->HasText());
    EXPECT_EQ(ButtonNames(), u"presetbutton|");
}

TEST_F(PresetButtons, StepMixAndOpenTheWindowUnlessCtrlIsHeld) {
    WriteFile(path, kPresets);
    CreateRandomButton(manager, *panel);
    CreatePresetButtons(manager, *panel);
    ShowWindow(*panel);

    // The step back from the start wraps round to the last preset, Hat with 5, and the step
    // forward from there wraps to Air with 1.
    ClickCaptionButton(u"presetprevious");
    EXPECT_EQ(owner.value, 5);
    ClickCaptionButton(u"presetnext");
    EXPECT_EQ(owner.value, 1);

    // The presets hold 1 to 5, so any value but 0 shows that the button has put something in.
    owner.value = 0;
    ClickCaptionButton(u"Random");
    EXPECT_NE(owner.value, 0);

    owner.value = 0;
    port.PressKey(YKey::Ctrl);
    ClickCaptionButton(u"presetbutton");
    // Ctrl must be up again before the last click, which would otherwise count as a click with
    // Ctrl, too.
    port.ReleaseKey(YKey::Ctrl);
    // The preset is picked at random, but in kPresets the value is always the index plus one, so
    // the two can be checked against each other.
    EXPECT_EQ(owner.value, manager.GetCurrentPresetIndex() + 1);
    EXPECT_EQ(manager.GetWindow(), nullptr);

    ClickCaptionButton(u"presetbutton");
    EXPECT_EQ(FrontWindow().GetId(), u"Numberpresets");
}

TEST_F(PresetButtons, TheMenuListsTheTopLevelAndLoadsAddsOrEdits) {
    WriteFile(path, kPresets);
    ShowAsMenu(manager);
    Then([&] { Screenshot(FrontWindow(), u"preset-menu"); });
    ThenChoose(1, 5);
    ClickCaptionButton(u"presetbutton");
    EXPECT_EQ(owner.value, 2);
    // Bass has index 1, yet the current index is 0: loading from the menu does not make a preset
    // current, unlike loading in the window.
    EXPECT_EQ(manager.GetCurrentPresetIndex(), 0);

    ThenChoose(2, 5);
    ThenEnter(u"Preset 1", u"Copy");
    ClickCaptionButton(u"presetbutton");
    EXPECT_EQ(Stored(), kOutline + std::string(" Copy=2"));

    // The next menu still has 6 rows, so the preset "Lost" has not been added by the failed
    // attempt.
    owner.fails = true;
    ThenChoose(3, 6);
    ThenEnter(u"Preset 1", u"Lost");
    ThenExpectError(u"The owner failed.");
    ClickCaptionButton(u"presetbutton");

    ThenChoose(5, 6);
    ClickCaptionButton(u"presetbutton");
    EXPECT_EQ(manager.GetWindow(), nullptr);

    ThenChoose(4, 6);
    ClickCaptionButton(u"presetbutton");
    EXPECT_EQ(FrontWindow().GetId(), u"Numberpresets");
}

TEST_F(PresetButtons, TheMenuNamesTopLevelPresetsOfAnyLetterCaseByTheirCaptions) {
    WriteFile(path, R"(<presets><PRESET name="Loud" v="7"/><preset name="" v="8"/><preset v="9"/></presets>)");
    ShowAsMenu(manager);
    Then([&] {
        auto& menu = dynamic_cast<YMenu&>(FrontWindow());
        std::vector<YString> captions;
        for (int row = 0; row < 3; ++row) captions.push_back(menu.GetItem(row).content->GetText());
        EXPECT_EQ(captions, (std::vector<YString>{u"Loud", u"Unnamed preset", u""}));
    });
    ThenChoose(0, 6);
    ClickCaptionButton(u"presetbutton");
    EXPECT_EQ(owner.value, 7);
}

TEST_F(PresetButtons, WithoutAReadableFileTheWindowOpensInPlaceOfTheMenu) {
    ShowAsMenu(manager);
    // No file at all, a blank one and one that is not well-formed. The null has to come first, for
    // the later rounds leave a file behind.
    for (const char* file : {static_cast<const char*>(nullptr), " ", "<presets><preset name=></presets>"}) {
        if (file) WriteFile(path, file);
        ClickCaptionButton(u"presetbutton");
        EXPECT_EQ(FrontWindow().GetId(), u"Numberpresets");
        HitKey(YKey::Escape);
    }
}

TEST_F(PresetButtons, TheirWindowMayDieUnderTheMenu) {
    WriteFile(path, kPresets);
    ShowAsMenu(manager);
    // The panel goes while the click on its own button is still running, and nothing may be loaded
    // after that.
    Then([&] { panel.reset(); });
    ClickCaptionButton(u"presetbutton");
    EXPECT_EQ(owner.value, 0);
}

// An older file that the presets file has no room for is told of over what asked for the file, once for each refusal.
TEST_F(PresetButtons, TellOnceOfAnOlderFileThatThePresetsFileHasNoRoomFor) {
    // The limit is 65,536. With its pad of 20,000 letters each file stays below it alone, but the
    // two together do not.
    const ScopedXmlCostLimit limit(XmlKind::PresetsFile, 64 << 10);
    const std::string pad(20'000, 'A');
    WriteFile(path, R"(<presets><preset name="Air" v="1" pad=")" + pad + R"("/></presets>)");
    const YString older = MakeSiblingPath(ExtractFileDirectory(path), u"Numberpresets.xml");
    WriteFile(older, R"(<o><preset name="New" v="2" pad=")" + pad + R"("/></o>)");
    CreatePresetButtons(manager, *panel);
    ShowWindow(*panel);

    ThenExpectError(u"could not be taken over, for the presets file would grow too large to be read again.");
    ClickCaptionButton(u"presetnext");
    EXPECT_EQ(owner.value, 1);
    // No step is given for an error here, as the same refusal is not told a second time.
    ClickCaptionButton(u"presetprevious");
    EXPECT_TRUE(YFile::Exists(older));

    // A changed older file is a new refusal, so the error comes once more, and the window opens
    // all the same.
    WriteFile(older, R"(<o><preset name="Newer" v="2" pad=")" + pad + R"("/></o>)");
    ThenExpectError(u"could not be taken over");
    ClickCaptionButton(u"presetbutton");
    EXPECT_EQ(FrontWindow().GetId(), u"Numberpresets");
    EXPECT_EQ(Stored(), "Air=1");
}

/// Shows a preset as a red bar, and has no picture for the value 0.
struct BarOwner : YPicturedPresetOwner {
    bool SavePreset(YXmlItem& preset) override {
        preset.SetAttributeInt(u"v", 90);
        return true;
    }
    bool LoadPreset(YXmlItem&) override { return true; }
    YContentDataRef GetPresetContent(const YXmlItem& preset, YControl&) override {
        const int length = preset.GetAttributeInt(u"v");
        if (length == 0) return {};
        return CreatePresetPictureContent(std::make_shared<YBitmap>(FilledBitmap({length, 30}, kRed)));
    }

    static constexpr YColor kRed = YColor::FromRgb(255, 0, 0);
};

TEST_F(PresetButtons, NamelessPresetsAreAddedUnaskedAndShownAsPictures) {
    BarOwner bars;
    // The same name as that of the fixture's manager gives the same path, so WriteFile and Stored
    // work on the file of this manager, too.
    YPresetManager barPresets(bars, u"Number");
    WriteFile(path, R"(<presets><preset v="0"/><preset v="40"/></presets>)");
    ShowAsMenu(barPresets);
    // Row 2 adds. No step enters a name, since an owner with pictures is not asked for one.
    ThenChoose(2, 5);
    ClickCaptionButton(u"presetbutton");
    EXPECT_EQ(Stored(), "=0 =40 =90");

    ThenChoose(4, 6);
    ClickCaptionButton(u"presetbutton");
    auto& list = FindControl<YListBox>(FrontWindow(), u"listbox");
    // Three presets are stored, but the one with 0 has neither name nor picture and is left out of
    // the list.
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_GE(list.GetColumnWidth(), 100);
    // Row 1 is the bar of 90 x 30, and {45, 15} is its middle. The bar of 40 would not reach that
    // far.
    const YColor pixel = PixelAt(list, list.GetItemRect(1).TopLeft() + YPoint{45, 15});
    EXPECT_GT(pixel.r - pixel.g, 250);
}

}  // namespace
}  // namespace ondrima

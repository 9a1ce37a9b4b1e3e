/*
 * Gives the preset tests a small owner, a manager with its file, a panel for the buttons and
 * ready-made steps for the dialogs. A test writes a file, clicks, and compares the owner's value
 * and the outline of the file with what it expects. The functions that begin with Then only queue
 * a step; it runs when a later click opens a dialog, so they are called before that click and in
 * the order of the dialogs.
 */
#pragma once

#include "audio/presets/PresetDocument.h"
#include "audio/presets/YPresetManager.h"
#include "base/streams/SaveFile.h"
#include "base/streams/YFile.h"
#include "editor/presets/PresetButtons.h"
#include "editor/presets/PresetTree.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YStatic.h"
#include "gui/controls/YStyle.h"
#include "gui/dialogs/YEditTextDialog.h"
#include "gui/inputs/YEdit.h"
#include "gui/lists/YListBox.h"
#include "product/ProductStyle.h"
#include "support/common/TemporaryFolder.h"
#include "support/gui/GuiTest.h"

namespace ondrima {

/// Its whole settings are one number, the attribute "v".
struct NumberOwner : YPresetOwner {
    bool SavePreset(YXmlItem& preset) override {
        preset.SetAttributeInt(u"v", value);
        // Thrown after the attribute has been set, so a failed save leaves a half-filled preset
        // behind, which must not get into the file.
        if (fails) throw YException(u"The owner failed.");
        return true;
    }
    bool LoadPreset(YXmlItem& preset) override {
        value = preset.GetAttributeInt(u"v");
        return true;
    }

    int value = 0;
    bool fails = false;
};

/// A window with room for preset buttons, in the real skin.
class PresetUiTest : public testing::Test, public OffScreenGui {
protected:
    PresetUiTest() : OffScreenGui(LoadUserStyle) {
        EquipWindowSystem(registry);
        panel->layoutHints.minClientSize = {400, 100};
    }
    ~PresetUiTest() override { EXPECT_FALSE(port.HasSteps()) << "A step was given for a dialog that never ran."; }

    static void WriteFile(const YString& file, std::string_view text) {
        YFile::CreatePath(ExtractFileDirectory(file));
        SaveFileSafely(file, [&](YStream& stream) { stream.Write(text.data(), static_cast<int>(text.size())); });
    }

    /// The presets file in short: "Air=1 Drums(Kick=2)".
    std::string Stored() const { return Outline(OpenPresetsFile(path, u"none")); }
    // Goes down folder by folder: a preset gives "Kick=3", anything else counts as a folder and
    // gives its name and its contents in brackets, "Keys()" when empty. Presets are decoded first,
    // as opening the window compresses them.
    static std::string Outline(const YXmlItem& folder) {
        std::string text;
        for (const YXmlItem& item : folder.SubItems()) {
            text += (text.empty() ? "" : " ") + item.GetAttributeDefault(u"name").ToUTF8();
            text += item.IsNamed(kPresetElement) ? "=" + std::to_string(DecodePresetItem(item).GetAttributeInt(u"v"))
                                                 : "(" + Outline(item) + ")";
        }
        return text;
    }

    void ClickCaptionButton(const YString& name) {
        for (const auto& button : panel->GetAddedCaptionButtons())
            if (button->name == name) return Click(*panel->GetStyle().GetCaptionButtonTag(*button));
        // This does not end the test; the lines after the click still run.
        ADD_FAILURE() << "There is no such caption button.";
    }

    // Steps for the dialogs.
    void ThenAnswer(bool yes) {
        Then([this, yes] {
            EXPECT_EQ(FrontWindow().GetCaption(), u"Question");
            Click(FindControl(FrontWindow(), yes ? u"Button" : u"Button1"));
        });
    }
    // The proposed text is checked before it is replaced. An empty text makes the dialog come
    // again, which takes a second step.
    void ThenEnter(const YString& proposed, const YString& text) {
        Then([=, this] {
            auto& dialog = dynamic_cast<YEditTextDialog&>(FrontWindow());
            EXPECT_EQ(dialog.GetText(), proposed);
            dialog.GetEdit().SetText(text);
            HitKey(YKey::Enter);
        });
    }
    void ThenExpectError(const YString& part) {
        Then([=, this] {
            EXPECT_EQ(FrontWindow().GetCaption(), u"Error");
            const YString shown = FindControl<YStatic>(FrontWindow(), u"Info").GetContent()->GetText();
            // The search gives a position, so 0 is a match at the very start and only a negative
            // result means that the part is not there.
            EXPECT_GE(shown.FindNoCase(part), 0) << shown.ToUTF8();
            HitKey(YKey::Enter);
        });
    }

    // The manager counts a folder's own presets before those of its subfolders: Air 0, Bass 1,
    // Kick 2, Ride 3, Hat 4. The values are these indices plus one, and tests rely on it, so keep
    // them in step.
    static constexpr char kPresets[] =
        R"(<presets><preset name="Air" v="1"/><Directory Name="Drums"><preset name="Kick" v="3"/>)"
        R"(<Directory Name="Metal"><preset name="Ride" v="4"/><preset name="Hat" v="5"/></Directory></Directory>)"
        R"(<preset name="Bass" v="2"/></presets>)";
    // What Outline makes of kPresets, in the order of the file and not of the indices. Change both
    // together.
    static constexpr char kOutline[] = "Air=1 Drums(Kick=3 Metal(Ride=4 Hat=5)) Bass=2";

    // The order matters: the manager needs the owner, the path needs the manager, and the panel is
    // destroyed first.
    NumberOwner owner;
    YPresetManager manager{owner, u"Number"};
    const YString path = manager.GetPresetFilePath();
    std::unique_ptr<YWindow> panel = std::make_unique<YWindow>(u"Panel", YWindowOptions{.caption = u"Number"});
};

}  // namespace ondrima

/*
 * Checks presets inside the whole plugin: the editor, the preset window that its caption button
 * opens, and the manager behind both. The gain stands for the plugin's state: a test sets it to 6,
 * saves that as a preset and looks for the 6 again later. A dialog runs inside the click that
 * opens it, so what is to happen in it must be handed to Then before that click.
 */
#include "audio/presets/PresetDocument.h"
#include "gui/inputs/YControlValue.h"
#include "gui/lists/YListBox.h"
#include "support/editor/EditorTest.h"

namespace ondrima {
namespace {

class PluginPresets : public EditorTest {
protected:
    // The name is kept as a view, so its characters must outlive the step; the callers pass
    // literals. Adding closes the window, so a test that wants to see it presses the preset button
    // again.
    void AddPreset(std::u16string_view name) {
        Click(CaptionButton(u"presetbutton"));
        Then([this, name] {
            Type(name);
            HitKey(YKey::Enter);
        });
        Click(FindControl(FindControl(FrontWindow(), u"listbox"), u"add"));
    }

    static constexpr auto kGain = Equalizer::Parameter::Gain;
};

TEST_F(PluginPresets, OneInstanceLoadsWhatAnotherHasAddedAndItsEditorFollows) {
    Value(kGain) = 6;
    AddPreset(u"Loud");

    HostedInstance second(port);
    second.OpenEditor();
    int refreshes = 0;
    second.Editor().OnRefresh.Connect(&second.Editor(), [&] { ++refreshes; });
    Settle();
    Click(CaptionButton(u"presetbutton", &second.Editor()));
    EXPECT_EQ(FindControl<YListBox>(FrontWindow(), u"listbox").GetItemText(0), u"Loud");
    HitKey(YKey::Enter);
    EXPECT_EQ(second.Value(kGain), 6);
    EXPECT_GT(refreshes, 0);
}

TEST_F(PluginPresets, TheWindowGoesWithTheEditorAndPresetsStillLoad) {
    Value(kGain) = 6;
    AddPreset(u"Loud");
    Click(CaptionButton(u"presetbutton"));
    plugin.DestroyEditor();
    EXPECT_EQ(plugin.GetPresetManager().GetWindow(), nullptr);

    // With 0 in between, the 6 can come only from the preset, loaded here without an editor.
    Value(kGain) = 0;
    EXPECT_TRUE(plugin.GetPresetManager().LoadPresetByIndex(0));
    Settle();
    EXPECT_EQ(Value(kGain), 6);
}

TEST_F(PluginPresets, TheEditorStaysUsableBesideTheWindowButNotUnderItsDialogs) {
    Value(kGain) = 6;
    AddPreset(u"Loud");
    Click(CaptionButton(u"presetbutton"));
    // The reference turns false once its control is gone, which tells a surviving window from a
    // lost one.
    const ControlRef window(&FrontWindow());

    Value(kGain) = 0;
    // There is one preset only, so the step to the next one loads "Loud" itself.
    Click(CaptionButton(u"presetnext"));
    EXPECT_EQ(Value(kGain), 6);

    plugin.RecreateEditor();
    Settle();
    ASSERT_TRUE(window && window->IsWindowVisible());
    window->FocusWindow();  // Off screen, nothing keeps it in front of the editor.
    Then([&] {
        EXPECT_EQ(Editor().FindModalWindow(), &FrontWindow());
        HitKey(YKey::Escape);
    });
    Click(FindControl(FindControl(*window, u"listbox"), u"add"));

    Editor().HideWindow();
    EXPECT_FALSE(window->IsWindowVisible());
}

TEST_F(PluginPresets, ManyPresetsFlowIntoColumns) {
    YXmlItem document(u"presets");
    for (const YString name : {u"Drums", u"Guitars", u"Mastering", u"Vocals"}) {
        // Folders and presets both go directly under the document, so the folders stay empty and 4
        // x 7 = 28 presets fill the top level.
        document.AddSubItem(kPresetFolderElement).SetAttribute(kPresetFolderNameAttribute, name);
        for (const YString kind : {u"air", u"body", u"bright", u"clean", u"dark", u"presence", u"warm"})
            document.AddSubItem(kPresetElement).SetAttribute(kPresetNameAttribute, name + u" " + kind);
    }
    SavePresetsFile(document, plugin.GetPresetManager().GetPresetFilePath());
    Screenshot(Editor(), u"editor-with-presets");
    Click(CaptionButton(u"presetbutton"));
    Screenshot(FrontWindow(), u"preset-window");
    EXPECT_GT(FindControl<YListBox>(FrontWindow(), u"listbox").GetColumnCount(), 1);
}

}  // namespace
}  // namespace ondrima

/*
 * Checks the settings that plug-in instances share through stored configuration, from the surround
 * and tablet modes to editor sizes, default settings and preset lists. A typical test stores raw
 * XML or calls a setter, then reads the value back through a getter or a newly built plug-in.
 * Steps within a test build on what earlier ones stored, so their order matters.
 */
#include "audio/plugin/PluginConfiguration.h"

#include "FakePlugin.h"
#include "base/module/Configuration.h"

namespace ondrima {
namespace {

using PluginConfiguration = PluginTest;

void WriteProductSettings(const std::string& attributes) {
    SaveGlobalConfiguration(Xml("<c " + attributes + "/>"));
}

TEST_F(PluginConfiguration, SharedSettingsKeepEachOtherAndThoseOfOthers) {
    EXPECT_EQ(GetSurroundSettings(), 0);
    EXPECT_TRUE(GetConfirmationEnabled());
    TabletMode() = true;
    LoadTabletMode();
    EXPECT_TRUE(TabletMode()) << "an absent setting leaves the flag";

    // The three setters that follow must each keep this attribute, which belongs to none of them.
    SavePluginConfiguration(Xml("<c Other='x'/>"));
    // 200 exceeds a signed byte, so it is stored as 200 - 256 = -56, and the getter turns that
    // back into 200 below.
    SetSurroundSettings(200);
    SetConfirmationEnabled(false);
    TabletMode() = false;
    SetTabletMode();
    EXPECT_EQ(ToXmlText(LoadPluginConfiguration()),
              R"(<Configuration ConfirmationEnabled="0" Other="x" Surround="-56" TabletMode="0"/>)");

    TabletMode() = true;
    LoadTabletMode();
    EXPECT_FALSE(TabletMode());
    EXPECT_EQ(GetSurroundSettings(), 200);
    EXPECT_FALSE(GetConfirmationEnabled());
}

TEST_F(PluginConfiguration, TheEditorModeGoesByName) {
    YAudioPlugin plugin;
    plugin.defaultEditorMode = EditorMode::Buttons;
    // The plug-in's own default answers when nothing is stored. The number 2 is accepted as well
    // as a name.
    for (const auto& [stored, mode] : {std::pair("", EditorMode::Buttons),
                                       {"EditorMode='knobs'", EditorMode::Knobs},
                                       {"EditorMode='2'", EditorMode::Sliders}}) {
        WriteProductSettings(stored);
        EXPECT_EQ(GetEditorMode(plugin), mode) << stored;
    }
    SetEditorMode(EditorMode::Knobs);
    EXPECT_EQ(FakePlugin().Fake().GetInfo().context->editorMode, EditorMode::Knobs);
}

TEST_F(PluginConfiguration, TheDefaultSizeIsKeptUnderThePluginsName) {
    FakePlugin plugin;
    WriteProductSettings("DefaultSizeFakeEffect='700;500'");
    // No editor is attached yet, so this call must leave the stored 700 by 500 alone.
    SaveEditorSizeAsDefault(plugin);
    EXPECT_EQ(GetDefaultEditorSize(plugin, {}), (EditorSize{700, 500}));
    EXPECT_EQ(GetDefaultEditorSize(plugin, 400), (EditorSize{369, 500}));

    FakeEditor editor;
    plugin.SetEditor(&editor);
    SaveEditorSizeAsDefault(plugin);
    EXPECT_EQ(LoadGlobalConfiguration().GetAttributeDefault("DefaultSizeFakeEffect"), u"640,480");
    EXPECT_EQ(GetDefaultEditorSize(plugin, 1000), (EditorSize{640, 480}));
    ResetDefaultEditorSize(plugin);
    EXPECT_EQ(GetDefaultEditorSize(plugin, 1000), EditorSize{});
}

TEST_F(PluginConfiguration, NewInstancesStartFromTheDefaultSettingsIfTheyCanBeRead) {
    FakePlugin first;
    EXPECT_FALSE(LoadDefaultSettings(first));
    for (const char* state : {"parameterlevel='1'", "parameterlevel='0.125' ChannelMode='Mono'"}) {
        first.Load(state);
        SetDefaultSettingsToCurrent(first);
        EXPECT_EQ(ToXmlText(FakePlugin().Save()), ToXmlText(first.Save()));
    }
    EXPECT_TRUE(LoadGlobalConfiguration().GetRequiredSubItem("DefaultSettings").GetText().StartsWith(u"78"));

    // Each of these must fail to load and leave the level at 0.125, which the last state above
    // gave it.
    for (const std::string damaged : {"", "78DA00", "no digits"}) {
        SaveGlobalConfiguration(Xml("<c><DefaultSettings>" + damaged + "</DefaultSettings></c>"));
        EXPECT_FALSE(LoadDefaultSettings(first)) << damaged;
        EXPECT_EQ(first.GetParameter(FakeEffect::kLevel), 0.125);
    }
}

TEST_F(PluginConfiguration, OnlyAWholePresetsFileReplacesTheBuiltInPresets) {
    EXPECT_TRUE(YAudioPlugin().builtInPresets.GetPresetItems().empty());
    static constexpr std::uint8_t kResource[] = "<p><preset name=\"built in\"/></p>";
    // The size counts the 32 characters of the text without its terminating zero.
    module.Resources().Attach(Xml("<i><resources><resource id='ypresets' offset='0' size='32'/></resources></i>"),
                              kResource);

    const TemporaryFolder folder;
    // The upper-case tag counts as a preset, while the one inside the directory is not listed,
    // which leaves one item.
    const YString good = folder.Write("good.xml", R"(<p><PRESET name="mine"/><Directory><preset/></Directory></p>)");
    const YString bad = folder.Write("bad.xml", "<p><preset/><preset/></q>");
    YAudioPlugin plugin;
    // The order matters: the missing file falls back to the resource, and the mismatched closing
    // tag in the bad one leaves the list from the good one in place.
    for (const auto& [path, name] : {std::pair(folder.Path("none.xml"), "built in"), {good, "mine"}, {bad, "mine"}}) {
        plugin.builtInPresets.LoadPresetsDocument(path);
        const std::vector<const YXmlItem*> items = plugin.builtInPresets.GetPresetItems();
        ASSERT_EQ(items.size(), 1u) << path;
        EXPECT_EQ(items[0]->GetAttributeDefault("name"), YString(name));
    }
}

}  // namespace
}  // namespace ondrima

/*
 * Keeps user preferences in two configurations: one for settings shared between plug-ins, whose
 * values are stored as single bytes, and one for the editor's mode and size and the default state.
 * Getters load the configuration on each call and fall back to a default when an attribute is
 * absent. Setters make their change inside a callback that is handed the settings. The default
 * state is the plug-in's ordinary stored state, compressed into an item of its own.
 */
#include "audio/plugin/PluginConfiguration.h"

#include "audio/plugin/YAudioPlugin.h"
#include "base/core/Guarded.h"
#include "base/core/StringScanner.h"
#include "base/module/Configuration.h"
#include "base/text/XmlDocument.h"

namespace ondrima {
namespace {

constexpr char16_t kSurround[] = u"Surround";
constexpr char16_t kConfirmationEnabled[] = u"ConfirmationEnabled";
constexpr char16_t kTabletMode[] = u"TabletMode";
constexpr char16_t kEditorMode[] = u"EditorMode";
constexpr char16_t kDefaultSettings[] = u"DefaultSettings";

/// Room for the frame of the host's window.
constexpr int kWorkAreaMargin = 31;

std::uint8_t GetSharedByte(const YString& key, std::uint8_t fallback) {
    return static_cast<std::uint8_t>(LoadPluginConfiguration().GetAttributeInt(key, fallback));
}

// The byte is written as a signed number and made unsigned again by GetSharedByte: 200 is stored
// as -56 and read as 200. Values up to 127 look the same in the file.
void SetSharedByte(const YString& key, std::uint8_t value) {
    ChangePluginConfiguration(
        [&](YXmlItem& settings) { settings.SetAttributeInt(key, static_cast<std::int8_t>(value)); });
}

// Spaces and control characters are left out of the name, so "My Synth" gives
// "DefaultSizeMySynth". Getting, setting and resetting the size must all use this key, and
// plug-ins whose names differ only in spaces would share it.
YString DefaultSizeKey(const YAudioPlugin& plugin) {
    YString key = u"DefaultSize";
    for (const char16_t unit : plugin.pluginName)
        if (unit > u' ') key += unit;
    return key;
}

// Takes "800,600" and also "800;600"; the semicolon is tried only when the comma does not give two
// numbers.
EditorSize ParseEditorSize(const YString& text) {
    StringScanner scanner(u"{0},{1}", text);
    if (scanner.SpecificationCount() != 2) scanner = StringScanner(u"{0};{1}", text);
    EditorSize size;
    scanner.ReadInt(size.width).ReadInt(size.height);
    return size;
}

}  // namespace

std::uint8_t GetSurroundSettings() {
    return GetSharedByte(kSurround, 0);
}

void SetSurroundSettings(std::uint8_t settings) {
    SetSharedByte(kSurround, settings);
}

bool GetConfirmationEnabled() {
    return GetSharedByte(kConfirmationEnabled, 1) != 0;
}

void SetConfirmationEnabled(bool enabled) {
    SetSharedByte(kConfirmationEnabled, enabled);
}

void LoadTabletMode() {
    // The current mode serves as the fallback, so a file without the setting changes nothing.
    Guarded("YAudioPlugin::GetEditorMode", [] { TabletMode() = GetSharedByte(kTabletMode, TabletMode()) != 0; });
}

void SetTabletMode() {
    SetSharedByte(kTabletMode, TabletMode());
}

EditorMode GetEditorMode(const YAudioPlugin& plugin) {
    // The plug-in's own default serves twice: when the attribute is absent, and when reading
    // fails.
    return Guarded("YAudioPlugin::GetEditorMode", plugin.defaultEditorMode, [&] {
        const YXmlItem settings = LoadGlobalConfiguration();
        const YString* name = settings.FindAttribute(kEditorMode);
        return name ? ParseEnum<EditorMode>(*name) : plugin.defaultEditorMode;
    });
}

void SetEditorMode(EditorMode mode) {
    ChangeGlobalConfiguration([&](YXmlItem& settings) { settings.SetAttribute(kEditorMode, GetEnumName(mode)); });
}

EditorSize GetDefaultEditorSize(const YAudioPlugin& plugin, std::optional<int> workAreaWidth) {
    const YXmlItem settings = LoadGlobalConfiguration();
    const YString* text = settings.FindAttribute(DefaultSizeKey(plugin));
    if (!text) return {};
    EditorSize size = ParseEditorSize(*text);
    // Only the width is limited: with a work area of 1000, a stored 1200 by 700 becomes 969 by
    // 700.
    if (workAreaWidth) size.width = std::min(size.width, *workAreaWidth - kWorkAreaMargin);
    return size;
}

void SetDefaultEditorSize(const YAudioPlugin& plugin, EditorSize size) {
    ChangeGlobalConfiguration([&](YXmlItem& settings) {
        settings.SetAttribute(DefaultSizeKey(plugin), FormatEditorSize(size.width, size.height));
    });
}

void SaveEditorSizeAsDefault(YAudioPlugin& plugin) {
    plugin.WithEditor([&](const PluginEditor& editor) { SetDefaultEditorSize(plugin, editor.GetSize()); });
}

void ResetDefaultEditorSize(const YAudioPlugin& plugin) {
    ChangeGlobalConfiguration([&](YXmlItem& settings) { settings.RemoveAttribute(DefaultSizeKey(plugin)); });
}

void SetDefaultSettingsToCurrent(YAudioPlugin& plugin) {
    YXmlItem state(u"Settings");
    // The state is complete in memory before the configuration is opened for the change, so a
    // plug-in that fails to store leaves the file untouched.
    if (!plugin.Store(YXmlStore::Saving(state))) throw YException(Translate(u"Could not store the default settings."));
    RefusingWith(u"The settings would be too large to be loaded again, so they were not made the defaults. Use fewer "
                 u"points in the curves.",
                 [&] {
                     ChangeGlobalConfiguration([&](YXmlItem& settings) {
                         StoreXmlAsCompressedHex(settings.ObtainSubItem(kDefaultSettings), state, true);
                     });
                 });
}

bool LoadDefaultSettings(YAudioPlugin& plugin) {
    return Guarded("YAudioPlugin::LoadDefaultSettings", false, [&] {
        const YXmlItem settings = LoadGlobalConfiguration();
        const YXmlItem* stored = settings.FindSubItem(kDefaultSettings);
        YXmlItem state;
        // The order matters: the plug-in is asked to load only once an item has been found and
        // fully unpacked, so damaged data never reaches it.
        return stored && LoadXmlFromCompressedHex(state, *stored, true) && plugin.Store(YXmlStore::Loading(state));
    });
}

}  // namespace ondrima

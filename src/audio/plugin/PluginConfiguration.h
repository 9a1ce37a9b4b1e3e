#pragma once

// The settings that outlive every instance and every project. Each function reads its file anew. A missing or damaged
// file gives the defaults; a setter throws if the file cannot be opened or written. User-interface thread.

#include <cstdint>
#include <optional>

#include "audio/plugin/EditorMode.h"
#include "audio/plugin/YAudioPluginAdapter.h"

namespace ondrima {

class YAudioPlugin;

// Shared by all the maker's plug-ins.

/// Anything but 0 gives new instances busses of eight channels.
std::uint8_t GetSurroundSettings();
void SetSurroundSettings(std::uint8_t settings);

/// Whether the user is asked before something is destroyed.
bool GetConfirmationEnabled();
void SetConfirmationEnabled(bool enabled);

/// From the file to TabletMode(), if the file has the setting; and back.
void LoadTabletMode();
void SetTabletMode();

// For this product alone.

EditorMode GetEditorMode(const YAudioPlugin& plugin);
void SetEditorMode(EditorMode mode);

/// 0 by 0 if none is stored. Given the width of the screen's work area, the editor is made to fit into it.
EditorSize GetDefaultEditorSize(const YAudioPlugin& plugin, std::optional<int> workAreaWidth);
void SetDefaultEditorSize(const YAudioPlugin& plugin, EditorSize size);
/// Does nothing without an editor.
void SaveEditorSizeAsDefault(YAudioPlugin& plugin);
void ResetDefaultEditorSize(const YAudioPlugin& plugin);

/// The state with which new instances start. Throws a YException that tells the user why, if it could not be stored,
/// and leaves the file as it was.
void SetDefaultSettingsToCurrent(YAudioPlugin& plugin);
/// False if there is none that can be read. Never throws.
bool LoadDefaultSettings(YAudioPlugin& plugin);

}  // namespace ondrima

#pragma once

// The main menu's ways of reaching the maker. Each runs its windows over the editor, blocks until the server has
// answered, and throws a YException for the user if it fails. Without the setting that it needs, that is before any
// window opens. User-interface thread.

namespace ondrima {

class YAudioEffectPluginToAudioPluginAdapter;
class YControl;

/// Offers the download page if the server has another version.
void CheckForUpdates(YControl& editor);

/// Asks for a note, and sends it.
void PostUserNote(YControl& editor);

/// Asks about the author, and sends the current settings.
void SubmitPreset(YAudioEffectPluginToAudioPluginAdapter& plugin, YControl& editor);

/// Begins a message in the user's mail client, or says that there is none.
void OpenMailToMaker(YControl& editor);

}  // namespace ondrima

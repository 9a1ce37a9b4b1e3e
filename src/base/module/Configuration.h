#pragma once

// The two files of settings that outlive a project. Nothing is cached and nothing is locked: a change loads the file,
// edits the element and saves it; of two writers the last wins.
//
// A missing or malformed file loads as an element "Configuration" without settings. A save that fails throws, and
// leaves the old file whole; so does one of a file that would be too large to be read again, with words for the user.
// A change also throws if there is a file that cannot be read, whose settings it would lose.

#include <atomic>
#include <functional>

#include "base/text/YXmlItem.h"

namespace ondrima {

using ConfigurationEdit = std::function<void(YXmlItem& settings)>;

/// "YPluginConfiguration.xml" in the maker's folder, which all the maker's plug-ins share.
YString PluginConfigurationPath();
YXmlItem LoadPluginConfiguration();
void SavePluginConfiguration(YXmlItem settings);
void ChangePluginConfiguration(const ConfigurationEdit& edit);

/// "GlobalConfiguration.xml" in the module's data folder, for this plug-in alone.
YString GlobalConfigurationPath();
YXmlItem LoadGlobalConfiguration();
void SaveGlobalConfiguration(YXmlItem settings);
void ChangeGlobalConfiguration(const ConfigurationEdit& edit);

/// The process's copy of the setting "TabletMode". While it is on, controls never move the mouse pointer.
std::atomic<bool>& TabletMode();

/// The stored form of the default editor size: "550,400".
YString FormatEditorSize(int width, int height);

}  // namespace ondrima

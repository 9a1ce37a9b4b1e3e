#pragma once

// The two files of settings that outlive a project. Nothing is cached and nothing is locked: to change a setting, load
// the file, change the element and save it; of two writers the last wins.
//
// A missing or malformed file loads as an element "Configuration" without settings. A save that fails throws, and
// leaves the old file whole.

#include "base/text/YXmlItem.h"

namespace ondrima {

/// "YPluginConfiguration.xml" in the maker's folder, which all the maker's plug-ins share.
YString PluginConfigurationPath();
YXmlItem LoadPluginConfiguration();
void SavePluginConfiguration(YXmlItem settings);

/// "GlobalConfiguration.xml" in the module's data folder, for this plug-in alone.
YString GlobalConfigurationPath();
YXmlItem LoadGlobalConfiguration();
void SaveGlobalConfiguration(YXmlItem settings);

/// The stored form of the default editor size: "550,400".
YString FormatEditorSize(int width, int height);

}  // namespace ondrima

#include "base/module/Configuration.h"

#include "base/core/Guarded.h"
#include "base/core/StringFormatter.h"
#include "base/module/YModule.h"
#include "base/streams/YFile.h"
#include "base/streams/YMemoryStream.h"
#include "base/streams/YStdFileStream.h"
#include "base/text/XmlBudget.h"
#include "base/text/XmlDocument.h"

namespace ondrima {
namespace {

constexpr char16_t kRootName[] = u"Configuration";

/// Throws only for a file that is there and cannot be read.
YXmlItem Read(const YString& path) {
    if (!YFile::Exists(path)) return YXmlItem(kRootName);
    YStdFileStream file(path, FileMode::Read);
    // A user may have put another file in its place: one too large to be a document is malformed, and not held.
    if (file.GetSize() > kMaxXmlBytes) return YXmlItem(kRootName);
    // Read apart from the parsing, or a failing drive would pass for a malformed file, which a change overwrites.
    const std::vector<std::uint8_t> bytes = ReadAllBytes(file);
    try {
        YMemoryStream text(bytes);
        YXmlItem settings;
        LoadXmlFromStream(settings, text);
        settings.SetName(kRootName);
        return settings;
    } catch (const YException&) {
        return YXmlItem(kRootName);
    }
}

YXmlItem Load(YString (*path)()) {
    try {
        return Read(path());
    } catch (const YException&) {
        return YXmlItem(kRootName);
    }
}

YXmlItem ReadEdited(const YString& path, const ConfigurationEdit& edit) {
    YXmlItem settings = Read(path);
    edit(settings);
    return settings;
}

void Save(YXmlItem& settings, const YString& path) {
    settings.SetName(kRootName);
    // Read would take a file past the budget for a malformed one, and the next change would then overwrite it with
    // that change alone, losing all that it held.
    RefusingWith(u"The configuration file would grow too large to be read again, so the change was not saved.",
                 [&] { SaveXmlFile(settings, path, XmlKind::Document); });
}

}  // namespace

YString PluginConfigurationPath() {
    return YFile::JoinPath(YFile::GetSystemPath(SystemPath::UserData), u"YPluginConfiguration.xml");
}

YXmlItem LoadPluginConfiguration() {
    return Load(PluginConfigurationPath);
}

void SavePluginConfiguration(YXmlItem settings) {
    const YString path = PluginConfigurationPath();
    // On a fresh machine this may be the maker's first file. If the folder cannot be made, the save says so.
    Guarded("SavePluginConfiguration", [&] { YFile::CreatePath(ExtractFileDirectory(path)); });
    Save(settings, path);
}

void ChangePluginConfiguration(const ConfigurationEdit& edit) {
    SavePluginConfiguration(ReadEdited(PluginConfigurationPath(), edit));
}

YString GlobalConfigurationPath() {
    return YFile::JoinPath(YModule::Instance().GetModuleDataPath(), u"GlobalConfiguration.xml");
}

YXmlItem LoadGlobalConfiguration() {
    return Load(GlobalConfigurationPath);
}

void SaveGlobalConfiguration(YXmlItem settings) {
    Save(settings, GlobalConfigurationPath());
}

void ChangeGlobalConfiguration(const ConfigurationEdit& edit) {
    SaveGlobalConfiguration(ReadEdited(GlobalConfigurationPath(), edit));
}

std::atomic<bool>& TabletMode() {
    static std::atomic<bool> on = false;
    return on;
}

YString FormatEditorSize(int width, int height) {
    return Format(u"{0.6},{1.6}", width, height);
}

}  // namespace ondrima

/*
 * Keeps the user's window style in a settings file and starts the window system with it.
 * StartWindowSystem passes LoadUserStyle to InitializeYWindows as the way to get the style, and
 * equips the registry only once that has succeeded. Loading falls back to built-in settings,
 * whereas a failed save is left to the caller.
 */
#include "product/ProductStyle.h"

#include "base/core/SystemMessages.h"
#include "base/core/YException.h"
#include "base/module/YModule.h"
#include "base/streams/YFile.h"
#include "base/text/XmlDocument.h"
#include "editor/descriptions/Creators.h"
#include "editor/help/InstallHelp.h"
#include "editor/style/YTexturedStyleConfiguration.h"
#include "gui/controls/YWindows.h"
#include "gui/dialogs/InstallDialogs.h"
#include "gui/styles/YTexturedStyle.h"
#include "product/Product.h"

namespace ondrima {
namespace {

constexpr char16_t kRootName[] = u"StyleConfiguration";

YXmlItem DefaultSettings() {
    YXmlItem settings(kRootName);
    settings.SetAttribute(u"Style", u"Default (light)");
    settings.SetAttribute(u"maincolor0", u"F9A002B6");
    settings.SetAttribute(u"maincolor1", u"F9A002FF");
    settings.SetAttribute(u"maincolor2", u"E7DE81DC");
    settings.SetAttribute(u"maincolor3", u"2CE312FF");
    return settings;
}

YXmlItem ReadSettings() {
    try {
        YXmlItem settings;
        LoadXmlFile(settings, StyleFilePath());
        // An item without a name counts as unreadable and falls through to the defaults. Any other
        // root name is accepted, since it is not compared with kRootName.
        if (!settings.GetName().IsEmpty()) return settings;
    } catch (const YException&) {
        // There is no such file until the user has changed the style.
    }
    return DefaultSettings();
}

}  // namespace

YString StyleFilePath() {
    return YFile::JoinPath(YModule::Instance().GetModuleDataPath(), u"Style.cfg");
}

std::unique_ptr<YStyle> LoadUserStyle() {
    auto style = std::make_unique<YTexturedStyle>();
    // The configuration goes in first, so that LoadSettings works on a style that already has it.
    InstallStyleConfiguration(*style);
    style->LoadSettings(ReadSettings());
    return style;
}

void SaveUserStyle(YStyle& style) {
    YXmlItem settings(kRootName);
    style.SaveSettings(settings);
    SaveXmlFile(settings, StyleFilePath());
}

void EquipWindowSystem(YWindows& registry) {
    InstallDialogs(registry);
    // The help gets both names with a space between them, "Tavrinko Ondrima".
    InstallHelp(registry, YString(kMakerName) + u' ' + kProductName);
    YXmlLoader::Initialize(ControlCreators(), ValueCreators());
}

bool StartWindowSystem() {
    if (!InitializeYWindows(LoadUserStyle)) {
        ShowWarningBox(Translate(u"Could not load the required resources. The software has not been installed "
                                 u"correctly. Please reinstall it, and contact our support if that does not help."));
        return false;
    }
    EquipWindowSystem(YWindows::Instance());
    return true;
}

}  // namespace ondrima

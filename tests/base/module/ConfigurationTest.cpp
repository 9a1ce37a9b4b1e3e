/*
 * Checks that settings are loaded, changed and saved as XML files below the application data
 * folder, which the fixture moves to a temporary one. Loading never fails in these tests: a
 * missing, malformed, oversized or unreadable file gives an empty item with the usual name.
 * Writing is stricter and throws where settings already on disk would be lost or could not be read
 * back. The tests therefore look at the file itself as well as at what is loaded from it.
 */
#include "base/module/Configuration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/streams/YFile.h"
#include "base/text/XmlBudget.h"
#include "support/common/TestModule.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

// Members are destroyed in reverse order, so the module is gone before the folder that it uses.
// Each test gets a new pair and starts without files.
struct Configuration : testing::Test {
    Configuration() { module.desktop.SetFolder(platform::SpecialFolder::ApplicationData, data.Path()); }

    TemporaryFolder data;
    TestModule module;
};

TEST_F(Configuration, TheFirstSaveMakesItsFolderAndLaterOnesKeepOtherSettings) {
    EXPECT_EQ(LoadPluginConfiguration().GetName(), u"Configuration");
    // Loading alone must leave nothing on disk, not even the folder.
    EXPECT_TRUE(data.List().IsEmpty());

    // The name given here does not reach the file: the root element is written as Configuration.
    YXmlItem first(u"Misnamed");
    first.SetAttribute(u"Surround", u"3");
    SavePluginConfiguration(first);
    // Starts from what was loaded, because a save writes the whole item; that is how Surround
    // stays beside TabletMode.
    YXmlItem second = LoadPluginConfiguration();
    second.SetAttribute(u"TabletMode", u"1");
    SavePluginConfiguration(second);

    const std::string text = data.Read(u"Tavrinko/YPluginConfiguration.xml");
    EXPECT_NE(text.find("encoding=\"utf-8\""), std::string::npos) << text;
    EXPECT_NE(text.find("<Configuration Surround=\"3\" TabletMode=\"1\""), std::string::npos) << text;
}

TEST_F(Configuration, TheModulesOwnFileLiesInItsDataFolder) {
    YXmlItem settings;
    settings.SetAttribute(u"DefaultSizeOndrima", FormatEditorSize(-20, 400));
    SaveGlobalConfiguration(settings);
    EXPECT_TRUE(YFile::Exists(data.Path(u"Tavrinko/Ondrima/GlobalConfiguration.xml")));
    EXPECT_EQ(LoadGlobalConfiguration().GetAttributeDefault(u"DefaultSizeOndrima"), u"-20,400");
    // The module's own settings lie in another file, so the shared one is still empty.
    EXPECT_TRUE(LoadPluginConfiguration().Attributes().empty());
}

TEST_F(Configuration, AMalformedFileGivesNoSettingsAtAll) {
    // In the last text the error comes only at the closing tag, after Surround has been read, and
    // that value must be dropped too.
    for (const char* text : {"", "no XML", "<Configuration Surround=\"3\"><DefaultSettings/></Other>"}) {
        data.Write(u"Tavrinko/YPluginConfiguration.xml", text);
        const YXmlItem settings = LoadPluginConfiguration();
        EXPECT_EQ(settings.GetName(), u"Configuration") << text;
        EXPECT_TRUE(settings.Attributes().empty() && settings.GetSubItemCount() == 0) << text;
    }
    // The parse would stop at the end of the element, but a file this large is no settings of ours.
    data.Write(u"Tavrinko/YPluginConfiguration.xml", "<Configuration Surround=\"3\"/>");
    // Lengthens the file to one byte above the limit, behind an element that is complete.
    std::filesystem::resize_file(data.Path(u"Tavrinko/YPluginConfiguration.xml").View(), kMaxXmlBytes + 1);
    EXPECT_TRUE(LoadPluginConfiguration().Attributes().empty());
}

TEST_F(Configuration, AnUnreadableFileLoadsAsDefaultsButIsNotChanged) {
    data.Write(u"Tavrinko/YPluginConfiguration.xml/File", "");  // No system can read a folder as a file.
    EXPECT_EQ(LoadPluginConfiguration().GetName(), u"Configuration");
    // The function must not even be called: it would get the defaults, and saving those would
    // replace whatever the path holds.
    EXPECT_THROW(ChangePluginConfiguration([](YXmlItem&) { ADD_FAILURE() << "The other settings would be lost."; }),
                 YException);
}

TEST_F(Configuration, AFailedSaveThrowsAndLeavesTheOldFile) {
    const std::string old = "<Configuration Surround=\"3\"/>";
    data.Write(u"Tavrinko/YPluginConfiguration.xml", old);
    YXmlItem tooDeep;
    YXmlItem* level = &tooDeep;
    // Each new item becomes the parent of the next, which gives a chain 300 levels deep, too deep
    // to be saved.
    for (int depth = 0; depth < 300; ++depth) level = &level->AddSubItem(u"Level");
    EXPECT_THROW(SavePluginConfiguration(std::move(tooDeep)), YException);
    EXPECT_EQ(data.Read(u"Tavrinko/YPluginConfiguration.xml"), old);
}

// Read would take a file past its budget for a malformed one, and the next change would write it anew without the
// settings that it held.
TEST_F(Configuration, AChangeThatWouldNotReadBackIsRefusedInWordsAndTheFileKeepsItsSettings) {
    const std::string old = "<Configuration Surround=\"3\"/>";
    data.Write(u"Tavrinko/YPluginConfiguration.xml", old);
    // With the budget lowered to 4096, an attribute of 2000 characters is already too much, while
    // the small change at the end still fits.
    const ScopedXmlCostLimit limit(XmlKind::Document, 4096);
    EXPECT_YEXCEPTION(ChangePluginConfiguration(
                          [](YXmlItem& settings) { settings.SetAttribute(u"Large", std::u16string(2000, u'x')); }),
                      u"The configuration file would grow too large to be read again, so the change was not saved.");
    EXPECT_EQ(data.Read(u"Tavrinko/YPluginConfiguration.xml"), old);

    // The refusal leaves nothing behind that would block a later change, and the old setting is
    // still there beside the new one.
    ChangePluginConfiguration([](YXmlItem& settings) { settings.SetAttribute(u"TabletMode", u"1"); });
    EXPECT_EQ(LoadPluginConfiguration().GetAttributeDefault(u"Surround"), u"3");
}

}  // namespace
}  // namespace ondrima

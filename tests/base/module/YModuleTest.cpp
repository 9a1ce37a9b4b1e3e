/*
 * Covers the life of a module and what it offers to others: its name, its embedded resources,
 * services called by name, the window registry and its data folder. A module can be reached
 * through Instance only while it exists, so most tests create one first and let it go with the
 * scope. Services take a text name and a list of arguments and answer with an integer, which may
 * carry a pointer. Problems with resources or documentation lead to empty results, while a library
 * without services gives an exception.
 */
#include <gtest/gtest.h>

#include "base/module/LoadedLibrary.h"
#include "base/streams/YFile.h"
#include "base/streams/YMemoryStream.h"
#include "support/common/TestModule.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

TEST(YModule, IsNamedAfterItsFileAndFoundWhileItLives) {
    {
        // The inner block ends the module's life before the last check, which expects Instance to
        // throw.
        YModule module;
        module.Initialize();
        EXPECT_EQ(&YModule::Instance(), &module);
        // No library name was given, so the name is that of the test program's own file.
        EXPECT_EQ(module.GetName(), u"base_module_tests");
        EXPECT_TRUE(module.Resources().IsEmpty());
    }
    EXPECT_THROW(YModule::Instance(), YException);
}

TEST(YModule, ReadsItsEmbeddedPackageAndStartsEvenIfThatIsCutShort) {
    YResourcePackage resources;
    resources.GetIndex().SetName(u"package");
    resources.GetIndex().AddSubItem(u"resources");
    YMemoryStream package;
    resources.Save(package);
    // The first round gets the whole package and the second only its first 3 bytes, which must
    // leave the resources empty but not stop the start. The stream is declared outside the loop,
    // so the bytes outlive each module that is given them.
    for (const size_t size : {package.Bytes().size(), size_t{3}}) {
        YModule module({.embeddedPackage = package.Bytes().first(size)});
        module.Initialize();
        EXPECT_EQ(module.Resources().IsEmpty(), size == 3);
        EXPECT_EQ(module.GetName(), u"base_module_tests");
    }
}

TEST(YModule, LooksForItsPackageUnderAnotherExtension) {
    // Only a dot in the last part of the path starts an extension: the one in a.b does not count.
    // A dot at the very end counts as an empty extension, and of several the last one is used.
    for (const auto& [library, package] : {std::pair{u"C:/a.b/Ondrima.vst3", u"C:/a.b/Ondrima.yrf"},
                                           {u"C:/a.b/Ondrima", u"C:/a.b/Ondrima.yrf"},
                                           {u"C:\\a.b\\Ondrima.", u"C:\\a.b\\Ondrima.yrf"},
                                           {u"One.Two.dll", u"One.Two.yrf"}})
        EXPECT_EQ(YFile::ReplaceExtension(library, u"yrf"), package);
}

TEST(YModule, AnswersServicesByNameInAnyCase) {
    // Writes each call into log, so that a case can check which method was reached and with what
    // argument.
    struct Recorder : TestModule {
        void RegisterAllPlugins(const YString& text) override { log += u"plugins(" + text + u")"; }
        void RegisterStyle(bool on) override { log += on ? u"on" : u"off"; }
        YObject* CreateStyle(const YString& name) override {
            log += u"style(" + name + u")";
            return this;
        }
        YString log;
    } module;
    struct Case {
        const char* service;
        const char* argument;
        int64_t result;
        const char16_t* log;
    };
    // CreateStyle returns the module itself, so the service must answer with this address as a
    // number.
    const auto style = reinterpret_cast<int64_t>(&module);
    // A null argument reaches the plugins as empty text. For the style, an empty string means on
    // and null means off, so it is the pointer that decides. A name that is only the beginning of
    // a service is unknown and gives -1.
    for (const Case& test : {Case{"YRegisterAllPlugins", nullptr, 0, u"plugins()"},
                             {"yregisterallplugins", "all", 0, u"plugins(all)"},
                             {"ywindowscreatestyle", "Dark", style, u"style(Dark)"},
                             {"YWindowsRegisterStyle", "", 0, u"on"},
                             {"YWindowsRegisterStyle", nullptr, 0, u"off"},
                             {"YWindows", "", -1, u""}}) {
        module.log.Clear();
        YCallbackArguments arguments(YCallbackArgument::Borrowed(test.argument));
        EXPECT_EQ(module.RequestService(test.service, arguments), test.result) << test.service;
        EXPECT_EQ(module.log, test.log);
    }
}

TEST(YModule, DeletesItsOwnWindowRegistryAndNeverAParents) {
    YObject parents;
    TestModule module;
    module.SetWindowRegistry(std::make_unique<YObject>());
    // The registry passed in lies on the stack, so deleting it would be an error. It replaces the
    // module's own one, and closing only forgets it.
    YCallbackArguments arguments(YCallbackArgument::Borrowed(&parents));
    EXPECT_EQ(module.RequestService("YWindowsConfiguration", arguments), 0);
    EXPECT_EQ(module.GetWindowRegistry(), &parents);
    module.CloseWindowRegistry();
    EXPECT_EQ(module.GetWindowRegistry(), nullptr);
}

TEST(LoadedLibrary, SaysWhyItHasNoServices) {
    TestModule module;
    module.SetWindowRegistry(std::make_unique<YObject>());
    LoadedLibrary absent;
    // The running program serves as a library that is loaded but has no service entry.
    LoadedLibrary foreign(u"Program", platform::GetProgramHandle());
    // Neither call may throw, although a registry is set and neither library can take a service
    // request.
    module.DLLLoaded(absent);
    module.DLLLoaded(foreign);
    YCallbackArguments arguments;
    EXPECT_YEXCEPTION(absent.RequestService("Any", arguments), u"Dynamic link library has not been loaded.");
    EXPECT_YEXCEPTION(foreign.RequestService("Any", arguments),
                      u"The library does not support Tavrinko service access.");
}

TEST(YModule, ReadsDocumentationFromTheGlobalDataFolder) {
    const TemporaryFolder data;
    TestModule module;
    module.desktop.SetFolder(platform::SpecialFolder::ApplicationData, data.Path());
    data.Write(u"Tavrinko/Data/DocEffects/FAGC.txt", "One\r\nTwo\r\n");
    // Makes Folder.txt a folder, so the path exists but cannot be read as a file.
    data.Write(u"Tavrinko/Data/DocEffects/Folder.txt/File", "");
    // The line ends of the file arrive as single line feeds.
    EXPECT_EQ(module.LoadDocumentation(u"FAGC"), u"One\nTwo\n");
    EXPECT_EQ(module.LoadDocumentation(u"Missing"), u"");
    EXPECT_EQ(module.LoadDocumentation(u"Folder"), u"");
}

TEST(YModule, GivesTheDataPathEvenIfItCannotBeCreated) {
    const TemporaryFolder data;
    TestModule module;
    module.desktop.SetFolder(platform::SpecialFolder::ApplicationData, data.Path());
    // A file now has the name of the folder that is needed, so no folder can be made below it; the
    // path is returned all the same.
    data.Write(u"Tavrinko", "a file in the folder's place");
    EXPECT_EQ(module.GetModuleDataPath(), data.Path(u"Tavrinko/Ondrima"));

    // Without a data folder there is no path to give, so the call throws, yet loading
    // documentation still answers with empty text.
    module.desktop.SetFolder(platform::SpecialFolder::ApplicationData, {});
    EXPECT_THROW(module.GetModuleDataPath(), YException);
    EXPECT_EQ(module.LoadDocumentation(u"FAGC"), u"");
}

}  // namespace
}  // namespace ondrima

// The test program is a parent module to the real DLL. Both come from one compiler, so it can look into the child's.

#include <gtest/gtest.h>

#include <thread>

#include "base/module/LoadedLibrary.h"
#include "base/platform/windows/WideText.h"
#include "base/streams/YMemoryStream.h"
#include "support/common/Locations.h"
#include "support/common/Printers.h"
#include "support/common/TestModule.h"

// Last, because of its macros.
#include <objbase.h>

namespace ondrima {
namespace {

YString PluginPath() {
    return YString::FromUTF8(ProgramFolder() + "/Ondrima.dll");
}

LoadedLibrary Load(const YString& path) {
    return {u"Child", LoadLibraryW(platform::AsWide(std::u16string(path.View())))};
}

bool IsPluginLoaded() {
    return GetModuleHandleW(L"Ondrima.dll") != nullptr;
}

bool IsComStarted() {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) && qualifier != APTTYPEQUALIFIER_IMPLICIT_MTA;
}

struct LibraryLife : testing::Test {
    TestModule parent;
};

TEST_F(LibraryLife, LoadsCreatesItsModuleAndUnloadsFiftyTimes) {
    for (int round = 0; round < 50; ++round) {
        {
            LoadedLibrary library = Load(PluginPath());
            parent.DLLLoaded(library);
            ASSERT_NE(library.GetModule(), nullptr);
            EXPECT_EQ(library.GetModule()->GetName(), u"Ondrima");
            EXPECT_EQ(library.GetModule()->GetFilePath(), PluginPath());
            EXPECT_TRUE(IsComStarted());
        }
        ASSERT_FALSE(IsPluginLoaded());
        ASSERT_FALSE(IsComStarted());
    }
}

TEST_F(LibraryLife, UnloadsWithoutEverHavingBeenCalled) {
    Load(PluginPath()).CheckLoaded();
    EXPECT_FALSE(IsPluginLoaded());
}

TEST_F(LibraryLife, SharesTheParentsWindowRegistry) {
    parent.SetWindowRegistry(std::make_unique<YObject>());
    LoadedLibrary library = Load(PluginPath());
    parent.DLLLoaded(library);
    ASSERT_NE(library.GetModule(), nullptr);
    EXPECT_EQ(static_cast<YWindowsModule*>(library.GetModule())->GetWindowRegistry(), parent.GetWindowRegistry());
}

TEST_F(LibraryLife, LeavesTheHostsComAlone) {
    // In a multithreaded apartment the library's own start fails; in the other it is made on a different thread.
    for (const DWORD model : {COINIT_MULTITHREADED, COINIT_APARTMENTTHREADED}) {
        ASSERT_EQ(CoInitializeEx(nullptr, model), S_OK);
        {
            LoadedLibrary library = Load(PluginPath());
            if (model == COINIT_MULTITHREADED)
                parent.DLLLoaded(library);
            else
                std::thread([&] { parent.DLLLoaded(library); }).join();
            EXPECT_NE(library.GetModule(), nullptr);
        }
        EXPECT_TRUE(IsComStarted());
        CoUninitialize();
    }
}

TEST_F(LibraryLife, FindsItsNameAndItsPackageAtTheEndOfALongPath) {
    const TemporaryFolder folder;
    const YString deep = YString(std::u16string(150, u'a')) + u'/' + std::u16string(150, u'b');
    const YString path = folder.Write(deep + u"/Renamed.vst3", ReadWholeFile(PluginPath()));
    YResourcePackage resources;
    resources.GetIndex().SetName(u"package");
    resources.GetIndex().AddSubItem(u"beside");
    YMemoryStream package;
    resources.Save(package);
    folder.Write(deep + u"/Renamed.yrf", package.Chars());

    YString longForm = u"\\\\?\\" + path;
    longForm.ReplaceChar(u'/', u"\\");
    LoadedLibrary library = Load(longForm);
    parent.DLLLoaded(library);
    ASSERT_NE(library.GetModule(), nullptr);
    EXPECT_EQ(library.GetModule()->GetName(), u"Renamed");
    EXPECT_FALSE(library.GetModule()->Resources().IsEmpty());
    EXPECT_FALSE(library.GetModule()->Resources().GetIndex().FindSubItem(u"beside")) << "The embedded one comes first.";

    YModule withoutEmbeddedPackage({.handle = library.GetModule()->GetHandle(), .embeddedPackage = {}});
    withoutEmbeddedPackage.Initialize();
    EXPECT_TRUE(withoutEmbeddedPackage.Resources().GetIndex().FindSubItem(u"beside"));
}

}  // namespace
}  // namespace ondrima

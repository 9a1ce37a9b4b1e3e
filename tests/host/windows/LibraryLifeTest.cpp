// The test program is a parent module to the real DLL. Both come from one compiler, so it can look into the child's.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "base/module/LoadedLibrary.h"
#include "base/platform/SystemLocks.h"
#include "base/platform/SystemThread.h"
#include "base/platform/windows/WideText.h"
#include "base/streams/YMemoryStream.h"
#include "host/Signals.h"
#include "host/windows/Desk.h"
#include "host/windows/PluginLibrary.h"
#include "support/common/Locations.h"
#include "support/common/Printers.h"
#include "support/common/TestModule.h"

// Last, because of their macros.
#include <objbase.h>
#include <tlhelp32.h>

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

/// Keeps every library that the process has loaded, as a host does that uses them itself.
class HeldLibraries {
public:
    HeldLibraries() {
        const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
        MODULEENTRY32W module{sizeof module};
        for (bool more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module))
            if (std::wstring_view(module.szModule) != L"Ondrima.dll") held.push_back(LoadLibraryW(module.szExePath));
        CloseHandle(snapshot);
    }
    HeldLibraries(const HeldLibraries&) = delete;
    HeldLibraries& operator=(const HeldLibraries&) = delete;
    ~HeldLibraries() {
        for (const HMODULE library : held) FreeLibrary(library);
    }

private:
    std::vector<HMODULE> held;
};

/// A thread of the host's own, as its audio thread is: made before the library is loaded, and still there after it is
/// unloaded. Does one piece of work at a time, while the caller waits. Of the system, so that it takes no handle of its
/// own once it runs.
class HostThread {
public:
    HostThread() : thread(platform::SystemThread::Create([this] { return Serve(); })) { thread->Resume(); }
    HostThread(const HostThread&) = delete;
    HostThread& operator=(const HostThread&) = delete;
    ~HostThread() {
        Run(nullptr);
        thread->Wait(-1);
    }

    /// Nothing ends the thread.
    void Run(std::function<void()> work) {
        task = std::move(work);
        given.Release();
        done.Acquire(-1);
    }

private:
    int Serve() {
        for (bool more = true; more;) {
            given.Acquire(-1);
            more = task != nullptr;
            if (more) task();
            done.Release();
        }
        return 0;
    }

    std::function<void()> task;
    platform::SystemSemaphore given, done;
    const std::unique_ptr<platform::SystemThread> thread;
};

/// As a host that scans, or opens and closes a project: loads the library, makes one instance, and on its own thread
/// plays one block through it and offers it a damaged state, which the library refuses by throwing and catching
/// there; then unloads it again.
void UseOnce(host::Interface through, HostThread& hostThread) {
    const host::PluginLibrary library(ProgramFolder() + "/Ondrima.dll");
    const auto instance = host::HostedPlugin::Create(library.GetEntryPoints(), through);
    hostThread.Run([&] {
        host::Play(*instance, host::MakeNoise(2, 512));
        EXPECT_FALSE(instance->LoadState(host::Bytes(100, 0)));
    });
}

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

// What the system libraries keep once they are loaded is theirs; whatever the plug-in takes it gives back.
TEST_F(LibraryLife, GivesBackEveryKernelHandleOverFiftyLoadsWithAnInstanceAndABlock) {
    HostThread hostThread;
    std::optional<HeldLibraries> held;
    {
        const host::PluginLibrary library(ProgramFolder() + "/Ondrima.dll");
        const auto instance = host::HostedPlugin::Create(library.GetEntryPoints(), host::Interface::Vst3);
        host::Play(*instance, host::MakeNoise(2, 512));
        held.emplace();
    }
    for (const host::Interface through : {host::Interface::Vst2, host::Interface::Vst3}) UseOnce(through, hostThread);

    const int before = Resources::InUse().kernelHandles;
    for (int round = 0; round < 50; ++round)
        UseOnce(round % 2 ? host::Interface::Vst3 : host::Interface::Vst2, hostThread);
    EXPECT_LE(Resources::InUse().kernelHandles, before);
    EXPECT_FALSE(IsPluginLoaded());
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

// The test program is a parent module to the real DLL. Both come from one compiler, so it can look into the child's.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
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

/// Keeps every library that the process has loaded but those under test, as a host does that uses them itself.
class HeldLibraries {
public:
    HeldLibraries() {
        const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
        MODULEENTRY32W module{sizeof module};
        for (bool more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module)) {
            const std::wstring_view name = module.szModule;
            if (name != L"Ondrima.dll" && name != L"EmptyLibrary.dll") held.push_back(LoadLibraryW(module.szExePath));
        }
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

/// A window of the host's that lives through the whole test, as a DAW's rack does, for the editors and for the child
/// windows of the library of nothing. Under Wine without a window manager, destroying a top-level window that has been
/// clicked in takes two seconds.
class HostWindow {
public:
    HostWindow() {
        const WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kClassName};
        RegisterClassW(&windowClass);
        window = CreateWindowW(kClassName, L"Host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 100, 100, 1000,
                               800, nullptr, nullptr, nullptr, nullptr);
    }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    ~HostWindow() {
        DestroyWindow(window);
        UnregisterClassW(kClassName, nullptr);
    }

    HWND Get() const { return window; }

    /// Where a child window of that size at the top left corner lies on the screen.
    YRect ChildArea(host::EditorSize size) const {
        POINT corner{0, 0};
        ClientToScreen(window, &corner);
        return YRect::FromSize({corner.x, corner.y}, {size.width, size.height});
    }

private:
    static constexpr wchar_t kClassName[] = L"LibraryLifeHost";
    HWND window;
};

/// Handles what the system's queue holds for the thread: the input just given, and whatever handling it posted.
void HandleQueuedMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

/// As a user's hand on the editor that lies there on the screen, through the system's input queue: a click, a drag
/// across the plot that draws there, and a wheel turn. The plot takes the middle of the editor, whatever its size.
void UseTheEditor(const YRect& editor) {
    const auto at = [&](double across, double down) {
        return editor.TopLeft() +
               YPoint{static_cast<int>(editor.Width() * across), static_cast<int>(editor.Height() * down)};
    };
    const auto give = [](auto&& gesture) {
        gesture();
        HandleQueuedMessages();
    };
    give([&] { MovePointer(at(0.3, 0.6)); });
    give([] { SetButton(true); });
    give([] { SetButton(false); });
    give([&] { MovePointer(at(0.2, 0.45)); });
    give([] { SetButton(true); });
    for (double across = 0.25; across < 0.75; across += 0.05) give([&] { MovePointer(at(across, 0.45)); });
    give([] { SetButton(false); });
    give([] { TurnWheel(1); });
}

/// Shows the instance's editor in the host's window, works in it and closes it again. The drag changes the state, so
/// the gestures are known to have reached the editor.
void UseTheEditor(host::HostedPlugin& instance, const HostWindow& hostWindow) {
    const std::optional<host::EditorSize> size = instance.OpenEditor(hostWindow.Get());
    ASSERT_TRUE(size);
    const host::Bytes untouched = instance.SaveState();
    UseTheEditor(hostWindow.ChildArea(*size));
    EXPECT_NE(instance.SaveState(), untouched) << "The drag drew nothing: the gestures did not reach the editor.";
    instance.CloseEditor();
}

/// As a host that scans, or opens and closes a project, and a user who works a while in the editor: loads the library,
/// makes one instance, and on its own audio thread plays one block through it and offers it a damaged state, which
/// the library refuses by throwing and catching there; then shows the editor on the thread that made the instance;
/// and unloads the library again.
void UseOnce(host::Interface through, HostThread& audioThread, const HostWindow& hostWindow) {
    const host::PluginLibrary library(ProgramFolder() + "/Ondrima.dll");
    const auto instance = host::HostedPlugin::Create(library.GetEntryPoints(), through);
    audioThread.Run([&] {
        host::Play(*instance, host::MakeNoise(2, 512));
        EXPECT_FALSE(instance->LoadState(host::Bytes(100, 0)));
    });
    UseTheEditor(*instance, hostWindow);
}

/// The library of nothing, loaded as the plug-in is.
void UseTheEmptyLibraryOnce(const HostWindow& hostWindow) {
    const host::PluginLibrary library(ProgramFolder() + "/EmptyLibrary.dll");
    library.Export<void(HWND)>("UseOnce")(hostWindow.Get());
}

/// What the process holds more for each time that `useOnce` runs, over 50 times.
struct KeptByEachUse {
    double kernelHandles;
    double heapBytes;
};

KeptByEachUse MeasureFiftyUses(const std::function<void(int time)>& useOnce) {
    constexpr int kTimes = 50;
    const Resources before = Resources::InUse();
    for (int time = 0; time < kTimes; ++time) useOnce(time);
    const Resources after = Resources::InUse();
    return {double(after.kernelHandles - before.kernelHandles) / kTimes,
            double(after.heapBytes - before.heapBytes) / kTimes};
}

std::ostream& operator<<(std::ostream& stream, const KeptByEachUse& kept) {
    return stream << kept.kernelHandles << " kernel handles and " << kept.heapBytes << " bytes of heap";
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

// What the system libraries keep once they are loaded is theirs; whatever the plug-in takes it gives back, but for
// what the system and the C++ runtime keep of any library, as the library of nothing shows.
TEST_F(LibraryLife, GivesBackWhatItTookOverFiftyLoadsWithAnInstanceABlockAndAnEditorInUse) {
    HostThread audioThread;
    const HostWindow hostWindow;
    std::optional<HeldLibraries> held;
    {
        const host::PluginLibrary library(ProgramFolder() + "/Ondrima.dll");
        const auto instance = host::HostedPlugin::Create(library.GetEntryPoints(), host::Interface::Vst3);
        host::Play(*instance, host::MakeNoise(2, 512));
        UseTheEditor(*instance, hostWindow);
        held.emplace();
    }
    // The first use of each interface, and of the library of nothing, fills what the system keeps for good.
    for (const host::Interface through : {host::Interface::Vst2, host::Interface::Vst3})
        UseOnce(through, audioThread, hostWindow);
    UseTheEmptyLibraryOnce(hostWindow);

    const KeptByEachUse byThePlugin = MeasureFiftyUses(
        [&](int time) { UseOnce(time % 2 ? host::Interface::Vst3 : host::Interface::Vst2, audioThread, hostWindow); });
    const KeptByEachUse byNothing = MeasureFiftyUses([&](int) { UseTheEmptyLibraryOnce(hostWindow); });

    std::cout << "Each load keeps " << byThePlugin << "; one of the library of nothing, " << byNothing << std::endl;
    EXPECT_LE(byThePlugin.kernelHandles, 0);
    EXPECT_LT(byThePlugin.heapBytes - byNothing.heapBytes, 1024);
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

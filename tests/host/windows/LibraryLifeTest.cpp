// The test program is a parent module to the real DLL. Both come from one compiler, so it can look into the child's.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "base/module/LoadedLibrary.h"
#include "base/platform/SystemLocks.h"
#include "base/platform/SystemThread.h"
#include "base/platform/windows/WideText.h"
#include "base/streams/YFile.h"
#include "base/streams/YMemoryStream.h"
#include "host/Installation.h"
#include "host/Signals.h"
#include "host/Vst3Services.h"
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
    double windows;
    double kernelHandles;
    double heapBytes;
};

KeptByEachUse MeasureFiftyUses(const std::function<void(int time)>& useOnce) {
    constexpr int kTimes = 50;
    const Resources before = Resources::InUse();
    for (int time = 0; time < kTimes; ++time) useOnce(time);
    const Resources after = Resources::InUse();
    return {double(after.windows - before.windows) / kTimes,
            double(after.kernelHandles - before.kernelHandles) / kTimes,
            double(after.heapBytes - before.heapBytes) / kTimes};
}

std::ostream& operator<<(std::ostream& stream, const KeptByEachUse& kept) {
    return stream << kept.windows << " windows, " << kept.kernelHandles << " kernel handles and " << kept.heapBytes
                  << " bytes of heap";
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
    EXPECT_LE(byThePlugin.windows, 0);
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

/// What a host met once it had ended an instance and unloaded the library, inside a call that the instance made into it
/// from a tick of its own on the host's user-interface thread.
struct AfterTheEnd {
    bool ended = false;        ///< The instance reached the host with the new values.
    int accessViolations = 0;  ///< On any thread, also those that the system's dispatch of a timer swallows.
    int timerMessages = 0;     ///< Messages of timers of the thread, which only the library set.
    int hostCalls = 0;         ///< Calls of the instance into the host.
    bool moduleEnded = false;  ///< The module that the instance started on this thread has ended with it.
};

std::ostream& operator<<(std::ostream& stream, const AfterTheEnd& met) {
    return stream << met.accessViolations << " access violations, " << met.timerMessages
                  << " timer messages of the library and " << met.hostCalls << " calls of the instance; its module "
                  << (met.moduleEnded ? "has ended" : "lives on");
}

/// A host that loads the library, makes an instance and plays a block that asks for the next preset, then runs its
/// messages. The instance loads the preset at a tick of its own and tells the host of the new values, and the host,
/// at the first, ends the instance and unloads the library as a user who closes the project at that moment would.
class EndingHost {
public:
    EndingHost() {
        WritePresets();
        current = this;
        violations = AddVectoredExceptionHandler(1, [](EXCEPTION_POINTERS* exception) -> LONG {
            if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION)
                ++current->met.accessViolations;
            return EXCEPTION_CONTINUE_SEARCH;
        });
    }
    EndingHost(const EndingHost&) = delete;
    EndingHost& operator=(const EndingHost&) = delete;
    ~EndingHost() { RemoveVectoredExceptionHandler(violations); }

protected:
    /// Runs the messages until the instance has been ended, and half a second on.
    AfterTheEnd RunMessages() {
        using Clock = std::chrono::steady_clock;
        const auto run = [&](Clock::duration longest, const std::function<bool()>& done) {
            for (const auto end = Clock::now() + longest; !done() && Clock::now() < end;) {
                MSG message;
                if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
                    continue;
                }
                met.timerMessages += ended && message.message == WM_TIMER && !message.hwnd;
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        };
        run(std::chrono::seconds(10), [&] { return ended; });
        met.ended = ended;
        run(std::chrono::milliseconds(500), [] { return false; });
        met.moduleEnded = !IsComStarted();
        return met;
    }

    /// Once, from the first call that tells of a new value: ends the instance as `endInstance` does, then unloads the
    /// library, into which the call is then to return.
    void EndAndUnload(const std::function<void()>& endInstance) {
        if (std::exchange(ended, true)) return;
        endInstance();
        FreeLibrary(library);
    }
    void NoteCallAfterTheEnd() { met.hostCalls += ended; }

    template <class Signature>
    Signature* Export(const char* name) const {
        return reinterpret_cast<Signature*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    }

    // Not an Installation, which would keep the library loaded.
    const HMODULE library = LoadLibraryW(platform::AsWide(std::u16string(PluginPath().View())));
    bool ended = false;

private:
    const FreshUser user;

    static std::filesystem::path PresetsFile() {
        return std::filesystem::path(YFile::GetSystemPath(SystemPath::UserData).View()) / "Ondrimapresets.xml";
    }
    /// Three presets that each turn the gain up.
    static void WritePresets() {
        std::filesystem::create_directories(PresetsFile().parent_path());
        std::ofstream presets(PresetsFile());
        presets << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<presets>\n";
        for (int index = 0; index < 3; ++index)
            presets << "\t<preset name=\"Preset " << index << "\" parametergain=\"" << 2 + index << "\"/>\n";
        presets << "</presets>\n";
    }

    static inline EndingHost* current = nullptr;  // The handler of violations knows no more than the violation.
    void* violations = nullptr;
    AfterTheEnd met;
};

constexpr int kBlockFrames = 512;

/// `audioMasterAutomate` calls `effClose`, then `FreeLibrary`.
class EndingVst2Host final : public EndingHost {
public:
    AfterTheEnd Run() {
        using namespace Vst2;
        answering = this;
        effect = Export<AEffect*(Dispatcher)>("VSTPluginMain")(&Callback);
        if (!effect) return {};
        const auto dispatch = [&](std::int32_t opcode, std::int32_t index = 0, std::int64_t value = 0,
                                  void* data = nullptr, float option = 0) {
            return effect->dispatcher(effect, opcode, index, value, data, option);
        };
        dispatch(effOpen);
        dispatch(effSetSampleRate, 0, 0, nullptr, 48000);
        dispatch(effSetBlockSize, 0, kBlockFrames);
        dispatch(effMainsChanged, 0, 1);
        for (int index = 0; index < effect->numParams; ++index) {
            char name[256] = {};
            dispatch(effGetParamName, index, 0, name);
            if (std::string_view(name) == "Preset trigger - next") effect->setParameter(effect, index, 1);
        }
        host::Signal block = host::MakeNoise(2, kBlockFrames);
        std::array<float*, 2> channels{block[0].data(), block[1].data()};
        effect->processReplacing(effect, channels.data(), channels.data(), kBlockFrames);
        return RunMessages();
    }

private:
    static std::int64_t Callback(Vst2::AEffect* from, std::int32_t opcode, std::int32_t, std::int64_t, void*, float) {
        using namespace Vst2;
        if (opcode == audioMasterVersion) return kVstVersion;
        return from && from == answering->effect ? answering->Answer(opcode) : 0;
    }
    std::int64_t Answer(std::int32_t opcode) {
        using namespace Vst2;
        NoteCallAfterTheEnd();
        if (opcode == audioMasterAutomate)
            EndAndUnload([&] { effect->dispatcher(effect, effClose, 0, 0, nullptr, 0); });
        return opcode == audioMasterAutomate;
    }

    static inline EndingVst2Host* answering = nullptr;  // The callback knows no more than the effect.
    Vst2::AEffect* effect = nullptr;
};

/// `performEdit` releases all that the host holds of the library and unloads it. A host that first terminates the
/// instance takes its handler back at once; one that does not leaves it to the instance's destruction, which the tick
/// puts off.
class EndingVst3Host final : public EndingHost, host::Lent<Vst3::IComponentHandler> {
public:
    explicit EndingVst3Host(bool terminates) : terminates(terminates) {}

    AfterTheEnd Run() {
        using namespace Vst3;
        factory = Export<IPluginFactory*()>("GetPluginFactory")();
        PClassInfo info{};
        void* object = nullptr;
        if (!factory || factory->getClassInfo(0, &info) != kResultOk ||
            factory->createInstance(&info.cid, &IComponent::kIid, &object) != kResultOk)
            return {};
        component = static_cast<IComponent*>(object);
        component->initialize(&context);
        component->queryInterface(&IAudioProcessor::kIid, reinterpret_cast<void**>(&processor));
        component->queryInterface(&IEditController::kIid, reinterpret_cast<void**>(&controller));
        controller->setComponentHandler(this);
        ParameterInfo next{.id = kNoParameter};
        for (int index = 0; index < controller->getParameterCount(); ++index) {
            ParameterInfo parameter{};
            controller->getParameterInfo(index, &parameter);
            if (std::u16string_view(parameter.title) == u"Preset trigger - next") next = parameter;
        }
        ProcessSetup setup{kRealtime, kSample32, kBlockFrames, 48000};
        processor->setupProcessing(&setup);
        component->setActive(true);

        host::ParameterChanges changes;
        changes.addParameterData(&next.id, nullptr)->addPoint(0, 1, nullptr);
        host::EventList events;
        host::Signal block = host::MakeNoise(2, kBlockFrames);
        std::array<float*, 2> channels{block[0].data(), block[1].data()};
        AudioBusBuffers bus{2, 0, channels.data()};
        ProcessData data{.processMode = kRealtime,
                         .symbolicSampleSize = kSample32,
                         .numSamples = kBlockFrames,
                         .numInputs = 1,
                         .numOutputs = 1,
                         .inputs = &bus,
                         .outputs = &bus,
                         .inputParameterChanges = &changes,
                         .inputEvents = &events};
        processor->process(&data);
        return RunMessages();
    }

private:
    static constexpr Vst3::ParamId kNoParameter = 0xFFFFFFFF;

    Vst3::Result beginEdit(Vst3::ParamId) override { return Called(); }
    Vst3::Result endEdit(Vst3::ParamId) override { return Called(); }
    Vst3::Result restartComponent(std::int32_t) override { return Called(); }
    Vst3::Result performEdit(Vst3::ParamId, double) override {
        NoteCallAfterTheEnd();
        EndAndUnload([&] {
            if (terminates) component->terminate();
            processor->release();
            controller->release();
            component->release();
            factory->release();
            Export<bool()>("ExitDll")();
        });
        return Vst3::kResultOk;
    }
    Vst3::Result Called() {
        NoteCallAfterTheEnd();
        return Vst3::kResultOk;
    }

    const bool terminates;
    host::Lent<Vst3::FUnknown> context;
    Vst3::IPluginFactory* factory = nullptr;
    Vst3::IComponent* component = nullptr;
    Vst3::IAudioProcessor* processor = nullptr;
    Vst3::IEditController* controller = nullptr;
};

/// Says what the host met, and ends the process: with failure if the instance never reached the host.
template <class Host, class... Arguments>
[[noreturn]] void RunAndReport(Arguments... arguments) {
    const AfterTheEnd met = Host(arguments...).Run();
    std::ostringstream report;
    if (met.ended)
        report << "After the end: " << met << ", with the library " << (IsPluginLoaded() ? "loaded" : "unloaded");
    else
        report << "The instance told the host of no preset's values.";
    std::fputs((report.str() + "\n").c_str(), stderr);
    std::exit(met.ended ? 0 : 1);
}

/// Runs the host in a process of its own, since after such an end the library stays in its process for good, where
/// it would change what the other tests see.
template <class Host, class... Arguments>
void ExpectNothingAfterTheEnd(Arguments... arguments) {
    EXPECT_EXIT(RunAndReport<Host>(arguments...), testing::ExitedWithCode(0),
                "After the end: 0 access violations, 0 timer messages of the library and 0 calls of the instance; "
                "its module has ended");
}

// A host may end an instance and unload the library at once from inside a call that the instance makes into it, also
// when it makes that call from a tick of its own on the host's user-interface thread: here the automation of a preset
// that a trigger asked for. The tick runs on to its end in the library, and nothing of it may be called afterwards.
TEST(AnInstanceEndedAndUnloadedAmidATick, MeetsNothingOfItsOwnAfterwards) {
    ExpectNothingAfterTheEnd<EndingVst2Host>();
    for (const bool terminates : {true, false}) ExpectNothingAfterTheEnd<EndingVst3Host>(terminates);
}

}  // namespace
}  // namespace ondrima

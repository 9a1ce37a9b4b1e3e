#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "audio/presets/PresetDocument.h"
#include "base/text/YXmlItem.h"
#include "editor/parameters/EditorOwner.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "product/Product.h"
#include "support/common/FakeDesktop.h"
// Last, because of its macros.
#include <windows.h>

namespace ondrima::Vst2 {
namespace {

/// A host that shows each editor in a pane that fills a document window of its MDI frame, and refuses to resize
/// windows for a plug-in.
struct MdiHost : testing::Test {
    MdiHost() {
        self = this;
        const WNDCLASSW documentClass{.lpfnWndProc = DefMDIChildProcW, .lpszClassName = L"OndrimaTestDocument"};
        RegisterClassW(&documentClass);
        frame = CreateWindowW(L"STATIC", L"Frame", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20, 1200, 1000, nullptr,
                              nullptr, nullptr, nullptr);
        CLIENTCREATESTRUCT client{.hWindowMenu = nullptr, .idFirstChild = 100};
        // Close enough around the document that only its class keeps it from being resized too.
        documents = CreateWindowW(L"MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 540, 440, frame,
                                  nullptr, nullptr, &client);
        document = CreateMDIWindowW(L"OndrimaTestDocument", L"Document", WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 520, 420,
                                    documents, nullptr, 0);
        RECT inside{};
        GetClientRect(document, &inside);
        pane = CreateWindowW(L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, inside.right,
                             inside.bottom, document, nullptr, nullptr, nullptr);
    }
    ~MdiHost() override {
        if (!ended) {
            effect->dispatcher(effect, effEditClose, 0, 0, nullptr, 0);
            effect->dispatcher(effect, effClose, 0, 0, nullptr, 0);
        }
        DestroyWindow(frame);
        UnregisterClassW(L"OndrimaTestDocument", nullptr);
    }

    static std::int64_t Answer(AEffect*, int opcode, int, std::int64_t, void*, float) {
        if (opcode == audioMasterAutomate && self->onAutomate) std::exchange(self->onAutomate, nullptr)();
        return opcode == audioMasterVersion ? kVstVersion : 0;
    }
    static SIZE SizeOf(HWND window) {
        RECT bounds{};
        GetWindowRect(window, &bounds);
        return {bounds.right - bounds.left, bounds.bottom - bounds.top};
    }
    static void ExpectSize(HWND window, SIZE expected) {
        const SIZE size = SizeOf(window);
        EXPECT_EQ(std::pair(size.cx, size.cy), std::pair(expected.cx, expected.cy));
    }

    static inline MdiHost* self = nullptr;  // The callback knows no more than the effect.
    FakeDesktop desktop;
    AEffect* effect = CreateVst2Plugin(Answer, CreatePluginInstance);
    HWND frame = nullptr, documents = nullptr, document = nullptr, pane = nullptr;
    std::function<void()> onAutomate;  ///< Once, at the next change that the plug-in tells of.
    bool ended = false;
};

TEST_F(MdiHost, TheEditorResizesItsPaneAndDocumentButNotTheFrame) {
    ASSERT_TRUE(document && pane);
    ASSERT_EQ(effect->dispatcher(effect, effEditOpen, 0, 0, pane, 0), 1);
    const SIZE paneBefore = SizeOf(pane), documentBefore = SizeOf(document), documentsBefore = SizeOf(documents);
    const SIZE margin{documentBefore.cx - paneBefore.cx, documentBefore.cy - paneBefore.cy};

    YAudioPlugin& plugin = static_cast<YAudioPluginVSTAdapter*>(effect->object)->Plugin();
    ASSERT_TRUE(dynamic_cast<EditorOwner&>(plugin).ResizeEditor({700, 560}));
    ExpectSize(pane, {701, 561});
    ExpectSize(document, {700 + margin.cx + 1, 560 + margin.cy + 1});
    ExpectSize(documents, documentsBefore);
    ExpectSize(frame, {1200, 1000});
}

// A host may end an instance from inside a call that a tick of its watch makes into it, here the automation of a preset
// that a trigger asked for. The tick runs on in the instance, and an editor that changes its size then must not resize
// the host's windows, whose procedures would run after the host has let the instance go.
TEST_F(MdiHost, AnInstanceEndedAmidATickResizesNoWindowOfTheHost) {
    YAudioPlugin& plugin = static_cast<YAudioPluginVSTAdapter*>(effect->object)->Plugin();
    YXmlItem presets("presets");
    YXmlItem& preset = presets.AddSubItem(YXmlItem("preset"));
    preset.SetAttribute("name", "Louder");
    preset.SetAttribute("parametergain", "2");
    WritePresetsFile(
        presets, dynamic_cast<YAudioEffectPluginToAudioPluginAdapter&>(plugin).GetPresetManager().GetPresetFilePath());
    const auto dispatch = [&](int opcode, int index = 0, std::int64_t value = 0, void* data = nullptr,
                              float option = 0) {
        return effect->dispatcher(effect, opcode, index, value, data, option);
    };
    dispatch(effSetSampleRate, 0, 0, nullptr, 48000);
    dispatch(effSetBlockSize, 0, 512);
    dispatch(effMainsChanged, 0, 1);
    ASSERT_EQ(dispatch(effEditOpen, 0, 0, pane), 1);
    const SIZE paneBefore = SizeOf(pane), documentBefore = SizeOf(document);
    bool resized = true;
    onAutomate = [&] {
        dispatch(effClose);
        ended = true;
        resized = dynamic_cast<EditorOwner&>(plugin).ResizeEditor({700, 560});
    };

    int next = 0;
    for (char name[256] = {}; next < effect->numParams; ++next)
        if (dispatch(effGetParamName, next, 0, name); std::string_view(name) == "Preset trigger - next") break;
    ASSERT_LT(next, effect->numParams);
    effect->setParameter(effect, next, 1);
    std::vector<float> left(512), right(512);
    std::array<float*, 2> channels{left.data(), right.data()};
    effect->processReplacing(effect, channels.data(), channels.data(), 512);
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !ended && std::chrono::steady_clock::now() < end;) {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    ASSERT_TRUE(ended) << "The preset was not loaded.";
    EXPECT_FALSE(resized);
    ExpectSize(pane, paneBefore);
    ExpectSize(document, documentBefore);
}

}  // namespace
}  // namespace ondrima::Vst2

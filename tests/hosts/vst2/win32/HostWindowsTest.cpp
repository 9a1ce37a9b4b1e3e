#include <gtest/gtest.h>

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
        effect->dispatcher(effect, effEditClose, 0, 0, nullptr, 0);
        effect->dispatcher(effect, effClose, 0, 0, nullptr, 0);
        DestroyWindow(frame);
        UnregisterClassW(L"OndrimaTestDocument", nullptr);
    }

    static std::int64_t Answer(AEffect*, int opcode, int, std::int64_t, void*, float) {
        return opcode == audioMasterVersion ? kVstVersion : 0;
    }
    static SIZE SizeOf(HWND window) {
        RECT bounds{};
        GetWindowRect(window, &bounds);
        return {bounds.right - bounds.left, bounds.bottom - bounds.top};
    }

    FakeDesktop desktop;
    AEffect* effect = CreateVst2Plugin(Answer, CreatePluginInstance);
    HWND frame = nullptr, documents = nullptr, document = nullptr, pane = nullptr;
};

TEST_F(MdiHost, TheEditorResizesItsPaneAndDocumentButNotTheFrame) {
    ASSERT_TRUE(document && pane);
    ASSERT_EQ(effect->dispatcher(effect, effEditOpen, 0, 0, pane, 0), 1);
    const SIZE paneBefore = SizeOf(pane), documentBefore = SizeOf(document), documentsBefore = SizeOf(documents);
    const SIZE margin{documentBefore.cx - paneBefore.cx, documentBefore.cy - paneBefore.cy};

    YAudioPlugin& plugin = static_cast<YAudioPluginVSTAdapter*>(effect->object)->Plugin();
    ASSERT_TRUE(dynamic_cast<EditorOwner&>(plugin).ResizeEditor({700, 560}));
    const auto expectSize = [](HWND window, SIZE expected) {
        const SIZE size = SizeOf(window);
        EXPECT_EQ(std::pair(size.cx, size.cy), std::pair(expected.cx, expected.cy));
    };
    expectSize(pane, {701, 561});
    expectSize(document, {700 + margin.cx + 1, 560 + margin.cy + 1});
    expectSize(documents, documentsBefore);
    expectSize(frame, {1200, 1000});
}

}  // namespace
}  // namespace ondrima::Vst2

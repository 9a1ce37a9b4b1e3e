/*
 * Opens, resizes and closes the plug-in's editor in an off-screen host window, and records each
 * size the host is asked for. Dispatch makes the host's calls and Resize stands for a size change
 * that begins in the editor, while Answer is the way back and agrees or refuses as the test sets
 * it. A resize reaches the host only between opening and closing the editor.
 */
#include <gtest/gtest.h>

#include "base/module/YWindowsModule.h"
#include "editor/parameters/EditorOwner.h"
#include "gui/controls/YStyle.h"
#include "gui/controls/YWindows.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "product/Product.h"
#include "product/ProductStyle.h"
#include "support/common/FakeDesktop.h"
#include "support/common/Printers.h"
#include "support/gui/OffScreenPort.h"

namespace ondrima::Vst2 {
namespace {

/// A host that may refuse to resize its window, and an editor's window of its own.
struct Vst2Editor : testing::Test {
    Vst2Editor() {
        self = this;
        auto port = std::make_unique<OffScreenPort>();
        // The port is given away below, so a plain pointer is kept for reading window sizes later.
        screen = port.get();
        hostWindow = port->Create(u"Host", {40, 40, 839, 639}, false);
        port->Show(hostWindow, WindowPort::ShowState::Normal);
        YWindows::CreateGlobal(static_cast<YWindowsModule&>(YModule::Instance()), LoadUserStyle(), std::move(port));
    }
    ~Vst2Editor() override { Dispatch(effClose); }

    static std::int64_t Answer(AEffect*, int opcode, int index, std::int64_t value, void*, float) {
        // This must come before self is used: the effect is created by a member initializer, ahead
        // of the constructor body that sets self.
        if (opcode == audioMasterVersion) return kVstVersion;
        if (opcode != audioMasterSizeWindow) return 0;
        // The width comes in the index and the height in the value.
        self->asked.push_back({index, static_cast<int>(value)});
        return self->agrees;
    }

    std::int64_t Dispatch(int opcode, int index = 0, std::int64_t value = 0, void* data = nullptr) {
        return effect->dispatcher(effect, opcode, index, value, data, 0);
    }
    // A plug-in without an editor owner would make the cast throw and fail the test.
    bool Resize(EditorSize size) { return dynamic_cast<EditorOwner&>(Plugin()).ResizeEditor(size); }
    YAudioPlugin& Plugin() { return static_cast<YAudioPluginVSTAdapter*>(effect->object)->Plugin(); }
    YSize HostWindowSize() { return screen->GetBounds(hostWindow).Size(); }

    static inline Vst2Editor* self = nullptr;
    FakeDesktop desktop;
    AEffect* effect = CreateVst2Plugin(Answer, CreatePluginInstance);
    OffScreenPort* screen = nullptr;
    WindowHandle hostWindow{};
    bool agrees = true;
    std::vector<EditorSize> asked;
};

TEST_F(Vst2Editor, AsksTheHostForASizeAndResizesItsWindowIfItRefuses) {
    EXPECT_EQ(Dispatch(effEditKeyDown, u'a'), 0) << "There is no editor yet.";
    ERect* rect = nullptr;
    // The size is available before the editor is opened, so that a host can make its window first.
    ASSERT_EQ(Dispatch(effEditGetRect, 0, 0, &rect), 1);
    EXPECT_GT(rect->right, 4);
    EXPECT_GT(rect->bottom, 4);
    EXPECT_FALSE(Resize({700, 500})) << "It is not open.";
    EXPECT_EQ(asked, std::vector<EditorSize>{});

    ASSERT_EQ(Dispatch(effEditOpen, 0, 0, reinterpret_cast<void*>(hostWindow)), 1);
    const YSize untouched = HostWindowSize();
    EXPECT_TRUE(Resize({700, 500}));
    EXPECT_EQ(asked, (std::vector<EditorSize>{{700, 500}})) << "Once, with no echo of the new size.";
    // This host agrees but does not resize anything, so an unchanged window shows that the plug-in
    // left the work to it.
    EXPECT_EQ(HostWindowSize(), untouched);

    agrees = false;
    asked.clear();
    EXPECT_TRUE(Resize({720, 540}));
    EXPECT_EQ(asked, (std::vector<EditorSize>{{720, 540}}));
    // After a refusal the plug-in resizes the host's window itself, to one more than the editor's
    // size each way: 720 by 540 gives 721 by 541.
    EXPECT_EQ(HostWindowSize(), (YSize{721, 541}));
    // The rectangle must follow the resize even though the host refused it, and it gives 720 by
    // 540 without the extra one.
    Dispatch(effEditGetRect, 0, 0, &rect);
    EXPECT_EQ(std::tuple(rect->left, rect->top, rect->right, rect->bottom), std::tuple(0, 0, 720, 540));

    Dispatch(effEditClose);
    asked.clear();
    EXPECT_FALSE(Resize({800, 600}));
    EXPECT_EQ(asked, std::vector<EditorSize>{});
}

}  // namespace
}  // namespace ondrima::Vst2

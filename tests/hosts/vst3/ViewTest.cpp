/*
 * Drives an adapter and its editor view through the calls a host makes, with the fixture standing
 * in for the host's frame and an off-screen window for its parent. A view gets its frame by
 * setFrame and its editor by attached, and gives the editor up again by removed and release. Sizes
 * travel both ways: onSize brings the host's, while ChangeEditorSize asks the frame for one. The
 * later tests change the order in which views, adapter and module go away.
 */
#include <gtest/gtest.h>

#include "base/module/YWindowsModule.h"
#include "gui/controls/YStyle.h"
#include "gui/controls/YWindows.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"
#include "product/Product.h"
#include "product/ProductStyle.h"
#include "support/common/FakeDesktop.h"
#include "support/gui/OffScreenGui.h"

namespace ondrima::Vst3 {
namespace {

struct Vst3View : testing::Test, IPlugFrame {
    // The members are initialised before this body runs, so the adapter already exists when
    // YModule::Instance() is called. The parent window has to be made before the port is moved
    // into YWindows.
    Vst3View() {
        auto port = std::make_unique<OffScreenPort>();
        parent = reinterpret_cast<void*>(port->Create(u"Host", OffScreenPort::kScreen, false));
        YWindows::CreateGlobal(static_cast<YWindowsModule&>(YModule::Instance()), LoadUserStyle(), std::move(port));
    }

    Result queryInterface(const Uid*, void**) override { return kNoInterface; }
    // The test framework owns the fixture, so the count is a fixed 1 and the frame never deletes
    // itself.
    std::uint32_t addRef() override { return 1; }
    std::uint32_t release() override { return 1; }
    // Answers within the request itself: the view's onSize runs before its call to resizeView
    // returns. An echo would therefore show up as a second request in the count.
    Result resizeView(IPlugView* resized, ViewRect* size) override {
        ++resizeRequests;
        return resized->onSize(size);
    }

    FakeDesktop desktop;
    // Holds the reference that came with new. The fixture does not give it back, so every test
    // calls release once.
    YAudioPluginVST3Adapter* adapter = new YAudioPluginVST3Adapter(CreatePluginInstance);
    void* parent = nullptr;
    int resizeRequests = 0;
};

TEST_F(Vst3View, EachSideResizesTheOtherWithoutAnEcho) {
    // The name is matched with its case, and a null name gets no view either.
    EXPECT_FALSE(adapter->createView("Editor") || adapter->createView(nullptr));
    IPlugView* const view = adapter->createView("editor");
    ViewRect rect{10, 10, 20, 2000};
    // Nothing is attached yet, so there is no editor whose limits could be asked.
    EXPECT_EQ(view->checkSizeConstraint(&rect), kResultFalse);
    EXPECT_EQ(view->onKeyDown(u'a', 0, 0), kResultFalse);
    ASSERT_EQ(view->attached(parent, "HWND"), kResultOk);
    // An attached view without a frame has nobody to ask for a new size, so the change is refused.
    EXPECT_FALSE(adapter->ChangeEditorSize({800, 700}));
    EXPECT_EQ(view->setFrame(this), kResultOk);

    EXPECT_EQ(view->checkSizeConstraint(&rect), kResultOk);
    // The width of 10 is widened by moving the right edge, while the height of 1990 is large
    // enough to stay.
    EXPECT_GE(rect.right, 560);
    EXPECT_EQ(rect.bottom, 2000);
    EXPECT_EQ(view->onSize(&rect), kResultOk);
    EXPECT_EQ(resizeRequests, 0);

    EXPECT_TRUE(adapter->ChangeEditorSize({1000, 700}));
    EXPECT_EQ(resizeRequests, 1);
    // The answer starts at 0, 0, although the host's last rectangle started at 10, 10.
    view->getSize(&rect);
    EXPECT_EQ(std::tuple(rect.left, rect.top, rect.right, rect.bottom), std::tuple(0, 0, 1000, 700));

    EXPECT_EQ(view->removed(), kResultOk);
    EXPECT_EQ(view->release(), 0u);
    EXPECT_FALSE(adapter->ChangeEditorSize({800, 700}));
    adapter->release();
}

TEST_F(Vst3View, OnlyTheViewThatShowsTheEditorClosesIt) {
    IPlugView* const first = adapter->createView("editor");
    first->setFrame(this);
    ASSERT_EQ(first->attached(parent, "HWND"), kResultOk);
    // This view never showed the editor, so its release must neither close it nor cut the first
    // view's way to the frame.
    adapter->createView("editor")->release();
    EXPECT_TRUE(adapter->Plugin().IsEditorOpen());
    EXPECT_TRUE(adapter->ChangeEditorSize({1000, 700}));

    IPlugView* const second = adapter->createView("editor");
    // The second view takes the editor over while the first is still attached. From here on only
    // the second one's removed may close it.
    ASSERT_EQ(second->attached(parent, "HWND"), kResultOk);
    first->removed();
    first->release();
    EXPECT_TRUE(adapter->Plugin().IsEditorOpen());
    second->removed();
    EXPECT_FALSE(adapter->Plugin().IsEditorOpen());
    second->release();
    adapter->release();
}

TEST_F(Vst3View, MayBeReleasedAfterThePluginAndWhileAttached) {
    IPlugView* const view = adapter->createView("editor");
    ASSERT_EQ(view->attached(parent, "HWND"), kResultOk);
    // The view still works after the caller's last reference to the adapter is gone. The module is
    // looked for only once the view has been released too.
    adapter->release();
    EXPECT_EQ(view->release(), 0u);
    EXPECT_FALSE(YModule::Find());
}

TEST_F(Vst3View, TheLastInstanceMayBeRemovedFromUnderItsOwnMenu) {
    YWindowSystem& windows = YWindows::Instance().GetWindowSystem();
    auto& port = static_cast<OffScreenPort&>(windows.GetPort());
    port.Show(WindowHandle{reinterpret_cast<std::uintptr_t>(parent)}, WindowPort::ShowState::Normal);
    IPlugView* const view = adapter->createView("editor");
    ASSERT_EQ(view->attached(parent, "HWND"), kResultOk);

    // Queued before the click, so that it runs while the menu that the click opens is still up.
    port.Then([&] {
        view->removed();
        view->release();
        adapter->release();
    });
    const YControl& areas = FindControl(*windows.GetWindows().front(), u"Areas");
    port.Click(areas.GetScreenPosition() + areas.GetVisibleRect().Center());
    port.Advance(200);
    EXPECT_FALSE(port.HasSteps());
    EXPECT_EQ(port.VisibleWindows().size(), 1u) << "Only the host's.";

    (new YAudioPluginVST3Adapter(CreatePluginInstance))->release();
    EXPECT_FALSE(YModule::Find()) << "The next instance takes the module with it.";
}

}  // namespace
}  // namespace ondrima::Vst3

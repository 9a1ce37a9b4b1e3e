/*
 * Checks the tree of controls itself: numbering and ownership, what a deletion must undo, styles,
 * painting and captions. Tests build a window, change or delete something in it, and then look at
 * links, paint counts or single pixels. Three suites share the GuiTest fixture under different
 * names, while ControlWithoutRegistry does without it. Pixels are given from the window's corner,
 * and the client area begins at 4, 22.
 */
#include "ProbeControls.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

using ControlTree = GuiTest;
using ControlPainting = GuiTest;
using ControlCaption = GuiTest;
using Controls = std::vector<YControl*>;

TEST(ControlWithoutRegistry, NumbersItselfAndOwnsItsSubtree) {
    auto root = std::make_unique<YControl>();
    auto& first = root->Add<YControl>();
    auto& named = root->Add<YControl>(u"Name");
    auto& last = root->Add<YControl>();
    const ControlRef leaf(&named.Add<YControl>());
    // A control with a name of its own uses up no number, so `last` follows `first` directly.
    EXPECT_EQ(last.GetId().ToInteger(), first.GetId().ToInteger() + 1);
    // With no window in the tree, the root stands in for it.
    EXPECT_EQ(&leaf->GetWindow(), root.get());

    named.Delete();
    EXPECT_FALSE(leaf);
    EXPECT_EQ(root->GetChildren(), (Controls{&first, &last}));
}

TEST_F(ControlTree, ADeletedControlIsForgottenEverywhere) {
    PlainWindow window;
    auto& panel = window.Add<Probe>(YPoint{0, 0}, YSize{100, 60});
    auto& doomed = panel.Add<Probe>(YPoint{0, 0});
    auto& other = window.Add<Probe>(YPoint{120, 0});
    // From here to the press, `doomed` gets into the links its deletion has to clear: client,
    // linked control, collapse group, default button, focus, capture and hover.
    panel.SetClientControl(&doomed);
    other.SetLinkedControl(&doomed);
    doomed.CollapseWith(other);
    panel.CollapseWith(other);
    doomed.MakeDefaultButton();
    ShowWindow(window);
    Press(doomed);
    ASSERT_TRUE(doomed.IsFocused() && doomed.IsCaptureTarget() && doomed.IsHovered());

    doomed.Delete();
    EXPECT_EQ(port.GetCapture(), WindowHandle::None);
    for (const YControl* link : {window.GetFocusedControl(), window.GetCapturedChild(), panel.GetCapturedChild(),
                                 panel.GetHoveredChild(), panel.GetClientControl(), other.GetLinkedControl()})
        EXPECT_EQ(link, nullptr);
    // The button-up and Enter were meant for `doomed` and must find nothing in its place.
    Release();
    HitKey(YKey::Enter);
    for (const YControl* next : {&panel, &other}) {
        HitKey(YKey::Tab);
        EXPECT_TRUE(next->IsFocused()) << "The tab order closes over the gap.";
    }
    // `other` joined `doomed` and `panel` in one collapse group, which must outlive `doomed`.
    other.SetCollapsed(true);
    EXPECT_TRUE(panel.IsCollapsed());
}

TEST_F(ControlTree, DeleteChildrenKeepsThoseBeforeTheIndexAndThoseMarked) {
    PlainWindow window;
    auto& first = window.Add<YControl>();
    auto& focused = window.AddLayout<YLayoutTop>().Add<YControl>().Add<YControl>();
    auto& kept = window.Add<YControl>();
    // Counts just for a deletion from an index: the call without one removes this control too.
    kept.flags.keptOnPartialDelete = true;
    focused.SetFocus();

    EXPECT_TRUE(window.DeleteChildren(1));
    EXPECT_EQ(window.GetChildren(), (Controls{&first, &kept}));
    EXPECT_TRUE(window.GetLayouts().empty());
    EXPECT_FALSE(window.DeleteChildren());
    EXPECT_TRUE(window.GetChildren().empty());

    ShowWindow(window);
    Drag(window, {50, 10}, {60, 10});
    EXPECT_EQ(window.GetPosition(), (YPoint{110, 100})) << "An emptied window can still be moved.";
}

TEST_F(ControlTree, AChildMayBeAMemberOfItsParent) {
    struct Composite : Probe {
        using Probe::Probe;
        // Ends with ~Composite, before the Probe its parent is built on. It has to leave the tree
        // by itself then, since the parent must neither delete a member nor keep its address.
        Probe part{this, {0, 0}};
    };
    PlainWindow window;
    auto& composite = window.Add<Composite>(YPoint{0, 0}, YSize{100, 60});
    ShowWindow(window);
    Press(composite.part);
    // Set after the press, which may send events. When the deletion ends the capture of `part`,
    // none may reach `composite`.
    composite.reaction = [](YSystemEvent&) { return ADD_FAILURE() << "A half-destroyed control got an event.", false; };
    composite.Delete();
    Release();
}

TEST_F(ControlTree, AnotherStyleHasTheWindowMeasuredAgain) {
    // Declared before the window, which uses it until its own end.
    FixedMetricStyle wide;
    wide.Of(YControlType::Window).frame = 10;
    YWindow window(u"Styled");
    window.layoutHints.minClientSize = {50, 30};
    ShowWindow(window);
    EXPECT_EQ(window.GetSize(), (YSize{58, 56}));
    window.SetStyle(&wide);
    // The frame goes from 4 to 10: 50 + 20 wide, 30 + 22 + 10 high.
    EXPECT_EQ(window.GetSize(), (YSize{70, 62}));

    const YWindow owned(u"Owned", {.owner = &window});
    EXPECT_EQ(&owned.GetStyle(), &wide);
}

TEST_F(ControlPainting, RendersOnlyWhatTheDirtyAreaTouches) {
    PlainWindow window;
    auto& panel = window.Add<Probe>(YPoint{0, 0}, YSize{100, 60});
    auto& left = panel.Add<Probe>(YPoint{0, 0});
    auto& halfOutside = panel.Add<Probe>(YPoint{76, 0});
    ShowWindow(window);
    // Clears the counts and lets Settle() finish the painting, so the result holds the paints of
    // `panel`, `left` and `halfOutside` due to this change.
    const auto paintsAfter = [&](auto change) {
        panel.paints = left.paints = halfOutside.paints = 0;
        change();
        Settle();
        return std::vector{panel.paints, left.paints, halfOutside.paints};
    };

    // Two requests make one paint, and the parent is not painted for its child.
    EXPECT_EQ(paintsAfter([&] { left.Invalidate(), left.Invalidate(); }), (std::vector{0, 1, 0}));
    EXPECT_EQ(paintsAfter([&] { panel.InvalidateRect({80, 5, 500, 9}); }), (std::vector{1, 0, 1}));
    // `halfOutside` begins at 2 + 76 = 78 in `panel`: 80 - 78 = 2, 5 - 2 = 3, and the panel's last
    // column 99 gives 21.
    EXPECT_EQ(halfOutside.GetPaintState().paintRect, (YRect{2, 3, 21, 7}));
    EXPECT_EQ(paintsAfter([&] { panel.InvalidateRect({200, 0, 300, 9}); }), (std::vector{0, 0, 0}));
    // Hiding drops the request of `left` itself; `panel` paints the ground it leaves.
    EXPECT_EQ(paintsAfter([&] { left.Invalidate(), left.SetVisible(false); }), (std::vector{1, 0, 0}));
    EXPECT_FALSE(left.GetPaintState().dirty);
    EXPECT_EQ(paintsAfter([&] { window.SetSize({220, 110}); }), (std::vector{1, 0, 1}));
}

TEST_F(ControlPainting, AFreeChildShowsWhenItIsRevealedAndLeavesNoTraceWhenItShrinks) {
    PlainWindow window;
    auto& child = window.Add<Probe>(YPoint{0, 0});
    child.SetVisible(false);
    ShowWindow(window);
    child.SetVisible(true);
    // This is {30, 10} in the child: inside its 40 x 20, but outside once the width is 10.
    EXPECT_EQ(PixelAt(window, {34, 32}), FixedMetricStyle::kFill);
    child.SetSize({10, 20});
    EXPECT_EQ(PixelAt(window, {34, 32}), FixedMetricStyle::kWindowFill);
}

TEST_F(ControlPainting, AWindowBitmapIsTheWholeLookAndHasNoFrame) {
    YBitmap picture;
    picture.Create({200, 100});
    YDrawerToYBitmap(picture).FillRectangle({0, 0, 199, 99}, YColor::FromRgb(1, 2, 3), YColorOp::Copy);
    PlainWindow window;
    window.SetWindowBitmap(&picture);
    ShowWindow(window);
    EXPECT_EQ(PixelAt(window, {0, 0}), YColor::FromRgb(1, 2, 3));
    EXPECT_FALSE(window.GetResizeEdges({199, 50}).Any());
}

TEST_F(ControlCaption, SettingTheTextDropsTheContentAndTitlesTheWindow) {
    PlainWindow window;
    window.SetCaption(u"Title");
    EXPECT_EQ(port.GetTitle(windowSystem.GetNativeHandle(window)), u"Title");
    window.SetCaptionContent(CreateTextContent(u"Attached"));
    EXPECT_EQ(window.GetCaptionContent()->GetText(), u"Attached");
    // The same text as before, so a shortcut for unchanged text would leave the attached content
    // in place.
    window.SetCaption(u"Title");
    EXPECT_EQ(window.GetCaptionContent()->GetText(), u"Title");
}

TEST_F(ControlCaption, KeepsItsHelpButtonOnlyIfThereIsHelp) {
    // Each case gets a new window and runs `prepare` on it before the showing, so no help carries
    // over from one to the next.
    const auto keepsButton = [&](std::function<void(YControl&, YControl&, YCaptionButton&)> prepare) {
        PlainWindow window;
        prepare(window, window.Add<YControl>(), window.AddCaptionButton(u"Extra", CreateTextContent(u"x")));
        ShowWindow(window);
        return window.GetCaptionButtons().help;
    };
    EXPECT_FALSE(keepsButton([](auto&, auto&, auto&) {}));
    EXPECT_TRUE(keepsButton([](auto& window, auto&, auto&) { window.SetHelp(u"?"); }));
    EXPECT_TRUE(keepsButton([](auto&, auto& child, auto&) { child.flags.helpThroughContent = true; }));
    // Help of something hidden does not count, for a child as for a caption button.
    EXPECT_FALSE(keepsButton([](auto&, auto& child, auto&) { child.SetHelp(u"?"), child.SetVisible(false); }));
    EXPECT_TRUE(keepsButton([](auto&, auto&, auto& button) { button.help = u"?"; }));
    EXPECT_FALSE(keepsButton([](auto&, auto&, auto& button) { button.help = u"?", button.flags.visible = false; }));
}

}  // namespace
}  // namespace ondrima

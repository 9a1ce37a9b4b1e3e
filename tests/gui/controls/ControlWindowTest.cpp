/*
 * Exercises windows through a port that the tests can steer: how they open, take a style, run
 * modally, close with their owners, get dragged and stay within the work area. The fixture shows a
 * main window first; the tests then act as a user would, with keys, clicks and drags, and read the
 * result back from the window system. ShowModal returns when its run has ended, so whatever ends
 * it is queued with Then beforehand and happens inside the run. Rectangles include their last
 * pixel: 200 pixels from 100 on end at 299.
 */
#include "ProbeControls.h"
#include "base/streams/YFile.h"
#include "gui/controls/ControlState.h"
#include "gui/controls/YWindowMenu.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

// It is an event target too, because handlers connected to OnClose name the fixture as their
// receiver.
class ControlWindow : public GuiTest, public YEventTarget {
protected:
    ControlWindow() { ShowWindow(main); }

    // Asks the window system and not the control, so a test sees where the window really ended up.
    YRect Bounds(const YControl& window) { return windowSystem.GetWindowRect(window); }

    PlainWindow main;
    // Placed clear of main, which ends at x = 299, so that neither window covers the other when a
    // test clicks.
    PlainWindow dialog{{500, 100}};
};

TEST_F(ControlWindow, OpeningScalesTheSizeAndGivesTheLookOfAWindow) {
    style.resources.scaleX = 2;
    // The size is scaled and the position is not: 300 becomes 600 while {5, 6} stays. A height of
    // 0 opens as 1.
    const YWindow scaled(u"Scaled", {.position = {5, 6}, .size = {300, 0}});
    EXPECT_EQ(Bounds(scaled), YRect::FromSize({5, 6}, {600, 1}));
    EXPECT_EQ(scaled.GetControlType(), YControlType::Window);
    EXPECT_EQ(scaled.GetCaptionType(), YCaptionType::Large);

    YControl panel;
    // A type set before opening is kept, where the window above got its type by itself. Opening a
    // second time throws.
    panel.SetControlType(YControlType::Panel);
    panel.OpenWindow();
    EXPECT_EQ(panel.GetControlType(), YControlType::Panel);
    EXPECT_THROW(panel.OpenWindow(), YException);
}

TEST_F(ControlWindow, OpeningTakesTheStyleOfAnOwnerThatHasOneOfItsOwn) {
    FixedMetricStyle large;
    large.resources.scaleX = 3;
    PlainWindow owner;
    owner.SetStyle(&large);
    const YWindow styled(u"Styled", {.owner = &owner, .size = {100, 10}});
    // The owner main has no style of its own, so nothing is handed on and 100 stays 100.
    const YWindow plain(u"Plain", {.owner = &main, .size = {100, 10}});
    EXPECT_EQ(styled.GetOwnStyle(), &large);
    EXPECT_EQ(Bounds(styled).Width(), 300) << "scaled by the style that it took";
    EXPECT_EQ(plain.GetOwnStyle(), nullptr);
    EXPECT_EQ(Bounds(plain).Width(), 100);
}

// The two runs nest: the outer action starts the run of inner within that of dialog, and the inner
// action ends it. The outer action then goes on to end dialog.
TEST_F(ControlWindow, AModalRunTakesTheOwnersInputAndGivesTheFocusBack) {
    auto& below = main.Add<Probe>(YPoint{});
    main.Refresh();
    PlainWindow inner({800, 100});
    Then([&] {
        Then([&] {
            // While the runs last, main gets no input: the click never reaches the probe, and
            // focusing main leaves inner active.
            Click(below);
            main.FocusWindow();
            EXPECT_TRUE(inner.IsWindowActive());
            inner.EndModal(YModalValue::Yes);
            // The first result counts. This second call must not turn Yes into No.
            inner.EndModal(YModalValue::No);
        });
        EXPECT_EQ(inner.ShowModal(&dialog), YModalValue::Yes);
        dialog.EndModal(YModalValue::Ok);
    });
    // The owner may be a control inside a window; it is the window around it that is blocked, and
    // that gets the focus back.
    EXPECT_EQ(dialog.ShowModal(&below), YModalValue::Ok);
    EXPECT_EQ(below.Count(YSystemEvent::Type::LeftButtonDown), 0);
    EXPECT_TRUE(main.IsWindowActive() && !dialog.IsWindowVisible());
}

TEST_F(ControlWindow, EveryWayOfLosingAModalWindowEndsItsRun) {
    using enum YModalValue;
    std::unique_ptr<PlainWindow> owner, modal;
    // Each case pairs an action with the result that ShowModal must return. Hiding the modal
    // window gives None, unlike closing or destroying it, which cancels. Hiding the owner does not
    // end the run, so in the last case the later Ok still counts.
    const std::vector<std::pair<std::function<void()>, YModalValue>> cases{
        {[&] { HitKey(YKey::Escape); }, Cancel},
        {[&] { modal->CloseWindow(); }, Cancel},
        {[&] { modal->HideWindow(); }, None},
        {[&] { modal.reset(); }, Cancel},
        {[&] { owner->CloseWindow(); }, Cancel},
        {[&] { owner.reset(); }, Cancel},
        {[&] { owner->HideWindow(), owner->ShowAsWindow(), modal->EndModal(Ok); }, Ok},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        // New windows for each case, since some cases destroy theirs. The actions hold the
        // pointers by reference and so reach the current pair.
        owner = std::make_unique<PlainWindow>();
        modal = std::make_unique<PlainWindow>();
        ShowWindow(*owner);
        Then(cases[index].first);
        EXPECT_EQ(modal->ShowModal(owner.get()), cases[index].second) << index;
    }
}

TEST_F(ControlWindow, ClosingAnOwnerEndsBothOfTwoNestedRuns) {
    PlainWindow inner;
    Then([&] {
        // This runs in the innermost loop but closes the window of the outer one. Both runs have
        // to unwind, inner first, as its ShowModal was called from within the run of dialog.
        Then([&] { dialog.Close(); });
        EXPECT_EQ(inner.ShowModal(&dialog), YModalValue::Cancel);
    });
    EXPECT_EQ(dialog.ShowModal(&main), YModalValue::Cancel);
}

TEST_F(ControlWindow, EscapeAsksFirstOrDoesNothingIfTheWindowSaysSo) {
    bool agree = false;
    registry.askQuestion = [&](YControl&, const YString& question) {
        EXPECT_EQ(question, u"Are you sure you want to close the application?");
        // Refuses the first time and agrees from then on.
        return std::exchange(agree, true);
    };
    main.windowFlags.confirmClose = true;
    HitKey(YKey::Escape);
    main.windowFlags.closeOnEscape = false;
    // Had this Escape asked, the answer would have been yes and the window would be gone. That it
    // is still visible shows that the flag stops the key before the question.
    HitKey(YKey::Escape);
    EXPECT_TRUE(main.IsWindowVisible());
    main.windowFlags.closeOnEscape = true;
    HitKey(YKey::Escape);
    EXPECT_FALSE(main.IsWindowVisible());
}

TEST_F(ControlWindow, OwnedWindowsFollowTheirOwnerAndCloseBeforeIt) {
    std::string order;
    auto second = std::make_unique<PlainWindow>();
    main.OnClose.Connect(this, [&] { order += 'm'; });
    dialog.OnClose.Connect(this, [&] { order += '1'; });
    // This window destroys itself in its own close event, so main must not touch it again while it
    // goes on closing the others.
    second->OnClose.Connect(this, [&] { order += '2', second.reset(); });
    dialog.Show(&main);
    second->Show(&main);
    // Dialog already belongs to main, so this would close a circle. The call is ignored and main
    // stays without an owner.
    main.SetOwner(&dialog);
    EXPECT_EQ(main.GetOwnerWindow(), nullptr) << "Ownership has no cycles.";

    main.HideWindow();
    EXPECT_TRUE(port.VisibleWindows().empty());
    main.ShowAsWindow();
    EXPECT_EQ(port.VisibleWindows().size(), 3u);
    main.Close();
    // The owned windows close in the order in which they were shown, and main comes last.
    EXPECT_EQ(order, "12m");
}

TEST_F(ControlWindow, SavesItsStateOnlyIfItWasShownAndNotCancelled) {
    YWindow window(u"Remembered", {.owner = &main});
    window.windowFlags.saveStateOnlyWhenConfirmed = true;
    const auto saved = [&] { return YFile::Exists(GetControlStateFileName(window)); };
    // Hiding a window that was never shown writes nothing. After that, closing counts as cancelled
    // and writes nothing either, while ending with Ok saves, even though the window was not run
    // modally.
    window.HideWindow();
    EXPECT_FALSE(saved());
    window.Show();
    window.Close();
    EXPECT_FALSE(saved());
    window.Show();
    window.EndModal(YModalValue::Ok);
    EXPECT_TRUE(saved());
}

TEST_F(ControlWindow, APopupEndsWhenTheFocusLeavesButNotForItsOwnDialog) {
    YWindowMenu popup;
    popup.layoutHints.minClientSize = {50, 50};
    Then([&] {
        Then([&] { dialog.EndModal(YModalValue::Ok); });
        // The focus moves to a window that the popup owns, which must not end the popup. Switching
        // away from the application afterwards does.
        dialog.ShowModal(&popup);
        EXPECT_TRUE(popup.IsWindowActive());
        port.SwitchAway();
    });
    EXPECT_EQ(popup.ShowModal(&main), YModalValue::Cancel);
}

/// Keeps the left half of a window.
struct HalvingStyle : FixedMetricStyle {
    void GetWindowShape(const YControl& window, YAlphaMask& shape) const override {
        shape.Create(window.GetSize());
        // Covers the columns below half the width, such as 0 to 99 of 200. The others are not
        // written here, so they stay as Create leaves them.
        for (int y = 0; y < shape.GetHeight(); ++y)
            for (int x = 0; x < shape.GetWidth() / 2; ++x) shape.SetCoverage(x, y, 255);
    }
};

TEST_F(ControlWindow, TakesTheShapeThatItsStyleGivesUnlessItShowsABitmap) {
    // At x = 150 the probe lies in the right half of a window 200 wide, which is the half that the
    // style cuts away.
    auto& behind = main.Add<Probe>(YPoint{150, 40});
    main.Refresh();
    HalvingStyle halving;
    const YBitmap background({200, 100});
    for (const bool withBitmap : {false, true}) {
        PlainWindow shaped;
        shaped.SetStyle(&halving);
        if (withBitmap) shaped.SetWindowBitmap(&background);
        ShowWindow(shaped);
        Click(behind);
        // The count runs on over both passes. In the first the click falls through the missing
        // half and makes it 1; in the second the bitmap keeps the window whole, so the click is
        // caught and it stays 1.
        EXPECT_EQ(behind.Count(YSystemEvent::Type::LeftButtonDown), 1) << withBitmap;
    }
}

TEST_F(ControlWindow, AModalRunKeepsItsOwnerOrDropsItAsAsked) {
    dialog.SetOwner(&main);
    // The order matters, as the second pass takes the owner away for good. Passing nullptr is not
    // the same as passing nothing, which keeps the owner.
    for (const bool dropsOwner : {false, true}) {
        Then([&] { dialog.EndModal(YModalValue::Ok); });
        dropsOwner ? dialog.ShowModal(nullptr) : dialog.ShowModal();
        EXPECT_EQ(dialog.GetOwnerWindow(), dropsOwner ? nullptr : &main) << dropsOwner;
    }
}

TEST_F(ControlWindow, FindsTheEdgesOfItsFrame) {
    main.Add<Probe>(YPoint{0, 60});
    main.Refresh();
    struct Case {
        YPoint point;
        YResizeEdges edges;
        YStdCursor cursor;
    };
    // Corners reach further in than edges do. The column 180 is 19 pixels from the last one, 199:
    // at height 50 that is no edge, but at height 90 it counts as right and bottom together.
    for (const auto& [point, edges, cursor] : {
             Case{{197, 50}, {.right = true}, YStdCursor::ArrowLR}, Case{{180, 50}, {}, YStdCursor::Arrow},
             Case{{180, 90}, {.right = true, .bottom = true}, YStdCursor::Size},
             Case{{100, 5}, {.top = true}, YStdCursor::ArrowUD},
             Case{{10, 90}, {}, YStdCursor::Arrow},  // Over the child.
         }) {
        EXPECT_EQ(main.GetResizeEdges(point), edges) << point.x << ", " << point.y;
        EXPECT_EQ(main.GetMouseCursor(point), cursor) << point.x << ", " << point.y;
    }
}

TEST_F(ControlWindow, DraggingAnEdgeResizesWithinTheLimits) {
    main.SetMinimumSize({120, 50});
    main.SetMaximumSize({250, 150});
    Drag(main, {2, 50}, {150, 50});
    // Pulling the left edge in by 148 would leave 52 pixels. The width stops at the minimum of
    // 120, and the right edge holds still at 299, so the left one is at 180.
    EXPECT_EQ(Bounds(main), (YRect{180, 100, 299, 199}));
    Drag(main, {118, 98}, {400, 130});
    // The dragged edge goes to the pointer: the height is 130, not 100 plus the 32 pixels of
    // travel. The width would be 400 and stops at 250.
    EXPECT_EQ(Bounds(main), YRect::FromSize({180, 100}, {250, 130}));
}

TEST_F(ControlWindow, MovesByItsCaptionOrIfAllowedByAnyPoint) {
    auto& child = main.Add<Probe>(YPoint{50, 30});
    main.Refresh();
    Drag(main, {100, 10}, {130, 30});
    // The child takes this drag itself, so the position below comes from the caption alone: 30 to
    // the right and 20 down.
    Drag(child, {5, 5}, {15, 5});
    EXPECT_EQ(Bounds(main).TopLeft(), (YPoint{130, 120}));
    main.windowFlags.moveByCaptionOnly = false;
    Drag(child, {5, 5}, {15, 5});
    EXPECT_EQ(Bounds(main).TopLeft(), (YPoint{140, 120}));
    // Once any point moves the window, the press belongs to the move and must not leave the child
    // pressed.
    EXPECT_FALSE(child.IsPressed());
}

TEST_F(ControlWindow, LosingTheCaptureEndsADrag) {
    Press(main, YPoint{100, 10});
    port.SetCapture(WindowHandle::None);
    MoveTo(main, YPoint{120, 50});
    EXPECT_EQ(Bounds(main).TopLeft(), (YPoint{100, 100}));
}

TEST_F(ControlWindow, InsideAHostItOnlyGrowsToTheRightAndDown) {
    const WindowHandle host = port.Create(u"Host", {0, 0, 999, 999}, true);
    port.Show(host, WindowPort::ShowState::Normal);
    main.AttachToHostWindow(host);
    // Neither the caption nor the left edge has an effect here, since both would shift the top
    // left corner. The right edge still follows the pointer, to a width of 260.
    Drag(main, {100, 10}, {130, 30});
    Drag(main, {2, 50}, {40, 50});
    Drag(main, {198, 50}, {260, 50});
    EXPECT_EQ(Bounds(main), YRect::FromSize({100, 100}, {260, 100}));

    dialog.Show(&main);
    dialog.Minimize();
    // Minimizing would take the owner along, and main now sits inside a host, so nothing happens.
    EXPECT_FALSE(windowSystem.IsMinimized(dialog));
}

TEST_F(ControlWindow, MaximizesIfResizableAndMinimizesWithItsOwner) {
    main.Maximize();
    EXPECT_EQ(Bounds(main), port.workArea);
    // A maximized window offers no edges to drag, even at its border.
    EXPECT_FALSE(main.GetResizeEdges({0, 500}).Any());
    main.Restore();
    main.windowFlags.resizableHorizontally = main.windowFlags.resizableVertically = false;
    main.Maximize();
    EXPECT_EQ(Bounds(main), (YRect{100, 100, 299, 199}));

    dialog.Show(&main);
    dialog.Minimize();
    EXPECT_TRUE(windowSystem.IsMinimized(dialog) && windowSystem.IsMinimized(main));
}

TEST_F(ControlWindow, IsPlacedInsideTheWorkArea) {
    port.workArea = {0, 0, 1919, 1079};
    PlainWindow window({}, {101, 51});
    window.windowFlags.centerOnFirstShow = true;
    ShowWindow(window);
    // Centring rounds down: half of 1920 - 101 is 909.5, and half of 1080 - 51 is 514.5.
    EXPECT_EQ(Bounds(window).TopLeft(), (YPoint{909, 514}));
    window.MoveWindowOnScreen({1900, -30});
    window.Refresh();
    EXPECT_EQ(Bounds(window).TopLeft(), (YPoint{1819, 0}));
    window.SetSize({2000, 51});
    window.MoveWindowOnScreen({500, 1070});
    // Wider than the work area, it starts at its left edge. Its height fits, so it is moved up to
    // 1080 - 51 = 1029.
    EXPECT_EQ(Bounds(window).TopLeft(), (YPoint{0, 1029}));
}

// As the system's own dialogs do: within the work area where the window fits, and else from its top left corner,
// so that its caption can be reached; also when it grows as it shows. The work area lies off the screen's corner.
TEST_F(ControlWindow, OpensAndGrowsWithinTheWorkAreaOrFromItsTopLeftCorner) {
    port.workArea = {100, 40, 1379, 939};
    struct Case {
        YPoint position;
        YSize size;
        bool centred;
        YPoint opensAt;
    };
    // The area is 1280 by 900. Centring goes by the inclusive edges: (100 + 1379) / 2 is 739, less
    // half of 400 is 539. The second case is just one pixel too tall. Without centring, 1200 is
    // pulled back to 1380 - 400 = 980.
    for (const auto [position, size, centred, opensAt] : {
             Case{{0, 0}, {400, 300}, true, {539, 339}},
             {{0, 0}, {1421, 901}, true, {100, 40}},
             {{0, 0}, {1000, 1200}, true, {239, 40}},
             {{1200, 800}, {400, 300}, false, {980, 640}},
             {{-50, 20}, {400, 300}, false, {100, 40}},
             {{300, 200}, {2000, 300}, false, {100, 200}},
         }) {
        PlainWindow window(position, size);
        window.windowFlags.centerOnFirstShow = centred;
        ShowWindow(window);
        EXPECT_EQ(Bounds(window), YRect::FromSize(opensAt, size)) << size.width << " x " << size.height;
        EXPECT_EQ(window.GetPosition(), opensAt);
    }

    PlainWindow growing({700, 600}, {400, 300});
    ShowWindow(growing);
    growing.SetSize({500, 600});
    EXPECT_EQ(Bounds(growing), YRect::FromSize({700, 340}, {500, 600})) << "It moves up as far as it grew down.";
    growing.SetSize({500, 1000});
    EXPECT_EQ(Bounds(growing).TopLeft(), (YPoint{700, 40}));
    // Puts the window past the right edge, up to 1699, on purpose. The growth that follows is in
    // height alone, so x must not be corrected.
    growing.SetWindowRectangle(YRect::FromSize({1200, 40}, {500, 300}));
    growing.SetSize({500, 400});
    EXPECT_EQ(Bounds(growing).TopLeft(), (YPoint{1200, 40})) << "An axis that it did not grow along stays.";

    PlainWindow expanding({700, 600}, {400, 300});
    ShowWindow(expanding);
    expanding.ToggleCollapsed();
    expanding.MoveWindowOnScreen({700, 900});
    expanding.ToggleCollapsed();
    // Collapsed, it may lie lower than it could at full height. Opening out brings it up to 940 -
    // 300 = 640.
    EXPECT_EQ(Bounds(expanding), YRect::FromSize({700, 640}, {400, 300})) << "It moves up as far as it opened out.";

    PlainWindow hidden({1300, 900}, {200, 100});
    hidden.SetSize({300, 200});
    EXPECT_EQ(Bounds(hidden).TopLeft(), (YPoint{1300, 900})) << "Only a window that shows is kept in reach.";
}

TEST_F(ControlWindow, InAHostsWindowItStaysWhereTheHostPutsIt) {
    port.workArea = {0, 0, 799, 599};
    PlainWindow host, embedded({700, 500}, {300, 200});
    embedded.AttachToHostWindow(windowSystem.GetNativeHandle(host));
    ShowWindow(embedded);
    // Read after showing, so that the test holds wherever the host has put the window. Grown, it
    // would not fit the work area, and still it stays.
    const YPoint placed = embedded.GetPosition();
    embedded.SetSize({400, 300});
    EXPECT_EQ(embedded.GetPosition(), placed);
}

}  // namespace
}  // namespace ondrima

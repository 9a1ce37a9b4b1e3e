/*
 * Checks what the renderer paints, in which rectangles, and what reaches the screen, also when
 * painting throws. Nested controls record the clip rectangle of each painting and fill themselves
 * with one plain colour, so a single pixel tells whose picture is shown. Tests invalidate
 * something, settle or read a pixel, and compare the recorded rectangles.
 */
#include "Witness.h"
#include "base/streams/YStdFileStream.h"
#include "gui/controls/YControlInvalidator.h"
#include "gui/graphics/ImageFiles.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

constexpr YColor kBlack = YColor::FromRgb(0, 0, 0);
constexpr YColor kRed = YColor::FromRgb(255, 0, 0);
constexpr YColor kGreen = YColor::FromRgb(0, 255, 0);
constexpr YColor kBlue = YColor::FromRgb(0, 0, 255);

using Rects = std::vector<YRect>;

/// A red window; on it a green panel; in that an empty group; in that a leaf which paints nothing.
struct Rendering : GuiTest {
    Rendering() {
        window.color = kRed;
        panel.color = kGreen;
        group.SetControlType(YControlType::Empty);
        ShowWindow(window);
        // Showing the window has painted them, and the tests count only what comes later. The cast
        // gives the list one element type, as the window is of a derived class.
        for (Witness* witness : {static_cast<Witness*>(&window), &panel, &group, &leaf}) witness->painted.clear();
    }

    WitnessWindow window;
    Witness& panel = window.Add<Witness>(YRect{20, 40, 119, 139});
    // Positions add up along the parents: the leaf begins at (15, 25) in the panel and at (35, 65)
    // in the window.
    Witness& group = panel.Add<Witness>(YRect{10, 20, 69, 79});
    Witness& leaf = group.Add<Witness>(YRect{5, 5, 14, 14});
};

TEST_F(Rendering, AControlShowsItsNearestBufferedAncestorWhereItDoesNotPaint) {
    panel.OnPainted.Connect(&panel, [&] { EXPECT_EQ(leaf.painted.size(), 1u) << "Children come first."; });
    // Written straight into the panel's buffer. It shows through the leaf only if the panel is not
    // painted again, which would cover it in green.
    YRenderer::FindBackBuffer(panel)->At(15, 25) = kBlue;  // Under the leaf's corner.
    leaf.Invalidate();
    EXPECT_EQ(PixelAt(leaf, {0, 0}), kBlue);
    EXPECT_EQ(PixelAt(leaf, {1, 0}), kGreen);
    EXPECT_EQ(PixelAt(panel, {-1, 0}), kRed);
    EXPECT_EQ(YRenderer::FindBackBuffer(group), nullptr);
}

TEST_F(Rendering, OnlyWhatIsDirtyIsRenderedAndAnEmptyControlDirtiesItsAncestor) {
    group.InvalidateRect({0, 0, 7, 6});
    EXPECT_FALSE(style.GetRenderer().Invalidate(group, {1, 1, 2, 2}));
    Settle();
    EXPECT_EQ(window.painted, Rects{});
    // The group's rectangle moved by its place (10, 20) in the panel. The leaf gets the part from
    // (5, 5) to (7, 6), counted from its own corner.
    EXPECT_EQ(panel.painted, (Rects{{10, 20, 17, 26}}));
    EXPECT_EQ(group.painted, Rects{});
    EXPECT_EQ(leaf.painted, (Rects{{0, 0, 2, 1}}));
}

TEST_F(Rendering, AResizedWindowAndOneThatPaintsEverythingAreRenderedWhole) {
    windowSystem.SetSize(window, {400, 250});
    EXPECT_EQ(PixelAt(window, {399, 249}), kRed);
    EXPECT_EQ(leaf.painted, (Rects{{0, 0, 9, 9}}));

    window.windowFlags.paintEverything = true;
    // One pixel in the window's corner, far from the leaf, is enough to have the leaf painted
    // again.
    windowSystem.Invalidate(window, {0, 0, 0, 0});
    Settle();
    EXPECT_EQ(leaf.painted.size(), 2u);
}

TEST_F(Rendering, AWindowOfAnotherTypeIsPaintedOnBlack) {
    // A colour without alpha makes a witness paint nothing, so what lies beneath becomes visible.
    window.color = {};
    window.Invalidate();
    EXPECT_EQ(PixelAt(window, {5, 5}), kRed) << "A window's frame covers all of it, so nothing is cleared.";
    window.SetControlType(YControlType::Menu);
    EXPECT_EQ(PixelAt(window, {5, 5}), kBlack);

    window.SetControlType(YControlType::Empty);
    panel.color = {};
    window.DetachFromStyle();
    window.Refresh();
    EXPECT_EQ(PixelAt(panel, {0, 0}), kBlack) << "No ancestor has a back buffer.";
}

TEST_F(Rendering, WhatWasRenderedBeforeAFailureStillReachesTheScreen) {
    window.color = kBlue;
    // The window is painted before its panel throws, so its blue is finished by then.
    panel.failsToPaint = true;
    window.Invalidate();
    EXPECT_EQ(PixelAt(window, {5, 5}), kBlue);
}

// Otherwise a window that is shown again keeps, of all that comes after the failure, the picture that it had before it
// was hidden.
TEST_F(Rendering, AFailureLeavesTheOtherControlsPaintedAndIsTriedAgainWithTheNextPainting) {
    // Added after the panel, so its turn comes after the panel's failure.
    Witness& after = window.Add<Witness>(YRect{150, 40, 199, 89});
    after.color = kGreen;
    window.Refresh();
    ASSERT_EQ(PixelAt(after, {5, 5}), kGreen);

    panel.failsToPaint = true;
    panel.color = after.color = kBlue;
    window.Invalidate();
    EXPECT_EQ(PixelAt(after, {5, 5}), kBlue);

    // As when the system has the window's picture shown again there, say after something covered it.
    panel.failsToPaint = false;
    // Only the window's area is invalidated, not the panel, so the blue must come from the
    // painting that is still owed.
    windowSystem.Invalidate(window, YRect::FromSize(panel.GetAbsolutePosition(), panel.GetCurrentSize()));
    EXPECT_EQ(PixelAt(panel, {5, 5}), kBlue);
}

// A control is invalidated over and over, the analyzer's graph some twenty times a second, and a painting that failed
// once must not keep all that from reaching the screen.
TEST_F(Rendering, AControlWhosePaintingFailedShowsWhatItIsInvalidatedForNext) {
    panel.failsToPaint = true;
    panel.color = kBlue;
    panel.Invalidate();
    ASSERT_EQ(PixelAt(panel, {5, 5}), kGreen);
    // A witness records the rectangle before it throws, so failed attempts count too.
    EXPECT_EQ(panel.painted.size(), 1u) << "Nothing asks for a painting that would fail again.";

    panel.failsToPaint = false;
    panel.color = kRed;
    panel.InvalidateRect({0, 0, 9, 9});
    EXPECT_EQ(PixelAt(panel, {5, 5}), kRed);
    // This point lies outside the invalidated 10 by 10 pixels. The failed painting covered the
    // whole panel and is made up for here.
    EXPECT_EQ(PixelAt(panel, {50, 50}), kRed) << "What failed is painted with it.";
    EXPECT_EQ(PixelAt(leaf, {5, 5}), kRed);

    panel.color = kBlue;
    panel.InvalidateRect({0, 0, 9, 9});
    EXPECT_EQ(PixelAt(panel, {5, 5}), kBlue);
    EXPECT_EQ(PixelAt(panel, {50, 50}), kRed) << "The rest is painted already.";
}

TEST_F(Rendering, AnEventPostedWhilePaintingMayDestroyTheWindow) {
    auto doomed = std::make_unique<WitnessWindow>();
    // The click is fired during painting, but its notification destroys the window, so it has to
    // be delivered after the painting has ended. Both connections belong to the fixture's window,
    // which outlives this one.
    doomed->OnPainted.Connect(&window, [&] { doomed->FireClick(); });
    doomed->OnNotify.Connect(&window, [&] { doomed.reset(); });
    doomed->ShowAsWindow();
    port.Settle();
    EXPECT_EQ(doomed, nullptr);
}

TEST_F(Rendering, AMeasuringDrawerAnswersForItsControl) {
    leaf.SetFont(YStdFont::Large2);
    leaf.SetEnabled(false);
    const auto drawer = style.GetRenderer().CreateDrawer(leaf);
    // The control's own font resolves to the one set on the leaf, without any painting.
    EXPECT_EQ(&drawer->GetStdFont(YStdFont::Own), &style.GetStdFont(YStdFont::Large2));
    EXPECT_EQ(drawer->GetStateMetric(), style.GetMetric(YStyleMetric::AlphaDisabled));
}

TEST_F(Rendering, AScreenshotIsFreshAndOpaque) {
    // Nothing is invalidated after this change, so blue in the image shows that the screenshot
    // paints anew.
    panel.color = kBlue;
    YStdFileStream file(Screenshot(window, u"Rendering"), FileMode::Read);
    YBitmap image;
    LoadPNG(image, file);
    ASSERT_EQ(image.GetSize(), window.GetSize());
    EXPECT_EQ(image.ColorAt(20, 40), kBlue);
}

TEST_F(Rendering, AnInvalidatorCollectsRectanglesUntilItHasAControl) {
    YControlInvalidator invalidator;
    invalidator.Invalidate({1, 1, 2, 2});
    // Without a control this must not discard the first rectangle.
    Settle();
    invalidator.Invalidate({4, 0, 5, 1});
    invalidator.SetControl(&leaf);
    Settle();
    Settle();
    // One painting of the rectangle around both. The second settling adds no other.
    EXPECT_EQ(leaf.painted, (Rects{{1, 0, 5, 2}}));
}

}  // namespace
}  // namespace ondrima

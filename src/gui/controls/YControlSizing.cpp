// The bottom-up passes that find how large the controls of a tree must be.

#include <algorithm>

#include "base/core/NotImplemented.h"
#include "gui/controls/LayoutArithmetic.h"
#include "gui/controls/WindowState.h"
#include "gui/controls/YLayout.h"
#include "gui/controls/YStyle.h"

namespace ondrima {
namespace {

// Sums stop at the limits of int instead of overflowing. Negative parts are allowed, and
// MeasureOuterSize uses them to subtract.
YSize Sum(YSize a, YSize b) {
    return {SaturatingSum(a.width, b.width), SaturatingSum(a.height, b.height)};
}

/// Of the two ways to fit a plastic control into `room`, by its height or by its width, the one that adds less.
YSize RoomForPlastic(YControl& client, YSize room) {
    const YSize least = Larger(client.GetMinimumSize(), room);
    const int width = client.ComputePlasticSizeWithFrame(YDirection::Vertical, least.height);
    const int height = client.ComputePlasticSizeWithFrame(YDirection::Horizontal, least.width);
    const YSize byHeight = Larger({width, least.height}, room);
    const YSize byWidth = Larger({least.width, height}, room);
    const auto cost = [](YSize size) { return std::int64_t{size.width} + size.height; };
    // With 200 x 50 as the least, a width of 260 for that height costs 310 and a height of 80 for
    // that width costs 280, so 200 x 80 is taken. A tie goes to the width.
    return cost(byHeight) < cost(byWidth) ? byHeight : byWidth;
}

YSize RoomForClient(YControl& client, YSize room, SizeComputer measure) {
    if (client.flags.plastic)
        room = RoomForPlastic(client, room);
    else
        room = Larger(room, measure == SizeComputer::Minimal ? client.GetMinimumSize() : client.GetCurrentSize());
    // The border counts on both sides, so a border of 4 adds 8 in each direction.
    const YSize border{client.layoutHints.border.x, client.layoutHints.border.y};
    return Sum(room, Sum(border, border));
}

/// Raises `room` for the client control and the free children. False if there are none.
bool MakeRoomForChildren(const YControl& control, YSize& room, SizeComputer measure) {
    YControl* client = control.GetClientControl();
    bool occupied = client && client->IsVisible();
    if (occupied) room = RoomForClient(*client, room, measure);
    if (!control.flags.sizeIncludesFreeChildren) return occupied;

    for (const YControl* child : control.GetChildren()) {
        if (!child->IsVisible() || child->flags.placedByLayout || child->flags.overlay) continue;
        // Room reaches to the child's far corner: at (30, 10) with 100 x 20 it needs 130 x 30. The
        // current size counts here even when the minimum is measured.
        room = Larger(room, Sum({child->GetPosition().x, child->GetPosition().y}, child->GetCurrentSize()));
        occupied = true;
    }
    return occupied;
}

LayoutSums SumLayouts(YControl& control, SizeComputer measure) {
    LayoutSums sums;
    // Without this flag the layouts count as zero, and only the middle and the frame make up the
    // size.
    if (!control.flags.layoutsGiveMinimumSize) return sums;
    for (const auto& layout : control.GetLayouts()) {
        if (measure == SizeComputer::Minimal)
            layout->GetMinimalSize(sums);
        else
            layout->GetCurrentSize(sums);
    }
    return sums;
}

/// The bands of the layouts, the room that they leave in the middle, and the frame around both.
YSize MeasureOuterSize(YControl& control, SizeComputer measure) {
    const LayoutSums sums = SumLayouts(control, measure);
    YSize bands{sums.usedWidth, sums.usedHeight};
    YSize room{sums.clientWidth, sums.clientHeight};

    const YSize floor = control.layoutHints.minClientSize;
    room = Larger(room, {control.ScaleX(floor.width), control.ScaleY(floor.height)});
    const bool occupied = MakeRoomForChildren(control, room, measure);
    // A control that adapts plastically has no size of its own here, because PlasticAdapt works it
    // out from the room below.
    const YSize own = control.flags.plasticAdaptSize     ? YSize{}
                      : measure == SizeComputer::Minimal ? control.GetContentSize()
                                                         : control.ComputeSize();
    // The control's own content, such as a switcher's text between its arrows, keeps its distance from the bands too.
    const bool filled = occupied || (own.width > 0 && own.height > 0);
    // The spare distances separate the bands from the middle. If the middle is empty there is
    // nothing to separate, so they are taken off again.
    if (!filled) bands = Sum(bands, {-(sums.spareLeft + sums.spareRight), -(sums.spareTop + sums.spareBottom)});
    room = control.flags.plasticAdaptSize ? control.PlasticAdapt(room) : Larger(room, own);

    const YStyle& style = control.GetStyle();
    const YSize content = Larger(Sum(bands, room), style.GetMinimalContentSize(control));
    const bool holdsControls = occupied || !control.GetLayouts().empty();
    return style.GetOuterSize(control, content, holdsControls ? FrameKind::Client : FrameKind::Content);
}

/// Narrows down the shapes of a plastic control to the one whose width over height is nearest to `aspect`.
YSize FindShape(YControl& control, int widestWidth, double aspect) {
    const auto heightAt = [&](int width) { return control.ComputePlasticSize(YDirection::Horizontal, width); };
    // Finds the height for a width, then the width that this height asks for, so that surplus
    // width is dropped.
    const auto tightShapeAt = [&](int width) {
        const int height = heightAt(width);
        return YSize{control.ComputePlasticSize(YDirection::Vertical, height), height};
    };
    const auto misfit = [&](YSize shape) {
        // 1 is a perfect fit and larger is worse, alike in both directions: for an aspect of 1,
        // both 200 x 100 and 100 x 200 give 2.
        const double ratio = shape.height * aspect / std::max(shape.width, 1);
        return ratio < 1 ? 1 / ratio : ratio;
    };

    const int narrowestWidth = control.GetContentSize().width;
    YSize narrow{narrowestWidth, heightAt(narrowestWidth)};
    YSize wide = tightShapeAt(widestWidth);
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        const YSize both = Sum(narrow, wide);
        // Tries the width that suits the mean height. With 100 x 400, 400 x 100 and an aspect of
        // 1.5 that is 500 * 1.5 / 2 = 375. If this leads to a width already held, the mean width,
        // 250, is tried instead. The worse of the two shapes then gives way.
        YSize next = tightShapeAt(SaturatingInt(RoundHalfUp(both.height * aspect)) / 2);
        if (next.width == narrow.width || next.width == wide.width) next = tightShapeAt(both.width / 2);
        (misfit(narrow) > misfit(wide) ? narrow : wide) = next;
    }
    return wide;
}

}  // namespace

// Children come first, because the measuring of this control reads their sizes.
void YControl::UpdateLayout() {
    // A child that grows in an open window has this control arranged, and the style may then add a caption to it.
    for (const auto& child : WeakCopy(children))
        if (child) child->UpdateLayout();

    YSize least = MeasureOuterSize(*this, SizeComputer::Minimal);
    if (flags.detectMinimumSize) {
        // The stored minimum then replaces the measured one, also for the sizing below.
        if (flags.keepStoredMinimumSize) least = geometry.minimumSize;
        geometry.minimumSize = least;
    }
    if (flags.ratioFromMinimumSize) layoutHints.ratio = {geometry.minimumSize.width, geometry.minimumSize.height};
    if (!flags.autoSize || flags.overlay) return;

    YSize size = flags.shrinkToMinimum ? least : Larger(geometry.size, least);
    // A direction in which the window can't grow falls back to the minimum: 500 x 300 with a least
    // size of 200 x 100 that grows only in width becomes 500 x 100.
    if (IsWindow() && !windowFlags.keepWindowSize) {
        const YGrowDirections grows = GetGrowDirections();
        if (!grows.width) size.width = least.width;
        if (!grows.height) size.height = least.height;
    }
    SetSize(size);
}

void YControl::ApplyDefaultSizes() {
    const auto lock = LockExclusive();
    // Sets the field directly rather than through SetSize. UpdateLayout then starts from these
    // defaults.
    if (flags.placedByLayout && flags.autoSize) geometry.size = GetStyle().GetDefaultSize(*this);
    for (YControl* child : children) child->ApplyDefaultSizes();
}

void YControl::AdaptSizes() {
    for (const auto& child : WeakCopy(children))
        if (child) child->AdaptSizes();
    if (flags.adaptSize) AdaptSize();
}

void YControl::AdaptSize() {
    const YSize needed = MeasureOuterSize(*this, SizeComputer::Current);
    // The size only ever grows here, but the minimum becomes what is needed: 300 x 200 with a need
    // of 250 x 220 becomes 300 x 220 with a minimum of 250 x 220.
    SetSize(Larger(geometry.size, needed));
    geometry.minimumSize = needed;
}

YGrowDirections YControl::GetGrowDirections() {
    YGrowDirections grows;
    // A hidden client adds nothing. It is enough that the client or one layout grows in a
    // direction.
    if (clientControl && clientControl->state.visible) grows = clientControl->GetGrowDirections();
    for (const auto& layout : layouts) grows = grows | layout->GetGrowDirections();
    return grows;
}

// A control that is measured plastically has to override this, since the base version throws.
int YControl::ComputePlasticSize(YDirection, int) {
    ThrowNotImplemented(u"compute plastic control size");
}

int YControl::ComputePlasticSizeWithFrame(YDirection given, int outerExtent) {
    const bool vertical = given == YDirection::Vertical;
    const YStyle& style = GetStyle();
    // The frame comes off the given extent and goes onto the computed one: with 6 of frame each
    // way, an outer height of 50 leaves 44, and a width of 120 for that gives 126.
    return style.AddFrame(*this, !vertical, ComputePlasticSize(given, style.RemoveFrame(*this, vertical, outerExtent)));
}

YSize YControl::PlasticAdapt(YSize atLeast) {
    const auto lock = LockExclusive();
    const YSize screen = GetWindowWorkArea().Size();
    // The cast keeps the fraction: a work area of 1920 x 1200 gives 1.6, and a plasticAspect of
    // 0.5 makes that 0.8.
    const double aspect = static_cast<double>(screen.width) / screen.height * layoutHints.plasticAspect;
    // The flag is set only while shapes are tried and is false afterwards, whatever it was before.
    flags.plastic = true;
    const YSize shape = FindShape(*this, GetStyle().RemoveFrame(*this, false, screen.width), aspect);
    flags.plastic = false;
    return Larger(atLeast, shape);
}

}  // namespace ondrima

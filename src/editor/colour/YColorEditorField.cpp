/*
 * Renders two bitmaps from three HSV components, a square plane for two of them and a bar for the
 * third, and lets the mouse pick from either. The mode selects an entry in a table of member
 * pointers, so the same picking, rendering and painting code serves each mode. A change writes the
 * components first, then renders what depends on them and invalidates; painting copies the
 * finished bitmaps and draws the markers on top. The methods that change state hold the exclusive
 * lock meanwhile, and the render and paint helpers take none themselves.
 */
#include "editor/colour/YColorEditorField.h"

#include <algorithm>

#include "gui/graphics/YDrawerToYBitmap.h"

namespace ondrima {
namespace {

// In pixels. Components grow to the right and upwards.
constexpr int kSide = 256;
constexpr int kTop = kSide - 1;
constexpr int kTickLength = 8;
// The gap of 16 holds the left tick and as much space again: the plane ends at column 255 and the
// bar starts at 272.
constexpr int kBarLeft = kSide + 2 * kTickLength;
constexpr int kBarWidth = 24;
constexpr int kMarkerRadius = 4;  // At size 1 of the style; the ring grows with it, the plane keeps a pixel a value.

/// Which component goes where.
struct Axes {
    std::uint8_t Hsv::*bar;
    std::uint8_t Hsv::*across;
    std::uint8_t Hsv::*up;
};

const Axes& AxesOf(YColorEditorField::Mode mode) {
    // In the order of Mode, whose value is the index, so a new or moved mode needs its entry here
    // to match.
    static constexpr Axes kAxes[] = {{&Hsv::hue, &Hsv::saturation, &Hsv::value},
                                     {&Hsv::saturation, &Hsv::hue, &Hsv::value},
                                     {&Hsv::value, &Hsv::hue, &Hsv::saturation}};
    return kAxes[static_cast<int>(mode)];
}

std::uint8_t ComponentAtColumn(int x) {
    return static_cast<std::uint8_t>(std::clamp(x, 0, kTop));
}

std::uint8_t ComponentAtRow(int y) {
    // Row 0 gives 255 and row 255 gives 0. A drag that leaves the square stays at the nearest end.
    return static_cast<std::uint8_t>(kTop - std::clamp(y, 0, kTop));
}

YColor OpaqueColorOf(Hsv hsv) {
    YColor color = YColor::FromRgb(0, 0, 0);
    HSVToRGB(color, hsv.hue, hsv.saturation, hsv.value);
    return color;
}

YColor ContrastTo(YColor color) {
    // The weights add up to 65535, just under 1 << 16, so white comes to 254. Pure red gives 76
    // and gets white; pure green gives 149 and gets black.
    const int luma = (19595 * color.r + 38469 * color.g + 7471 * color.b) >> 16;
    return luma < 128 ? YColor::FromRgb(255, 255, 255) : YColor::FromRgb(0, 0, 0);
}

}  // namespace

Hsv FollowColor(Hsv previous, YColor color) {
    Hsv next = RGBToHSV(color);
    // This test must come before the next line puts a saturation back, or black would lose its
    // previous hue.
    if (next.saturation == 0) next.hue = previous.hue;
    if (next.value == 0) next.saturation = previous.saturation;
    return next;
}

YColorEditorField::YColorEditorField(YControl* parent)
    : YControl(parent, u"field"), plane({kSide, kSide}), bar({kBarWidth, kSide}) {
    flags.focusable = false;
    SetControlType(YControlType::NoBackground);
    RenderBar();
    RenderPlane();
}

void YColorEditorField::SetComponents(Hsv given) {
    const auto lock = LockExclusive();
    components = given;
    RenderBar();
    RenderPlane();
    Invalidate();
}

YColor YColorEditorField::GetPickedColor() const {
    const auto lock = LockShared();
    return OpaqueColorOf(components);
}

void YColorEditorField::SetMode(Mode given) {
    const auto lock = LockExclusive();
    mode = given;
    // SetComponents locks again on the same thread, so the lock has to be one that nests.
    SetComponents(components);
}

// ---- The mouse ----

bool YColorEditorField::ProcessEvent(YSystemEvent& event) {
    using Type = YSystemEvent::Type;
    if (event.type != Type::LeftButtonDown && event.type != Type::MouseMove) return YControl::ProcessEvent(event);
    if (IsPressed()) PickAt(ToLocal(event.position) - GetContentRect().TopLeft());
    return true;
}

void YColorEditorField::PickAt(YPoint point) {
    const auto lock = LockExclusive();
    const Axes& axes = AxesOf(mode);
    // The split is at column 264, in the middle of the gap. Columns 256 to 263 still belong to the
    // plane and clamp to 255.
    if (point.x >= kBarLeft - kTickLength) {
        components.*axes.bar = ComponentAtRow(point.y);
        // The plane is a slice at the bar's value, so moving along the bar changes the plane's
        // colours but not the bar's own.
        RenderPlane();
    } else {
        components.*axes.across = ComponentAtColumn(point.x);
        components.*axes.up = ComponentAtRow(point.y);
        RenderBar();
    }
    Invalidate();
    // SetComponents does not fire, so a colour set by code is not announced as a pick. The lock is
    // still held during this call.
    FireClick();
}

// ---- Painting ----

void YColorEditorField::RenderPlane() {
    const Axes& axes = AxesOf(mode);
    // The copy keeps the bar's component while the loops overwrite the other two.
    Hsv shown = components;
    for (int y = 0; y < kSide; ++y) {
        shown.*axes.up = ComponentAtRow(y);
        YColor* const row = &plane.At(0, y);
        for (int x = 0; x < kSide; ++x) {
            shown.*axes.across = static_cast<std::uint8_t>(x);
            row[x] = OpaqueColorOf(shown);
        }
    }
    YDrawerToYBitmap::UpdateBitmap(plane);
}

void YColorEditorField::RenderBar() {
    // Hues are shown at their purest, so that they can be told apart whatever the colour is.
    Hsv shown = mode == Mode::Hue ? Hsv{.saturation = kTop, .value = kTop} : components;
    for (int y = 0; y < kSide; ++y) {
        shown.*AxesOf(mode).bar = ComponentAtRow(y);
        std::fill_n(&bar.At(0, y), kBarWidth, OpaqueColorOf(shown));
    }
    YDrawerToYBitmap::UpdateBitmap(bar);
}

YSize YColorEditorField::GetContentSize() {
    return {kBarLeft + kBarWidth + 2 * kTickLength, kSide};
}

void YColorEditorField::PaintText(YDrawer& drawer) {
    const YPoint corner = GetContentRect().TopLeft();
    PaintPlane(drawer, corner);
    PaintBar(drawer, corner + YPoint{kBarLeft, 0});
}

void YColorEditorField::PaintPlane(YDrawer& drawer, YPoint corner) const {
    drawer.BitBlt(YRect::FromSize(corner, {kSide, kSide}), plane, {}, 255, YColorOp::Copy);
    const Axes& axes = AxesOf(mode);
    // With 200 across and 50 up the marker is at (200, 205). Both coordinates stay within 0 to
    // 255, so the colour beneath can be looked up in the plane.
    const YPoint marker{components.*axes.across, kTop - components.*axes.up};
    drawer.Circle(corner + marker, ScaleMark(kMarkerRadius), ContrastTo(plane.ColorAt(marker.x, marker.y)),
                  YColorOp::Alphablend);
}

void YColorEditorField::PaintBar(YDrawer& drawer, YPoint corner) const {
    drawer.BitBlt(YRect::FromSize(corner, {kBarWidth, kSide}), bar, {}, 255, YColorOp::Copy);
    const int y = corner.y + kTop - components.*AxesOf(mode).bar;
    const auto drawTick = [&](int from, int to) {
        drawer.MoveTo({corner.x + from, y});
        drawer.LineTo({corner.x + to, y}, drawer.GetColor(YStdColor::Shape), YColorOp::Alphablend);
    };
    drawTick(-kTickLength, -1);
    drawTick(kBarWidth, kBarWidth + kTickLength);
}

}  // namespace ondrima

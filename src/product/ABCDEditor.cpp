/*
 * Shows a modal pad with the first four presets in its corners and a handle that blends between
 * them. The handle's place is kept as two fractions from 0 to 1, so it does not depend on the
 * pad's size in pixels. Mouse events reach MoveHandle, which stores the new position, asks for a
 * repaint and applies the blend at once, while the window is still open. RunMorphing is the way
 * in: it runs the window, undoes the blend unless the user confirms, and otherwise may offer to
 * move on to a preset that is no corner.
 */
#include "product/ABCDEditor.h"

#include <algorithm>
#include <cstdlib>

#include "base/core/Guarded.h"
#include "base/core/StringFormatter.h"
#include "gui/controls/ButtonRow.h"
#include "gui/dialogs/MessageBoxes.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/YDrawer.h"
#include "product/PresetSlots.h"

namespace ondrima {
namespace {

constexpr YSize kWindowSize{300, 300};
// The marks at size 1 of the style; they grow with it as the letters of the corners do.
constexpr int kHandleRadius = 8, kHandleDotRadius = 2, kMiddleRadius = 3;
constexpr int kCornerSize = 16;
constexpr YColorOp kBlend = YColorOp::Alphablend;

/// E, the first slot that is no corner.
constexpr int kSpareSlot = SlotMorph::kCornerCount;

// Clamps what lies outside: of a span of 120, an offset of 30 gives 0.25, -5 gives 0 and 130 gives
// 1. An empty or negative span gives 0 instead of a division by zero.
double FractionOf(int offset, int span) {
    return span > 0 ? std::clamp(static_cast<double>(offset) / span, 0.0, 1.0) : 0;
}

// The slot is the one that the changes would replace. The box is modal, so the caller has to check
// afterwards that the editor still exists.
bool AskToKeepCorners(int slot, YControl& editor) {
    const YString question =
        Translate(u"Preset {0} is currently selected, which means that the changes you have made with ABCD morphing "
                  u"will replace it. ABCD morphing uses the presets A, B, C and D, so the next time you use it you "
                  u"would be morphing different presets, because you are going to change one of them.<p><p><b>Would "
                  u"you like to select preset E, so that the ABCD settings are preserved?");
    return QuestionBox(CreateStmlContent(Format(question, PresetSlots::NameOf(slot))), &editor);
}

}  // namespace

// The start only places the handle. No blend is applied until the handle is moved, so opening the
// window changes nothing in the plug-in.
ABCDEditor::ABCDEditor(YControl& over, SlotMorph& blend, SlotMorph::Position start)
    : YWindow(u"ABCDEditor", {.owner = &over, .caption = Translate(u"ABCD morphing"), .size = kWindowSize}),
      morph(blend),
      position(start) {
    windowFlags.keepWindowSize = true;
    windowFlags.saveWindowSize = false;
    AddOkCancelButtons(*this);
}

// The range of the handle's centre, about a radius inside the pad. With a pad from 0 to 200 and a
// radius of 8, it runs from 8 to 193. GetHandleCenter and MoveHandle must both use it, as one
// reverses the other.
YRect ABCDEditor::GetTrack() const {
    const YRect& pad = GetClientRect();
    const int radius = ScaleMark(kHandleRadius);
    return {pad.left + radius, pad.top + radius, pad.right - radius + 1, pad.bottom - radius + 1};
}

YPoint ABCDEditor::GetHandleCenter() const {
    const YRect track = GetTrack();
    return {track.left + static_cast<int>((track.right - track.left) * position.x),
            track.top + static_cast<int>((track.bottom - track.top) * position.y)};
}

// Tests a square, not the circle that is drawn: with a radius of 8, a pointer 8 to the right and 8
// below still hits.
bool ABCDEditor::IsOnHandle(YPoint local) const {
    const YPoint offset = local - GetHandleCenter();
    return std::max(std::abs(offset.x), std::abs(offset.y)) <= ScaleMark(kHandleRadius);
}

// Takes the wanted centre, not the pointer. A centre beyond the track is held at its edge, so a
// drag may leave the pad.
void ABCDEditor::MoveHandle(YPoint center) {
    const YRect track = GetTrack();
    position = {FractionOf(center.x - track.left, track.right - track.left),
                FractionOf(center.y - track.top, track.bottom - track.top)};
    Invalidate();
    morph.ApplyMorph(position);
}

bool ABCDEditor::ProcessEvent(YSystemEvent& event) {
    using enum YSystemEvent::Type;
    const YPoint pointer = ToLocal(event.position);
    if (event.type == LeftButtonDown && GetClientRect().Contains(pointer)) {
        // A press beside the handle brings it to the pointer, while a press on it leaves it where
        // it is.
        if (!IsOnHandle(pointer)) MoveHandle(pointer);
        // Measured after any move, and kept for the whole drag so that the handle does not jump.
        // With the centre at (100, 100) and a press at (103, 98), the offset is (3, -2), and a
        // pointer at (110, 98) puts the centre at (107, 100).
        grabOffset = pointer - GetHandleCenter();
        return true;
    }
    // The release goes elsewhere if the capture is lost.
    if (event.type == MouseMove && !event.modifiers.left) grabOffset.reset();
    if (event.type == MouseMove && grabOffset) {
        MoveHandle(pointer - *grabOffset);
        return true;
    }
    // Ends the drag and tells in one step whether there was one. A release without a drag goes on
    // to the window.
    if (event.type == LeftButtonUp && std::exchange(grabOffset, std::nullopt)) return true;
    return YWindow::ProcessEvent(event);
}

YMouseCursor ABCDEditor::GetMouseCursor(YPoint local) {
    if (grabOffset) return YStdCursor::Hollow;
    return IsOnHandle(local) ? YStdCursor::Move : YWindow::GetMouseCursor(local);
}

// Painted from back to front: the corners' boxes cover the ends of the diagonals, and the handle
// stays visible over both.
void ABCDEditor::PaintText(YDrawer& drawer) {
    PaintGuides(drawer);
    PaintCorners(drawer);
    PaintHandle(drawer);
}

void ABCDEditor::PaintGuides(YDrawer& drawer) const {
    const auto [left, top, right, bottom] = GetClientRect();
    const YPoint middle{(left + right) / 2, (top + bottom) / 2};
    const YColor color = ScaledAlpha(drawer.GetColor(YStdColor::Blue), 80);
    const auto line = [&](YPoint from, YPoint to) {
        drawer.MoveTo(from);
        drawer.LineTo(to, color, kBlend);
    };
    line({left, top}, {right, bottom});
    line({left, bottom}, {right, top});
    line({middle.x, top}, {middle.x, bottom});
    line({left, middle.y}, {right, middle.y});
    drawer.FillCircle(middle, ScaleMark(kMiddleRadius), color, kBlend);
}

void ABCDEditor::PaintCorners(YDrawer& drawer) const {
    const YRect& pad = GetClientRect();
    const int side = ScaleMark(kCornerSize);
    for (int slot = 0; slot < SlotMorph::kCornerCount; ++slot) {
        const SlotMorph::Position corner = SlotMorph::PositionOf(slot);
        // A corner's coordinates are 0 or 1. At 1 the box is set back by its own side, so that it
        // ends at the pad's edge.
        const int left = corner.x == 0 ? pad.left : pad.right - side;
        const int top = corner.y == 0 ? pad.top : pad.bottom - side;
        const YRect box{left, top, left + side, top + side};
        drawer.FillRectangle(box, drawer.GetColor(YStdColor::Blue).WithAlpha(255), kBlend);
        drawer.AlignedTextOut(drawer.GetStdFont(YStdFont::Own), box, PresetSlots::NameOf(slot), kCenteredTextFlags,
                              YColor::FromRgb(0, 0, 0), kBlend);
    }
}

void ABCDEditor::PaintHandle(YDrawer& drawer) const {
    const YPoint center = GetHandleCenter();
    const YColor color = drawer.GetColor(YStdColor::Shape).WithAlpha(255);
    // A dark ring alone vanishes on a corner's box, and a light one on the pad: the handle has both.
    const YColor halo = drawer.GetColor(YStdColor::Light).WithAlpha(255);
    const int radius = ScaleMark(kHandleRadius);
    drawer.FillCircle(center, radius, ScaledAlpha(color, 60), kBlend);
    // At a radius of 8 the light rings lie at 9 and 7, on both sides of the ring at 8.
    drawer.Circle(center, radius + 1, halo, kBlend);
    drawer.Circle(center, radius, color, kBlend);
    drawer.Circle(center, radius - 1, halo, kBlend);
    drawer.FillCircle(center, ScaleMark(kHandleDotRadius), color, kBlend);
}

void RunMorphing(YAudioEffectPluginToAudioPluginAdapter& plugin, PresetSlots& slots, YControl& editor) {
    Guarded("OnPresetMorph", [&] {
        // The host may remove the plug-in, and with it the editor, while a modal window runs.
        const ControlRef alive(&editor);
        SlotMorph morph(plugin, slots);
        const YModalValue result = ABCDEditor(editor, morph, SlotMorph::PositionOf(slots.GetCurrent())).ShowModal();
        if (!alive) return;
        if (result != YModalValue::Ok) return morph.Cancel();

        // Only a current slot that is itself a corner raises the question, since replacing a later
        // one leaves all four corners as they were. The editor is checked again after the answer,
        // before the slots are touched.
        const int slot = slots.GetCurrent();
        if (slot < SlotMorph::kCornerCount && AskToKeepCorners(slot, editor) && alive) {
            slots.MakeCurrent(kSpareSlot);
            editor.Invalidate();
        }
    });
}

}  // namespace ondrima

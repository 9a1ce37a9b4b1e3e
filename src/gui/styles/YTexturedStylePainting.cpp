// Which texture a control, or a part of one, is painted with, and where.

#include "gui/controls/YCheckBox.h"
#include "gui/controls/YScrollBar.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/raster/Lines.h"
#include "gui/graphics/raster/RoundShapes.h"
#include "gui/styles/ControlCaptionInstance.h"
#include "gui/styles/ShownValues.h"
#include "gui/styles/YTexturedStyle.h"

namespace ondrima {
namespace {

constexpr YColorOp kBlend = YColorOp::Alphablend;
constexpr std::uint8_t kGripOpacity = 180;
constexpr std::uint8_t kTreeLineGapOpacity = 128;

YRect BoundsOf(const YControl& control) {
    return YRect::FromSize(control.GetCurrentSize());
}

void DrawResizeGrip(YDrawer& drawer, YSize window) {
    const YPoint corner{window.width, window.height};
    // A right-angled triangle, three pixels in from the right and bottom edges. In a window of 100
    // by 80 its points are (93, 77), (97, 77) and (97, 73).
    const YPoint triangle[] = {corner - YPoint{7, 3}, corner - YPoint{3, 3}, corner - YPoint{3, 7}};
    drawer.FillPolygon(triangle, ScaledAlpha(drawer.GetColor(YStdColor::Shape), kGripOpacity), kBlend);
}

/// The member `on`, `off` or `grayed`.
template <class Marks>
const auto& MarkFor(const Marks& marks, YCheckBoxState check) {
    // The three members must be of one type. Otherwise the conditional would make a temporary, and
    // the returned reference would outlive it.
    return check == YCheckBoxState::Off ? marks.off : check == YCheckBoxState::Grayed ? marks.grayed : marks.on;
}

YDrawState StateOfItem(const YDrawer& drawer, bool itemEnabled) {
    YDrawState state = drawer.GetState();
    // An item cannot look more enabled than its control: in a disabled control, enabled items are
    // drawn disabled too.
    state.enabled = state.enabled && itemEnabled;
    return state;
}

}  // namespace

// Types with a moving part or a mark have their own painters and return from the switch. The rest
// are drawn as a frame, which may include a caption, or failing that as a plain background. A type
// with neither paints nothing here, apart from a window's grip.
void YTexturedStyle::DrawControl(YControl& control, YDrawer& drawer) {
    using enum YControlType;
    const YControlType type = control.GetControlType();
    const YDrawState state = control.GetDrawState();
    const YSize size = control.GetCurrentSize();
    switch (type) {
        case CheckBox: return DrawCheckBox(control, drawer, state);
        case Tracker: return DrawSlider(textures.tracker, drawer, size, GetTrackerLook(control), state);
        case ProgressBar: return DrawSlider(textures.progressBar, drawer, size, GetProgressLook(control), state);
        case Rotator: return DrawRotator(textures.rotator, drawer, size, GetDialValue(control), state);
        case Knob: return DrawKnob(textures.knob, drawer, size, GetDialValue(control), state);
        case HScrollBar:
        case VScrollBar: return DrawScrollBar(control, drawer, state);
        default: break;
    }

    if (const FrameImages* frame = textures.FindFrame(type))
        DrawFrame(*frame, control, drawer, state);
    else if (const StateImages* background = textures.FindBackground(type))
        DrawStateImages(*background, drawer, BoundsOf(control), state);
    // The grip comes last, or the frame would cover it.
    if (type == Window && control.windowFlags.IsResizable()) DrawResizeGrip(drawer, size);
}

void YTexturedStyle::DrawFrame(const FrameImages& frame, const YControl& control, YDrawer& drawer,
                               YDrawState state) const {
    const YRect bounds = BoundsOf(control);
    const CaptionImages* caption = frame.FindCaption(control.GetCaptionType());
    if (!caption) return DrawStateImages(frame.image, drawer, bounds, state);

    const YRect strip = YRect::FromSize({bounds.Width(), caption->imageHeight});
    // With the flag set, the background starts below the caption strip. For a strip of 24 in a
    // control 80 high it fills 24 to 80. Without the flag it fills 0 to 80 and the strip is
    // painted over it, so the background shows through wherever the strip is translucent.
    const int backgroundTop = caption->backgroundUnderCaption ? caption->imageHeight : 0;
    DrawStateImages(frame.image, drawer, bounds.Shrunk(0, backgroundTop, 0, 0), state);
    DrawCaptionStateImages(caption->images, drawer, strip, state);
    // The text and other content go on top of the strip, and just for a control whose caption
    // object exists. The state's alpha is applied to the text colour here, since the drawer gets a
    // finished colour.
    if (const ControlCaptionInstance* instance = ControlCaptionInstance::Find(control))
        instance->PaintCaptionContent(*caption, drawer, definition.stateAlphas.Apply(caption->textColor, state));
}

void YTexturedStyle::DrawCheckBox(const YControl& control, YDrawer& drawer, YDrawState state) const {
    const auto* box = dynamic_cast<const YCheckBox*>(&control);
    // Membership of a group is what makes a check box look like a radio button. A control of
    // another class gets the check box images.
    const CheckImages& images = box && box->GetGroup() ? textures.radioButton : textures.checkBox;
    const YRect bounds = BoundsOf(control);
    DrawStateImages(images.image, drawer, bounds, state);
    if (!box) return;

    // One pixel wider than the metric. Style files are drawn for that.
    const YRect mark{0, 0, GetMetric(YStyleMetric::CheckBoxIconSize), bounds.bottom};
    const YCheckBoxState check = box->GetCheck();
    // A picture that the box supplies for this state comes before the style's mark, and is drawn
    // with its own opacity instead of the state's images. The choice is made for each state, so a
    // box with a picture for one state still gets the style's marks for the others.
    if (const auto [bitmap, opacity] = box->GetStateImage(check); bitmap)
        drawer.DrawBitmapFitted(mark, *bitmap, bitmap->GetBounds(), YFitFlags::Center, opacity, kBlend);
    else
        DrawCheckStateImages(MarkFor(images, check), drawer, mark, YFitFlags::Center, state);
}

void YTexturedStyle::DrawScrollBar(YControl& control, YDrawer& drawer, YDrawState state) const {
    const ScrollBarImages& images = ScrollBarImagesOf(control);
    DrawStateImages(images.image, drawer, BoundsOf(control), state);
    // The thumb goes over the track that was just painted.
    if (auto* bar = dynamic_cast<YScrollBar*>(&control))
        DrawStateImages(images.locator, drawer, bar->PlaceThumb(ArrowLengthOf(control), images.locatorLength), state);
}

// ---- The parts that controls ask for ----

void YTexturedStyle::DrawCheckIcon(const YControl&, YDrawer& drawer, YCheckBoxState state, const YRect& rect) {
    const std::uint8_t alpha = definition.stateAlphas.Apply(textures.checkIcons.alpha, drawer.GetState());
    // A mark of the size that the row's text asks for, drawn at its own size, as those of check boxes are. Its clear
    // margin of a pixel may reach beyond the square.
    if (const Image* sized = MarkFor(textures.checkIcons.sized, state).FindLayerFor(rect.Size())) {
        const YBitmap& mark = sized->bitmap;
        // Growing the square by a pixel on each side makes room for the margin: a square of 16
        // becomes 18, so a mark of 18 need not shrink.
        return drawer.StretchBlt(CenteredAtMost(rect.Grown(1, 1), mark.GetSize()), mark, mark.GetBounds(), alpha,
                                 kBlend);
    }
    // With no mark for this size, the plain icon is stretched to fill the square.
    const YBitmap& icon = MarkFor(textures.checkIcons, state);
    drawer.StretchBlt(rect, icon, icon.GetBounds(), alpha, kBlend);
}

void YTexturedStyle::DrawItemBackground(const YControl& control, YDrawer& drawer, const YRect& rect, ItemState item) {
    const bool inMenu = control.GetControlType() == YControlType::Menu;
    const SelectionImages& images = inMenu ? textures.menuSelection : textures.listSelection;
    const YDrawState state = StateOfItem(drawer, item.enabled);
    // Selection and cursor are independent. A row with both gets the cursor's image over the
    // selection's, and a row with neither is left as it is.
    if (item.selected) DrawStateImages(images.selectedItem, drawer, rect, state);
    if (item.cursor) DrawStateImages(images.selector, drawer, rect, state);
}

void YTexturedStyle::DrawTreeExpander(const YControl& control, YDrawer& drawer, const YRect& rect, YPoint cross,
                                      bool open) {
    YBitmap* buffer = YRenderer::FindBackBuffer(control);
    // Without a back buffer there is nothing to draw into, and the mark is left out.
    if (!buffer) return;
    const PixelView target = buffer->View();
    const YColor line = definition.stateAlphas.Apply(textures.tree.lineColor, drawer.GetState());
    const YColor fill = definition.stateAlphas.Apply(textures.tree.fillColor, drawer.GetState());

    // Leaves two pixels free on each side: a width of 17 gives 8 - 2 = 6.
    const int radius = rect.Width() / 2 - 2;
    // The disc goes first, so that it does not cover its outline.
    FillCircleKernel(target, rect.Center(), radius, fill, kBlend);
    CircleKernel(target, rect.Center(), radius, line, kBlend);

    const int inset = textures.tree.parentCrossOffset;
    // The extra pixel off the right and bottom keeps the sign centred. With a square from 0 to 17
    // and an inset of 4, the edges are 4 and 13, and the line runs from 4 to 12, evenly about 8.
    const YRect sign = rect.Shrunk(inset, inset).Shrunk(0, 0, 1, 1);
    LineKernel(target, {sign.left, cross.y}, {sign.right, cross.y}, line, kBlend);
    // The upright stroke turns the minus of an open branch into the plus of a closed one. Both
    // strokes pass through the caller's point, which need not be the circle's centre.
    if (!open) LineKernel(target, {cross.x, sign.top}, {cross.x, sign.bottom}, line, kBlend);
}

void YTexturedStyle::DrawTreeLine(const YControl& control, YDrawer& drawer, YPoint from, YPoint to) {
    // The state's alpha goes in before the gap colour is derived, so dots and gaps fade together
    // in a disabled tree.
    const YColor dot = definition.stateAlphas.Apply(textures.tree.lineColor, drawer.GetState());
    if (YBitmap* buffer = YRenderer::FindBackBuffer(control))
        TwoColorLineKernel(buffer->View(), from, to, dot, ScaledAlpha(dot, kTreeLineGapOpacity));
}

void YTexturedStyle::DrawTabItem(const YControl&, YDrawer& drawer, const YRect& rect, bool selected) {
    DrawStateImages(selected ? textures.tabSet.selectedItem : textures.tabSet.item, drawer, rect, drawer.GetState());
}

void YTexturedStyle::DrawMenuBarItem(const YControl&, YDrawer& drawer, const YRect& rect, bool selected, bool enabled) {
    const ItemBarImages& bar = textures.menuBar;
    DrawStateImages(selected ? bar.selectedItem : bar.item, drawer, rect, StateOfItem(drawer, enabled));
}

void YTexturedStyle::DrawSplitter(const YControl&, YDrawer& drawer, const YRect& rect, bool vertical, bool pressed) {
    YDrawState state = drawer.GetState();
    // The drawer's state belongs to the whole control. Overwriting the flag both ways keeps a
    // click elsewhere in it from showing the splitter as pressed.
    state.clicked = pressed;
    DrawStateImages(vertical ? textures.verticalSplitter : textures.horizontalSplitter, drawer, rect, state);
}

}  // namespace ondrima

/*
 * Paints sliders, rotators and knobs from the images in their records. Each painter first works
 * out where its parts lie in the control, then draws them from back to front. A slider is cut into
 * columns that are clipped out of images laid over the whole track, while both dials share
 * DrawPointer, which turns the value into a place on the face.
 */
#include "gui/styles/ValuePainters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ondrima {
namespace {

/// The least width of a slider with a value button, over the button's.
constexpr double kSliderOverValueButton = 1.3;

// The images are laid out over the whole of `rect`, and only the columns from `first` to `last`,
// both included, are let through. So the pieces of a track join without a seam, and a moving value
// uncovers a picture instead of stretching it.
void DrawColumns(const StateImages& images, YDrawer& drawer, const YRect& rect, int first, int last, YDrawState state) {
    const YRect columns{first, rect.top, last, rect.bottom};
    if (!columns.Intersects(drawer.GetClipRect())) return;
    const YClipRectangleSaver clip(drawer, columns);
    DrawStateImages(images, drawer, rect, state);
}

/// Enlarged or reduced until it fills `room` in one direction.
YSize ScaledToFit(YSize size, YSize room) {
    if (size.IsEmpty() || room.IsEmpty()) return size;
    // The tighter direction decides. A size of 100 by 50 in a room of 300 by 100 has the ratios
    // 1/3 and 1/2, so the factor is 2 and the result 200 by 100. The test above keeps zero out of
    // the divisions.
    const double factor =
        1 / std::max(static_cast<double>(size.width) / room.width, static_cast<double>(size.height) / room.height);
    return {SaturatingInt(size.width * factor), SaturatingInt(size.height * factor)};
}

/// The pointer, of size `pointer`, goes clockwise from the lower left to the lower right of a face of size `face`.
void DrawPointer(const DialImages& dial, YDrawer& drawer, YPoint center, YSize face, YSize pointer, double value,
                 YDrawState state) {
    using std::numbers::pi;
    // With a base angle of pi / 4, the values 0, 0.5 and 1 give -pi / 4, pi / 2 and 5 * pi / 4. As
    // y grows downwards, the signs below turn these into lower left, straight up and lower right.
    const double angle = (2 * pi - 2 * dial.baseAngle) * value + dial.baseAngle - pi / 2;
    const auto reach = [&](int diameter, double direction) {
        return SaturatingInt(std::trunc(diameter / 2 * direction) * dial.selectorRatio);
    };
    // Width and height are reckoned apart, so on a face that is not square the pointer follows an
    // ellipse. The point is the pointer's middle.
    const YPoint at = center + YPoint{reach(face.width, -std::cos(angle)), reach(face.height, -std::sin(angle))};
    DrawStateImages(dial.selector, drawer, YRect::FromSize(at - YPoint{pointer.width / 2, pointer.height / 2}, pointer),
                    state);
}

}  // namespace

std::optional<int> GetValueButtonWidth(const SliderImages& slider, int sliderWidth) {
    const int width = slider.valueButton.Normal().GetMinimalSize().width;
    // A button 40 wide needs a slider of about 52: it shows in one of 60, and not in one of 50.
    if (!slider.enableValueButton || width * kSliderOverValueButton > sliderWidth) return std::nullopt;
    return width;
}

void DrawSlider(const SliderImages& slider, YDrawer& drawer, YSize size, const SliderLook& look, YDrawState state) {
    YRect track = YRect::FromSize(size);
    if (const auto buttonWidth = GetValueButtonWidth(slider, size.width); buttonWidth && look.wantsValueButton) {
        const YRect button{SaturatingDifference(track.right, *buttonWidth), track.top, track.right, track.bottom};
        DrawStateImages(slider.valueButton, drawer, button, state);
        track.right = SaturatingDifference(button.left, 1);
    }

    // With the track's right edge at 158 and borders of 5, the span is 148; a start of 0 and an
    // end of 0.5 then give the columns 5 to 79.
    const double span = track.right - 2.0 * slider.borderSize;
    const int first = SaturatingSum(SaturatingInt(span * look.start), slider.borderSize);
    const int last = SaturatingSum(SaturatingInt(span * look.end), slider.borderSize);
    if (slider.selectorOverlay) {
        DrawStateImages(slider.image, drawer, track, state);
    } else {
        // The image is left out under the selector, so that it does not show through a translucent
        // one.
        DrawColumns(slider.image, drawer, track, track.left, SaturatingDifference(first, 1), state);
        DrawColumns(slider.image, drawer, track, SaturatingSum(last, 1), track.right, state);
    }
    DrawColumns(slider.selector, drawer, track, first, last, state);
}

void DrawRotator(const DialImages& dial, YDrawer& drawer, YSize size, double value, YDrawState state) {
    // The value's room is taken off the height before halving: 100 less 20 puts the centre at 40.
    const YPoint center{size.width / 2, SaturatingDifference(size.height, dial.valueButton.Normal().size.height) / 2};
    const YSize fitted = ScaledToFit(dial.image.Normal().GetFirstLayerSize(), size);
    // Grown from a single pixel, the face lies evenly around the centre.
    const YRect face = YRect::FromSize(center, {1, 1}).Grown(fitted.width / 2, fitted.height / 2);
    DrawStateImages(dial.image, drawer, face, state);
    DrawPointer(dial, drawer, center, face.Size(), dial.selector.Normal().GetFirstLayerSize(), value, state);
}

int GetKnobPlateShift(const DialImages& knob, int height) {
    // A plate 40 high on a knob 60 high moves 20 to the right.
    return SaturatingDifference(height, knob.valueButton.Normal().GetFirstLayerSize().height);
}

void DrawKnob(const DialImages& knob, YDrawer& drawer, YSize size, double value, YDrawState state) {
    const YSize face{size.height, size.height};
    // Resampled, the fine marks of a dial's scale would blur or break up: the largest dial that fits is drawn as it is.
    DrawCenteredStateImages(knob.image, drawer, YRect::FromSize(face), state);
    DrawStateImages(knob.valueButton, drawer,
                    {GetKnobPlateShift(knob, size.height), 0, size.width - 1, size.height - 1}, state);

    // The pointer's last picture is for the plate's own height.
    const int ownHeight = knob.valueButton.Normal().GetFirstLayerSize().height;
    // A knob 60 high with a plate of 40 enlarges its pointer by 1.5, from 8 pixels to 12. Without
    // a plate the pointer keeps its size.
    const double scale = ownHeight > 0 ? static_cast<double>(size.height) / ownHeight : 1;
    const YSize pointer = knob.selector.Normal().GetMinimalSize();
    DrawPointer(knob, drawer, {face.width / 2, face.height / 2}, face,
                {SaturatingInt(pointer.width * scale), SaturatingInt(pointer.height * scale)}, value, state);
}

}  // namespace ondrima

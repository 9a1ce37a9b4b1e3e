#pragma once

// The painters of the controls that show a value. Values are fractions from 0 to 1, and the control's corner is (0, 0).

#include "gui/styles/Textures.h"

namespace ondrima {

/// What a tracker or a progress bar shows.
struct SliderLook {
    double start = 0;
    double end = 0;
    bool wantsValueButton = false;
};

/// The width of the value button at the right end of a slider, if the texture has one and the slider has room for it.
std::optional<int> GetValueButtonWidth(const SliderImages& slider, int sliderWidth);

/// The selector is painted over the whole track, and shows only between the start and the end.
void DrawSlider(const SliderImages& slider, YDrawer& drawer, YSize size, const SliderLook& look, YDrawState state);

/// A dial that fills the control above the room for its value.
void DrawRotator(const DialImages& dial, YDrawer& drawer, YSize size, double value, YDrawState state);

/// A knob grows as a whole with its height. Its face is a square as high as the knob, at its left, drawn with the
/// dial's images, and its plate lies over the rest: the plate is made for a face as wide as the plate's own image is
/// high, so it moves right by as much as the knob is higher than that, and keeps its right end.
int GetKnobPlateShift(const DialImages& knob, int height);
void DrawKnob(const DialImages& knob, YDrawer& drawer, YSize size, double value, YDrawState state);

}  // namespace ondrima

#pragma once

#include <vector>

#include "gui/graphics/FramedDrawing.h"
#include "gui/styles/StyleSource.h"

namespace ondrima {

/// How a layer covers a rectangle and takes the main colours. An element hands these down to the elements in it.
struct ImageFill {
    YSize minimum;  ///< The layer is passed over for a smaller rectangle.
    YBitmapLayout layout;
    std::array<std::uint8_t, kMainColorCount> changeColorToMain{};  ///< How far towards each, from 0 to 255.
    bool colorizeWithSaturation = true;                             ///< Otherwise only the hue is taken.
};

/// One layer of an ImageSet. All changes of its colours are made as it is loaded, so painting only moves pixels.
struct Image : ImageFill {
    YBitmap bitmap;
};

/// The colour rectangle of an ImageSet, and how the set is blended. An element hands these down, but for the gradient.
struct ImageSetSettings {
    static constexpr int kDefaultGradient = 16;

    YSize size;  ///< That of the first layer, if there is one.
    bool minimalSizeByCorners = false;
    int cornerSize = 0;  ///< Above 0 the rectangle is rounded, and has no gradient.
    YColorOp op = YColorOp::Alphablend;
    std::uint8_t alpha = 255;  ///< Of the layer alone.
    YColor color{};
    YColor rectangleColor{};  ///< The outline's.
    YSize rectangleBorder;    ///< How far the rectangle lies inside the layer.
    int gradient = kDefaultGradient;
};

/// What one part of a control shows in one state: the first layer that fits, and a colour rectangle over it.
struct ImageSet : ImageSetSettings {
    bool present = false;  ///< The definition has an element for it.
    std::vector<Image> images;

    /// The least that a control needs to show it.
    YSize GetMinimalSize() const;
    /// The first layer that a rectangle of that size shows, if any.
    const Image* FindLayerFor(YSize room) const;
    /// 0 x 0 without a layer.
    YSize GetFirstLayerSize() const { return images.empty() ? YSize{} : images.front().bitmap.GetSize(); }
};

/// A rectangle of `own` size, or less where `rect` is smaller, in the middle of `rect`.
YRect CenteredAtMost(const YRect& rect, YSize own);

/// Both lay the element's attributes over `defaults`.
ImageFill ReadImageFill(const YXmlItem& element, const ImageFill& defaults);
ImageSetSettings ReadImageSetSettings(const YXmlItem& element, const ImageSetSettings& defaults);

ImageSet ReadImageSet(const YXmlItem& element, const StyleSource& source, const ImageFill& inheritedFill,
                      const ImageSetSettings& inheritedSettings);

/// Fills `rect`, with the layer cut into nine parts. `alpha` is the opacity of the control's state.
void DrawImageSet(const ImageSet& set, YDrawer& drawer, const YRect& rect, std::uint8_t alpha);

/// For faces whose fine lines must not be resampled: the layer is drawn no larger than its own size, in the middle of
/// `rect`, and the colour rectangle fills `rect`.
void DrawImageSetCentered(const ImageSet& set, YDrawer& drawer, const YRect& rect, std::uint8_t alpha);

/// For marks: the layer keeps its proportions, and the colour rectangle has neither inset nor gradient.
void DrawImageSetFitted(const ImageSet& set, YDrawer& drawer, const YRect& rect, YFitFlags placement,
                        std::uint8_t alpha);

}  // namespace ondrima

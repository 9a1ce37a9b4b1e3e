#pragma once

#include "gui/styles/EnumArray.h"
#include "gui/styles/ImageSet.h"

namespace ondrima {

/// "Hl" is highlighted: the mouse is over the control.
enum class TextureState { Normal, Focused, Hl, FocusedHl, Clicked, ClickedHl, Disabled };

/// The texture of one part of a control, in each of its states.
struct StateImages {
    template <class Element>
    using PerState = EnumArray<TextureState, Element, static_cast<int>(TextureState::Disabled) + 1>;

    PerState<ImageSet> sets;
    PerState<std::uint8_t> alphas;
    YSize border;  ///< From the edges of a control with this background to its content.
    YPoint contentOffset;

    const ImageSet& Normal() const { return sets[TextureState::Normal]; }
    /// The set of that state or, if the definition has none, that of the next plainer one.
    const ImageSet& SetFor(YDrawState state) const;
    /// The state's own, whichever set stands in for it.
    std::uint8_t AlphaFor(YDrawState state) const;
};

StateImages ReadStateImages(const YXmlItem& element, const StyleSource& source);

void DrawStateImages(const StateImages& images, YDrawer& drawer, const YRect& rect, YDrawState state);
/// At the set's own height, cut to `rect`.
void DrawCaptionStateImages(const StateImages& images, YDrawer& drawer, const YRect& rect, YDrawState state);
/// See DrawImageSetCentered.
void DrawCenteredStateImages(const StateImages& images, YDrawer& drawer, const YRect& rect, YDrawState state);
/// See DrawImageSetFitted.
void DrawCheckStateImages(const StateImages& images, YDrawer& drawer, const YRect& rect, YFitFlags placement,
                          YDrawState state);

}  // namespace ondrima

/*
 * Reads the textures that a part of a control has for its states, and paints the one that suits
 * the current state. The set and the opacity are looked up separately: SetFor falls back to a
 * plainer state when a set is absent, while AlphaFor keeps to the exact state. The drawing
 * functions combine the two and differ only in how they place the set.
 */
#include "gui/styles/StateImages.h"

#include "base/text/YXmlItem.h"

namespace ondrima {
namespace {

using enum TextureState;

/// In the order of TextureState.
constexpr const char16_t* kStateNames[] = {u"normal",  u"focused",   u"hl",      u"focusedhl",
                                           u"clicked", u"clickedhl", u"disabled"};

}  // namespace

const ImageSet& StateImages::SetFor(YDrawState state) const {
    if (!state.enabled) return sets[Disabled].present ? sets[Disabled] : Normal();
    // The order is the priority, and the first state that both applies and has a set wins. A
    // control that is clicked, focused and highlighted, in a definition with only normal, focused
    // and hl, gets the focused set, since that stands before hl.
    const std::pair<bool, TextureState> candidates[] = {{state.clicked && state.highlighted, ClickedHl},
                                                        {state.clicked, Clicked},
                                                        {state.focused && state.highlighted, FocusedHl},
                                                        {state.focused, Focused},
                                                        {state.highlighted, Hl}};
    for (const auto& [applies, candidate] : candidates)
        if (applies && sets[candidate].present) return sets[candidate];
    return Normal();
}

std::uint8_t StateImages::AlphaFor(YDrawState state) const {
    if (!state.enabled) return alphas[Disabled];
    if (state.clicked) return alphas[state.highlighted ? ClickedHl : Clicked];
    if (state.focused) return alphas[state.highlighted ? FocusedHl : Focused];
    return alphas[state.highlighted ? Hl : TextureState::Normal];
}

StateImages ReadStateImages(const YXmlItem& element, const StyleSource& source) {
    const ImageFill fill = ReadImageFill(element, {});
    const ImageSetSettings settings = ReadImageSetSettings(element, {});

    StateImages images;
    images.sets.ForEach([&](TextureState state, ImageSet& set) {
        const YString name = kStateNames[static_cast<int>(state)];
        // Only the normal element is required, because SetFor ends there when nothing else
        // matches. Another state without an element keeps `present` false.
        if (state == Normal || element.FindSubItem(name))
            set = ReadImageSet(element.GetRequiredSubItem(name), source, fill, settings);
        // The opacity is an attribute of the outer element, such as `disabledalpha`, so a state
        // can be made fainter without having a set of its own.
        images.alphas[state] = ReadByteAttribute(element, name + u"alpha", 255);
    });
    images.border = {element.GetAttributeInt(u"borderx"), element.GetAttributeInt(u"bordery")};
    images.contentOffset = {element.GetAttributeInt(u"contentoffsetx"), element.GetAttributeInt(u"contentoffsety")};
    return images;
}

void DrawStateImages(const StateImages& images, YDrawer& drawer, const YRect& rect, YDrawState state) {
    DrawImageSet(images.SetFor(state), drawer, rect, images.AlphaFor(state));
}

void DrawCaptionStateImages(const StateImages& images, YDrawer& drawer, const YRect& rect, YDrawState state) {
    const ImageSet& set = images.SetFor(state);
    const YClipRectangleSaver clip(drawer, rect);
    // The height comes from the set and not from `rect`, so the texture is not squeezed into a
    // lower strip; the clip cuts off what hangs over.
    DrawImageSet(set, drawer, YRect::FromSize(rect.TopLeft(), {rect.Width(), set.size.height}), images.AlphaFor(state));
}

void DrawCenteredStateImages(const StateImages& images, YDrawer& drawer, const YRect& rect, YDrawState state) {
    DrawImageSetCentered(images.SetFor(state), drawer, rect, images.AlphaFor(state));
}

void DrawCheckStateImages(const StateImages& images, YDrawer& drawer, const YRect& rect, YFitFlags placement,
                          YDrawState state) {
    DrawImageSetFitted(images.SetFor(state), drawer, rect, placement, images.AlphaFor(state));
}

}  // namespace ondrima

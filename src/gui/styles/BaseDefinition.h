#pragma once

#include <optional>

#include "gui/controls/YStyle.h"
#include "gui/graphics/YFont.h"
#include "gui/styles/EnumArray.h"
#include "gui/styles/StyleSource.h"
#include "gui/window/YCursor.h"

namespace ondrima {

inline constexpr int kKeyboardIconCount = static_cast<int>(YKeyboardIcon::Backspace) + 1;

template <class Element>
using PerControlType = EnumArray<YControlType, Element, kControlTypeCount>;

/// The outer sizes of one type of control, in pixels.
struct ControlSizes {
    YSize minimal;
    YSize byDefault;

    /// Makes both at least that large.
    void Raise(YSize size);
};

struct ContentRendering {
    std::optional<bool> invert;  ///< None leaves it to the parent control.
    std::uint8_t textShadowAlpha = 0;
};

/// The factors by which a control's state dims its colours.
struct StateAlphas {
    float disabled = 0;
    float focused = 0;
    float highlighted = 0;
    float clicked = 0;

    /// `alpha` times the factor of every state that applies.
    std::uint8_t Apply(std::uint8_t alpha, YDrawState state) const;
    YColor Apply(YColor color, YDrawState state) const { return color.WithAlpha(Apply(color.a, state)); }
};

/// All that a style definition says besides its textures.
struct BaseDefinition {
    /// Reads the package's index. Controls borrow the fonts, pictures and cursors, so these are replaced in place. If
    /// it throws, only a part of the values is new.
    void Read(YResourcePackage& package);

    MainColors mainColors{};
    YColor iconColor{};
    StyleScale scale;
    PerControlType<ControlSizes> sizes;
    EnumArray<YStyleMetric, int, kStyleMetricCount> metrics;  ///< Those that scale have been scaled.
    EnumArray<YStdIcon, YBitmap, kStdIconCount> icons;
    EnumArray<YKeyboardIcon, YBitmap, kKeyboardIconCount> keyboardIcons;  ///< Empty if the package lacks one.
    EnumArray<YStdBitmap, YBitmap, kStdBitmapCount> bitmaps;
    EnumArray<YStdFont, YFont, kStdFontCount> fonts;
    EnumArray<YStdCursor, YCursor, kStdCursorCount> cursors;
    EnumArray<YStdColor, YColor, kStdColorCount> colors;
    StateAlphas stateAlphas;
    PerControlType<ContentRendering> contentRendering;
};

}  // namespace ondrima

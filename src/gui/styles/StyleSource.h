#pragma once

#include <array>
#include <cstdint>

#include "base/core/YString.h"
#include "gui/graphics/YBitmap.h"

namespace ondrima {

class YResourcePackage;
class YXmlItem;

inline constexpr int kMainColorCount = 4;

/// The colours that the user chooses, with which the textures are recoloured as they are loaded.
using MainColors = std::array<YColor, kMainColorCount>;

/// "maincolor0" to "maincolor3": the attribute in a definition's root, and in the user's settings.
YString MainColorAttribute(int index);

/// From design pixels to the screen's, truncated towards zero.
struct StyleScale {
    double x = 1;
    double y = 1;

    int X(int size) const { return SaturatingInt(size * x); }
    int Y(int size) const { return SaturatingInt(size * y); }
};

/// What all readers of a style definition draw on.
struct StyleSource {
    YResourcePackage& package;
    StyleScale scale;
    MainColors mainColors;

    /// Whether the package holds a resource of that id.
    bool Has(const YString& id) const;
};

enum class Rescale { No, WithStyle };

/// The TGA image of that id, or one transparent pixel if the package has none. Rescaled, it has the size of the style:
/// where its resource lists the widths of other drawings of it in "widths", the smallest that covers that size is
/// fitted down to it, so that the picture stays sharp. Without them, a scale from 1 to just below 1.5 leaves it as it
/// is, because a sharp picture that is a little small looks better than a blurred one, and any other stretches it.
YBitmap LoadStyleBitmap(const StyleSource& source, const YString& id, Rescale rescale = Rescale::No);

/// The low eight bits of an integer attribute.
std::uint8_t ReadByteAttribute(const YXmlItem& element, const YString& name, std::uint8_t fallback);

}  // namespace ondrima

#pragma once

#include <memory>
#include <optional>

#include "base/core/YString.h"
#include "gui/graphics/StyleNames.h"

namespace ondrima {

class YSTMLObject;

struct YSTMLRunStyle {
    YStdFont font = YStdFont::Own;   ///< Own stands for the context's default font.
    std::optional<YStdColor> color;  ///< None stands for the context's default colour.
    std::uint8_t alpha = 255;
    bool inverse = false;
};

/// A stretch of a paragraph: text in one style, or one object.
struct YSTMLRun {
    bool IsEmpty() const { return text.IsEmpty() && !object; }

    YSTMLRunStyle style;
    YString text{};
    std::shared_ptr<const YSTMLObject> object{};  ///< It never changes, so copies of a paragraph share it.
};

}  // namespace ondrima

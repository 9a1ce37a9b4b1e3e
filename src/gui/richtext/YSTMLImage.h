#pragma once

#include <optional>

#include "gui/richtext/YSTML.h"
#include "gui/richtext/YSTMLObject.h"

namespace ondrima {

/// `<img>`: an image of the style, or one that is registered with the document. Without a bitmap it takes no room.
class YSTMLImage final : public YSTMLObject {
public:
    explicit YSTMLImage(const YSTMLAttributes& attributes);
    explicit YSTMLImage(YStdIcon icon) : YSTMLObject(YSTMLAttributes()), picture(icon) {}

    std::unique_ptr<YSTMLItem> Clone() const override { return std::make_unique<YSTMLImage>(*this); }
    YSize GetNaturalSize(const YSTMLContext& context) const override;

private:
    void PaintObject(const YSTMLContext& context, const YRect& rect, bool inverted) const override;
    const YBitmap* FindBitmap(const YSTMLContext& context) const;

    std::optional<std::uint32_t> key;  // Holds over `picture`.
    YSTMLPicture picture;
};

}  // namespace ondrima

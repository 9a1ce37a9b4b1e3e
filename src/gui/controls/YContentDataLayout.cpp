// How a YContentData measures and draws itself.

#include "gui/controls/TextMeasures.h"
#include "gui/controls/YContentData.h"
#include "gui/controls/YContentObject.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/YBitmap.h"
#include "gui/graphics/YFont.h"
#include "gui/richtext/YSTML.h"

namespace ondrima {
namespace {

/// The text and the image of a content, as one drawer resolves them. Its sizes leave the borders out.
class TextAndImage {
public:
    // The text is fetched once and kept, so a text provider gives one answer for a whole
    // measurement or drawing. The content and the drawer must be set before the image is resolved,
    // since Resolve uses both.
    TextAndImage(const YContentData& content, YDrawer& drawer)
        : content(content),
          drawer(drawer),
          font(drawer.GetStdFont(content.fontId)),
          text(content.GetText()),
          stacked(IsStacked(content.arrangement)) {
        // The held alternative picks the overload, which sets the bitmap or the mask or neither,
        // but not both.
        std::visit([this](const auto& image) { Resolve(image); }, content.image);
        if (bitmap || mask) imageSize = bitmap ? bitmap->GetSize() : mask->GetSize();
        // This asks whether an image is set, not whether one was found, so a provider that returns
        // null still leaves the gap beside the text.
        if (content.HasImage()) gap = content.GetTextImageSpacing(drawer);
    }

    // A text that is set but empty counts as one line of no width. Beside a 16 by 16 image, with a
    // gap of 4 and a line height of 13, the size is 16 + 4 + 0 by max(16, 13), so 20 by 16.
    YSize ComputeSize() const {
        if (!content.HasText()) return imageSize;
        return WithImage(text.IsEmpty() ? YSize{0, font.GetLineHeight()} : MeasureText(font, text));
    }

    // Here an empty text adds neither a line nor the gap, whether it is set or not.
    int GetNaturalHeight() const {
        return text.IsEmpty() ? imageSize.height : WithImage(MeasureText(font, text)).height;
    }

    int GetMinimalWidth() const {
        if (text.IsEmpty()) return imageSize.width;
        return WithImage({MeasureMinimalTextWidth(font, text, content.textFlags), 0}).width;
    }

    // When stacked, the text gets the height that the image and the gap leave: of 50 pixels, an
    // image of 16 and a gap of 4 leave 30. Side by side, it may use the full height.
    int GetWidthForHeight(int height) const {
        if (text.IsEmpty()) return imageSize.width;
        const int room = stacked ? SaturatingDifference(height, imageSize.height + gap) : height;
        return WithImage({MeasureTextWidthForHeight(font, text, room, content.textFlags), 0}).width;
    }

    // Side by side, a width of 100 with an image of 16 and a gap of 4 leaves 80 for the text.
    // WithImage then adds the 20 to the width that the text measured, not to the 80.
    YSize GetSizeForWidth(int width) const {
        if (text.IsEmpty()) return imageSize;
        const int room = stacked ? width : SaturatingDifference(width, imageSize.width + gap);
        return WithImage(MeasureTextInWidth(font, text, room, content.textFlags));
    }

    // A text that is set but empty still divides the rectangle, so the image keeps its place when
    // the text comes and goes. A text or an image on its own gets the whole rectangle.
    void Draw(const YRect& rect, YColor textColor) const {
        const Areas areas = content.HasText() && content.HasImage() ? Divide(rect) : Areas{rect, rect};
        if (!text.IsEmpty())
            drawer.AlignedTextOut(font, areas.text, text, content.textFlags, textColor, YColorOp::Alphablend);
        DrawImage(areas.image);
    }

private:
    struct Areas {
        YRect text;
        YRect image;
    };

    void Resolve(std::monostate) {}
    void Resolve(const YBitmap* image) { bitmap = image; }
    void Resolve(const YAlphaMask* image) { mask = image; }
    void Resolve(YStdIcon icon) { bitmap = &drawer.GetStdIcon(icon); }
    void Resolve(YStdBitmap image) { bitmap = &drawer.GetStdBitmap(image); }
    void Resolve(const YContentData::ImageProvider& provider) { bitmap = provider(content); }

    // Along the arrangement the extents add up, with the gap between them; across it the larger
    // one counts.
    YSize WithImage(YSize textSize) const {
        if (stacked)
            return {std::max(imageSize.width, textSize.width), SaturatingSum(imageSize.height + gap, textSize.height)};
        return {SaturatingSum(imageSize.width + gap, textSize.width), std::max(imageSize.height, textSize.height)};
    }

    // Rectangles include their last pixel, hence the ones added and subtracted. In columns 0 to
    // 99, with an image 16 wide and a gap of 4, an image on the left takes 0 to 15 and the text
    // starts at 20; on the right it takes 84 to 99 and the text ends at 79.
    Areas Divide(const YRect& rect) const {
        const auto [left, top, right, bottom] = rect;
        const auto [width, height] = imageSize;
        switch (content.arrangement) {
            case ImageArrangement::Right:
                return {rect.Shrunk(0, 0, width + gap, 0), {right - width + 1, top, right, bottom}};
            case ImageArrangement::Left:
                return {rect.Shrunk(width + gap, 0, 0, 0), {left, top, left + width - 1, bottom}};
            case ImageArrangement::Below:
                return {rect.Shrunk(0, 0, 0, height + gap), {left, bottom - height + 1, right, bottom}};
            case ImageArrangement::Above:
                return {rect.Shrunk(0, height + gap, 0, 0), {left, top, right, top + height - 1}};
        }
        // Reached only if the arrangement holds a value outside the four enumerators.
        return {};
    }

    void DrawImage(const YRect& area) const {
        const auto opacity = static_cast<std::uint8_t>(
            EffectiveAlpha(static_cast<std::uint8_t>(drawer.GetStateMetric()), content.imageOpacity));
        if (bitmap) DrawFitted(area, *bitmap, opacity);
        if (mask) {
            YBitmap tinted;
            // The opacity goes into the tint here, so the tinted bitmap is drawn with 255; passing
            // it on again would fade the mask twice.
            mask->ToBitmap(tinted, ScaledAlpha(drawer.GetColor(content.tintColorId), opacity));
            DrawFitted(area, tinted, 255);
        }
    }

    void DrawFitted(const YRect& area, const YBitmap& image, std::uint8_t opacity) const {
        drawer.DrawBitmapFitted(area, image, image.GetBounds(), content.imageAlignment, opacity, YColorOp::Alphablend);
    }

    const YContentData& content;
    YDrawer& drawer;
    const YFont& font;
    const YString text;
    const bool stacked;
    const YBitmap* bitmap = nullptr;
    const YAlphaMask* mask = nullptr;
    YSize imageSize;
    int gap = 0;
};

int WithBorders(int extent, int border) {
    return SaturatingSum(extent, 2 * border);
}

int WithoutBorders(int extent, int border) {
    return WithBorders(extent, -border);
}

/// Narrows one axis of a rectangle to `extent`. At the start it stays as it is, which leaves the content the rest.
void AlignOnAxis(int& first, int& last, int extent, bool atStart, bool atEnd) {
    // The start wins if both flags are set.
    if (atStart) return;
    const int spare = std::max(last - first + 1 - extent, 0);
    // In pixels 0 to 99, an extent of 30 leaves 70 spare: aligned to the end it takes 70 to 99,
    // centred 35 to 64. An odd spare pixel goes after the content. A content that is too large has
    // no spare and keeps the whole axis.
    const int before = atEnd ? spare : spare / 2;
    first += before;
    last -= spare - before;
}

// The alignment is read as bits, and an axis with neither of its bits set is centred. The result
// still includes the borders, as both measurements do; Draw takes them off.
YRect Place(const YContentData& content, YDrawer& drawer, YRect rect) {
    if (content.alignment == YAlignment::LeftTop) return rect;
    const auto at = [&](YAlignment side) {
        return (static_cast<int>(content.alignment) & static_cast<int>(side)) != 0;
    };
    // The height comes first, from the full width. The width is then the least that keeps this
    // height, so a wrapped text is aligned as a block rather than by the rectangle it was offered.
    const int height = content.GetHeightForWidth(drawer, rect.Width());
    const int width = content.GetWidthForHeight(drawer, height);
    AlignOnAxis(rect.left, rect.right, width, at(YAlignment::Left), at(YAlignment::Right));
    AlignOnAxis(rect.top, rect.bottom, height, at(YAlignment::Top), at(YAlignment::Bottom));
    return rect;
}

}  // namespace

YSize YContentData::ComputeSize(YDrawer& drawer) const {
    // A custom drawing comes before a custom object, that before a rich text, and the plain text
    // and image come last. The other measurements and Draw keep the same order, and must agree on
    // it.
    const auto [width, height] = [&]() -> YSize {
        if (customDraw) return {};
        if (customObject) return customObject->ComputeSize(*this, drawer);
        if (!stml) return TextAndImage(*this, drawer).ComputeSize();
        const int unwrapped = stml->MeasureMinimalHeight(drawer, fontId);
        return {stml->FindWidthForHeight(drawer, unwrapped, fontId), unwrapped};
    }();
    const YSize borders = GetBorders(drawer);
    // A width of zero gets no borders, but the height does: an empty text with a line height of 13
    // and borders of 2 measures 0 by 17.
    return {width > 0 ? WithBorders(width, borders.width) : width, WithBorders(height, borders.height)};
}

int YContentData::GetNaturalHeight(YDrawer& drawer) const {
    if (customDraw) return 0;
    const int height = customObject ? customObject->GetNaturalHeight(*this, drawer)
                       : stml       ? stml->MeasureMinimalHeight(drawer, fontId)
                                    : TextAndImage(*this, drawer).GetNaturalHeight();
    return WithBorders(height, GetBorders(drawer).height);
}

int YContentData::GetMinimalWidth(YDrawer& drawer) const {
    if (customDraw) return 0;
    const int width = customObject ? customObject->GetMinimalWidth(*this, drawer)
                      : stml       ? stml->MeasureMinimalWidth(drawer, fontId)
                                   : TextAndImage(*this, drawer).GetMinimalWidth();
    return WithBorders(width, GetBorders(drawer).width);
}

int YContentData::GetWidthForHeight(YDrawer& drawer, int height) const {
    if (customDraw) return 0;
    const YSize borders = GetBorders(drawer);
    // Callers count the borders in and the measuring below leaves them out, so they come off the
    // height here and go back onto the width at the end.
    const int room = WithoutBorders(height, borders.height);
    const int width = customObject ? customObject->GetWidthForHeight(*this, drawer, room)
                      : stml       ? stml->FindWidthForHeight(drawer, room, fontId)
                                   : TextAndImage(*this, drawer).GetWidthForHeight(room);
    return WithBorders(width, borders.width);
}

int YContentData::GetHeightForWidth(YDrawer& drawer, int width, int* usedWidth) const {
    if (customDraw) return 0;
    const YSize borders = GetBorders(drawer);
    const int room = WithoutBorders(width, borders.width);
    YSize size;
    if (customObject)
        size = customObject->GetSizeForWidth(*this, drawer, room);
    else if (stml)
        size.height = stml->MeasureHeight(drawer, room, &size.width, fontId);
    else
        size = TextAndImage(*this, drawer).GetSizeForWidth(room);

    const bool isPlain = !customObject && !stml;
    // A plain content reports its used width with borders, a custom object or a rich text without
    // them. A custom drawing has returned above and leaves the caller's variable untouched.
    if (usedWidth) *usedWidth = isPlain ? WithBorders(size.width, borders.width) : size.width;
    return WithBorders(size.height, borders.height);
}

void YContentData::Draw(YDrawer& drawer, const YRect& rect) const {
    const YColor* const ownColor = std::get_if<YColor>(&color);
    const YColor textColor =
        ScaledAlpha(ownColor ? *ownColor : drawer.GetColor(std::get<YStdColor>(color)), textOpacity);
    const YSize borders = GetBorders(drawer);
    // Place needs the outer rectangle, because it measures with borders; shrinking first would
    // count them twice.
    const YRect inner = Place(*this, drawer, rect).Shrunk(borders.width, borders.height);

    // The clip is the full rectangle, not the inner one, so a content may reach into its borders
    // but not beyond them. It is set before the branches so that it holds for custom drawing too.
    const YClipRectangleSaver clip(drawer, rect);
    if (customDraw)
        customDraw(*this, drawer, inner);
    else if (customObject)
        customObject->Draw(*this, drawer, inner);
    else if (stml)
        stml->PaintInRect(drawer, inner, false, fontId, ownColor ? textColor : YColor{});
    else
        TextAndImage(*this, drawer).Draw(inner, textColor);
}

}  // namespace ondrima

#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "base/core/YString.h"
#include "gui/graphics/Alignment.h"
#include "gui/graphics/YDrawer.h"

namespace ondrima {

class YContentData;
class YContentObject;
class YSTML;
class YXmlItem;

/// The text layout of nearly every label, button and item.
inline constexpr YTextFlags kLabelTextFlags = YTextFlags::VCenter | YTextFlags::SingleLine;
inline constexpr YTextFlags kCenteredTextFlags = kLabelTextFlags | YTextFlags::Center;

/// Where the image of a content stands, seen from its text.
enum class ImageArrangement { Right, Left, Below, Above };

constexpr bool IsStacked(ImageArrangement arrangement) {
    return arrangement > ImageArrangement::Left;
}

/// The part of a YContentData that is plain data, and that YContentData::Reset takes back to these defaults.
struct ContentFields {
    using TextProvider = std::function<YString(const YContentData&)>;
    using ImageProvider = std::function<const YBitmap*(const YContentData&)>;
    using CustomDraw = std::function<void(const YContentData&, YDrawer&, const YRect&)>;
    /// Bitmaps and masks are borrowed, and must outlive the content.
    using Image = std::variant<std::monostate, const YBitmap*, const YAlphaMask*, YStdIcon, YStdBitmap, ImageProvider>;

    /// The empty text is not the same as none: it is one line high.
    std::optional<YString> text;
    TextProvider textProvider;  ///< If set, it is asked in place of `text`.
    YTextFlags textFlags = YTextFlags::VCenter;
    std::uint8_t textOpacity = 255;
    std::variant<YStdColor, YColor> color = YStdColor::Text;
    YStdFont fontId = YStdFont::Own;

    Image image;
    YFitFlags imageAlignment = YFitFlags::Center;
    std::uint8_t imageOpacity = 255;
    YStdColor tintColorId = YStdColor::Shape;  ///< For a mask.
    ImageArrangement arrangement = ImageArrangement::Left;
    int spacing = 0;  ///< Pixels between text and image, if that is more than the style leaves.

    CustomDraw customDraw;  ///< If set, it draws the whole content, which then asks for no room.
    std::any tag;           ///< The holder's own.
};

/// What a control or an item shows: a text, an image or both, a rich text, or something custom. Holders share it
/// through YContentDataRef. Sizes are in pixels and include the borders; the drawer supplies the style.
class YContentData : public ContentFields {
public:
    YContentData();
    /// Copies the rich text, and a custom object that is owned.
    YContentData(const YContentData& source);
    YContentData& operator=(const YContentData&) = delete;
    ~YContentData();

    /// Empties the content. Its alignment stays.
    void Reset();

    void SetText(YString newText);
    YString GetText() const;
    bool HasText() const { return text || textProvider; }
    void SetBitmapObject(const YBitmap& bitmap) { image = &bitmap; }
    void SetIcon(YStdIcon icon) { image = icon; }
    void SetStdBitmap(YStdBitmap bitmap) { image = bitmap; }
    bool HasImage() const { return !std::holds_alternative<std::monostate>(image); }
    void SetBorders(YSize borders);

    /// Both reset the content first. The text is STML, and wraps unless the content was a single line.
    void AttachStml(std::unique_ptr<YSTML> document);
    void SetStml(const YString& markup);
    /// Null unless the content is a rich text.
    const YSTML* GetStml() const { return stml.get(); }

    /// The first borrows the object.
    void SetCustomObject(const YContentObject& object);
    void SetCustomObject(std::unique_ptr<YContentObject> object);
    const YContentObject* GetCustomObject() const { return customObject; }

    /// Reads the content's attributes from an element of a GUI description. Throws for an unknown alignment.
    void LoadXml(const YXmlItem& element);

    /// Whether the height depends on the width.
    bool CanWrap() const;
    /// The size without wrapping.
    YSize ComputeSize(YDrawer& drawer) const;
    /// Unlike ComputeSize, it counts no line for the empty text.
    int GetNaturalHeight(YDrawer& drawer) const;
    int GetMinimalWidth(YDrawer& drawer) const;
    /// The least width at which the content is no taller than `height`.
    int GetWidthForHeight(YDrawer& drawer, int height) const;
    int GetHeightForWidth(YDrawer& drawer, int width, int* usedWidth = nullptr) const;
    int GetTextImageSpacing(const YDrawer& drawer) const;
    /// The room that stays free on each side.
    YSize GetBorders(const YDrawer& drawer) const;

    /// Places the content in `rect` by its alignment, and draws nothing outside.
    void Draw(YDrawer& drawer, const YRect& rect) const;

    YAlignment alignment = YAlignment::LeftTop;
    /// In place of the style's borders.
    std::optional<int> borderX;
    std::optional<int> borderY;

private:
    std::unique_ptr<YSTML> stml;
    std::unique_ptr<YContentObject> ownedObject;
    const YContentObject* customObject = nullptr;
};

}  // namespace ondrima

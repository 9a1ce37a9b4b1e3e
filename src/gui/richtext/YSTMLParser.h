#pragma once

#include "base/text/YMLParser.h"
#include "gui/graphics/TextLayout.h"
#include "gui/richtext/YSTMLRun.h"
#include "gui/richtext/YSTMLTagSets.h"

namespace ondrima {

class YSTMLContainer;
class YSTMLParagraph;
class YSTMLTableRow;

/// Turns one markup text into items, which it appends to a document. End tags are not matched with start tags: each
/// just has its effect. Unknown tags and attributes are ignored.
class YSTMLParser final : public YMLParser {
public:
    YSTMLParser(YSTMLContainer& target, bool isSingleLine);

private:
    bool ParseElement(const YString& name, std::vector<YAttribute>& attributes, bool closing) override;
    bool OnText(YString text) override;

    void ApplyTag(const YSTMLTag& tag);
    // These four return false for a tag that is not of their kind.
    bool ApplyStyleTag(const YSTMLTag& tag);
    bool ApplyParagraphTag(const YSTMLTag& tag);
    bool ApplyTableTag(const YSTMLTag& tag);
    bool ApplyObjectTag(const YSTMLTag& tag);

    YSTMLRunStyle GetStyle() const;
    // These two need a container.
    YSTMLParagraph& OpenParagraph();
    YSTMLParagraph& ObtainParagraph() { return paragraph ? *paragraph : OpenParagraph(); }

    void Enter(YSTMLContainer* next);
    YSTMLTableRow& OpenRow(const YSTMLAttributes& attributes);
    void OpenListItem(const YSTMLAttributes& attributes);
    void CloseRow();

    YSTMLContainer& document;
    const bool singleLine;

    // The bottom entries stand for plain text and are never removed.
    std::vector<YStdFont> fontStack{YStdFont::Own};
    std::vector<std::optional<YStdColor>> colorStack{std::nullopt};
    std::vector<std::uint8_t> alphaStack{255};
    int inverseDepth = 0;
    YTextFlags alignment = YTextFlags::Justify;

    YSTMLContainer* container;             // Takes new items. Null between the cells of a row.
    YSTMLParagraph* paragraph = nullptr;   // Takes text. If null, the next text opens one.
    std::vector<YSTMLTableRow*> rowStack;  // The open rows and list items, innermost last.
    YSTMLTagSets tagSets;
};

}  // namespace ondrima

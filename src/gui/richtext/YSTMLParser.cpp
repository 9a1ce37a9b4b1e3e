/*
 * Feeds the tags and texts of a markup into a tree of containers, paragraphs and table rows. Each
 * tag is first offered to the tag sets; if they do not take it, ApplyTag tries the four built-in
 * kinds and finally replays a set. The container pointer says where new items go and the paragraph
 * pointer where text goes, while the stacks hold the style for both current and later paragraphs.
 * Table tags and list items move the container. Between cells it is null, and texts and objects
 * that come then are dropped.
 */
#include "gui/richtext/YSTMLParser.h"

#include "base/core/YList.h"
#include "base/text/XmlDocument.h"
#include "gui/richtext/YSTMLImage.h"
#include "gui/richtext/YSTMLParagraph.h"
#include "gui/richtext/YSTMLShapes.h"
#include "gui/richtext/YSTMLTableRow.h"

namespace ondrima {
namespace {

template <class Value>
struct TagMeaning {
    std::u16string_view name;
    Value value;
};

constexpr TagMeaning<YStdFont> kFontTags[] = {
    {u"b", YStdFont::Bold},    {u"i", YStdFont::Italic},  {u"s", YStdFont::Small},   {u"l1", YStdFont::Large1},
    {u"l2", YStdFont::Large2}, {u"l3", YStdFont::Large3}, {u"l4", YStdFont::Large4}, {u"normal", YStdFont::Normal}};

constexpr TagMeaning<YStdColor> kColorTags[] = {{u"cd", YStdColor::Text},      {u"cred", YStdColor::Red},
                                                {u"cgreen", YStdColor::Green}, {u"cblue", YStdColor::Blue},
                                                {u"clight", YStdColor::Light}, {u"cdark", YStdColor::Dark}};

constexpr TagMeaning<YTextFlags> kAlignmentTags[] = {{u"left", YTextFlags::Left},
                                                     {u"center", YTextFlags::Center},
                                                     {u"right", YTextFlags::Right},
                                                     {u"justify", YTextFlags::Justify}};

template <class Value, std::size_t kCount>
std::optional<Value> FindMeaning(const YSTMLTag& tag, const TagMeaning<Value> (&meanings)[kCount]) {
    for (const auto& [name, value] : meanings)
        if (tag.Is(name)) return value;
    return std::nullopt;
}

// An end tag removes the top entry, whichever tag pushed it: after b, i and the end of b, the font
// is bold, since the entry of i went. The bottom entry stays, so a surplus end tag does nothing
// and back() is valid at any time.
template <class Value>
void PushOrPop(std::vector<Value>& stack, const YSTMLTag& tag, const Value& value) {
    if (!tag.isEnd)
        stack.push_back(value);
    else if (stack.size() > 1)
        stack.pop_back();
}

// Opaque unless the tag gives a value.
std::uint8_t ReadOpacity(const YSTMLAttributes& attributes) {
    std::uint8_t alpha = 255;
    attributes.Read(u"value", alpha);
    return alpha;
}

YStdIcon ReadBullet(const YSTMLAttributes& attributes) {
    int size = 2;
    attributes.Read(u"size", size);
    // Any size other than 1 and 2 gives Bullet3, also 0 or a negative one.
    return size == 1 ? YStdIcon::Bullet1 : size == 2 ? YStdIcon::Bullet2 : YStdIcon::Bullet3;
}

}  // namespace

// Items go straight into the target until a row opens. The parser keeps only a reference, so the
// target must stay alive while it parses.
YSTMLParser::YSTMLParser(YSTMLContainer& target, bool isSingleLine)
    : YMLParser(YMLTextSource::WhiteSpace::Raw), document(target), singleLine(isSingleLine), container(&target) {}

bool YSTMLParser::ParseElement(const YString& name, std::vector<YAttribute>& attributes, bool closing) {
    const YSTMLTag tag{name, YSTMLAttributes(attributes), closing};
    // A tag that Define accepts is not applied now; its effect comes when the set is replayed.
    if (!tagSets.Define(tag)) ApplyTag(tag);
    return false;
}

bool YSTMLParser::OnText(YString text) {
    // Between cells there is no place for text, so the line breaks that separate them in the
    // markup vanish here.
    if (container) ObtainParagraph().AppendText(text);
    return false;
}

void YSTMLParser::ApplyTag(const YSTMLTag& tag) {
    if (ApplyStyleTag(tag) || ApplyParagraphTag(tag) || ApplyTableTag(tag) || ApplyObjectTag(tag)) return;
    // Reached only if none of the four kinds took the tag, so a built-in start tag wins over a set
    // of the same name. Recorded tags come back through ApplyTag and not ParseElement, so they are
    // not offered to Define again.
    tagSets.Replay(tag, [this](const YSTMLTag& recorded) { ApplyTag(recorded); });
}

bool YSTMLParser::ApplyStyleTag(const YSTMLTag& tag) {
    if (const auto font = FindMeaning(tag, kFontTags))
        PushOrPop(fontStack, tag, *font);
    else if (const auto color = FindMeaning(tag, kColorTags))
        PushOrPop(colorStack, tag, color);
    else if (tag.Is(u"alpha"))
        PushOrPop(alphaStack, tag, ReadOpacity(tag.attributes));
    else if (tag.Is(u"ci"))
        inverseDepth += tag.isEnd ? -1 : 1;
    else
        return false;

    // The rest of an open paragraph takes the new style. Between cells only the stacks change, and
    // the next paragraph picks the style up when it opens.
    if (container) ObtainParagraph().SetStyle(GetStyle());
    return true;
}

bool YSTMLParser::ApplyParagraphTag(const YSTMLTag& tag) {
    const auto newAlignment = FindMeaning(tag, kAlignmentTags);
    if (!newAlignment && !tag.Is(u"p")) return false;

    if (tag.isEnd) {
        paragraph = nullptr;  // Texts rely on the alignment outliving its end tag.
    } else {
        // A p without an alignment of its own keeps the last one: after center, it is centred too.
        alignment = newAlignment.value_or(alignment);
        if (container) OpenParagraph().Read(tag.attributes);
    }
    return true;
}

bool YSTMLParser::ApplyTableTag(const YSTMLTag& tag) {
    // The innermost row, so that cells in a nested table go to that table.
    YSTMLTableRow* row = rowStack.empty() ? nullptr : rowStack.back();
    if (tag.Is(u"tr")) {
        // A row can only open in the document or in a cell; directly between cells it is ignored.
        if (!tag.isEnd && container) OpenRow(tag.attributes);
        if (tag.isEnd && row) CloseRow();
    } else if (tag.Is(u"td")) {
        // Entering the new cell leaves the one before, so a missing end tag of td does no harm to
        // the layout.
        if (!tag.isEnd && row) Enter(&row->AddCell(tag.attributes));
        if (tag.isEnd && row) Enter(nullptr);
    } else if (tag.Is(u"li")) {
        if (!tag.isEnd && container) OpenListItem(tag.attributes);
        // Unlike the end of tr, this is not skipped when no row is open: CloseRow throws then.
        if (tag.isEnd) CloseRow();
    } else {
        return false;
    }
    return true;
}

bool YSTMLParser::ApplyObjectTag(const YSTMLTag& tag) {
    // Objects hold nothing to close, so end tags are left to the tag sets.
    if (tag.isEnd) return false;
    if (tag.Is(u"img")) {
        // An image flows with the text as a run of the paragraph; the other objects are items of
        // the container itself.
        if (container) ObtainParagraph().AppendObject(std::make_unique<YSTMLImage>(tag.attributes));
    } else if (tag.Is(u"hline")) {
        if (container) container->Add(std::make_unique<YSTMLLine>(tag.attributes));
        // Text after the rule must open a new paragraph, or it would join the one before the rule.
        paragraph = nullptr;
    } else if (tag.Is(u"rectangle")) {
        if (container) container->Add(std::make_unique<YSTMLRectangle>(tag.attributes));
    } else if (tag.Is(u"indicator")) {
        if (container) container->Add(std::make_unique<YSTMLIndicator>(tag.attributes));
    } else {
        return false;
    }
    return true;
}

YSTMLRunStyle YSTMLParser::GetStyle() const {
    // With nested ci tags, the text stays inverse until as many end tags have come.
    return {fontStack.back(), colorStack.back(), alphaStack.back(), inverseDepth > 0};
}

YSTMLParagraph& YSTMLParser::OpenParagraph() {
    // Starts a new paragraph even if one is open, in the style that the stacks hold now. The
    // container owns it; the pointer only marks where text goes.
    paragraph = &container->Add(std::make_unique<YSTMLParagraph>(alignment, singleLine, GetStyle()));
    return *paragraph;
}

void YSTMLParser::Enter(YSTMLContainer* next) {
    // The paragraph belongs to the container being left, so text must not reach it any more.
    container = next;
    paragraph = nullptr;
}

YSTMLTableRow& YSTMLParser::OpenRow(const YSTMLAttributes& attributes) {
    // Measuring, painting and deleting all recurse into the rows.
    if (std::ssize(rowStack) >= kMaxXmlDepth) ThrowInvalidMarkup(kXmlTooDeepMessage);
    // The row is added before Enter clears the container that it goes into. Until a cell opens,
    // nothing else can be added.
    rowStack.push_back(&container->Add(std::make_unique<YSTMLTableRow>(attributes)));
    Enter(nullptr);
    return *rowStack.back();
}

// A list item is a row of two cells: one as wide as the bullet needs, and one that is entered to
// take the content. The tag's attributes serve only to choose the bullet.
void YSTMLParser::OpenListItem(const YSTMLAttributes& attributes) {
    YSTMLTableRow& row = OpenRow(YSTMLAttributes());
    YSTMLTableCell& bulletCell = row.AddCell();
    bulletCell.autoSize = true;
    bulletCell.valign = YVerticalObjectLayout::Center;
    bulletCell.Add(std::make_unique<YSTMLImage>(ReadBullet(attributes)));
    Enter(&row.AddCell());
}

void YSTMLParser::CloseRow() {
    if (rowStack.empty()) ThrowIndexOutOfRange();
    rowStack.pop_back();
    // A nested row can only have opened in the last cell of the row around it, so parsing resumes
    // in that cell. After the outermost row it resumes in the document.
    Enter(rowStack.empty() ? &document : rowStack.back()->GetLastCell());
}

}  // namespace ondrima

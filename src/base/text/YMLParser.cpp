/*
 * Reads markup as a loop of text up to the next opening bracket, then one tag or section, and
 * reports what it finds through OnText and ParseElement. A true answer from ParseElement, or from
 * OnText for the text between tags, ends the parse. The source is tied to the parser's budget
 * before anything is read, and elements and attributes are counted against the same budget as they
 * come. Each string read is handed to the source's Settle before it is used, dropped ones
 * included.
 */
#include "base/text/YMLParser.h"

#include <algorithm>
#include <vector>

#include "base/core/SortedByName.h"
#include "base/text/XmlEntities.h"

namespace ondrima {
namespace {

using WhiteSpace = YMLTextSource::WhiteSpace;
using Words = YMLTextSource::Words;

YString ReadAttributeValue(YMLTextSource& source) {
    if (source.SkipWhiteSpace() != u'=') ThrowInvalidMarkup("Invalid character found where attribute expected.");
    const bool quoted = source.SkipWhiteSpace() == u'"';
    YString value = DecodeXmlEntities(quoted ? source.ReadUntilDelimiter(u'"', WhiteSpace::Raw) : source.ReadName());
    source.Settle(value);
    return value;
}

enum class TagEnding {
    Plain,         ///< >
    Slash,         ///< />
    QuestionMark,  ///< ?>
};

/// Reads the rest of a start tag, after its name.
TagEnding ReadAttributes(YMLTextSource& source, std::vector<YAttribute>& attributes, XmlBudget& budget) {
    for (;;) {
        const char16_t special = source.SkipWhiteSpace();
        if (special == u'>') return TagEnding::Plain;
        if (special == u'/') {
            if (source.SkipWhiteSpace() != u'>') ThrowInvalidMarkup("Invalid element finishing sequence.");
            return TagEnding::Slash;
        }
        if (special != 0) ThrowInvalidMarkup("Special character found where attribute expected.");

        YString name = source.ReadName();
        source.Settle(name);
        if (name == u"?") {
            if (source.SkipWhiteSpace() != u'>') ThrowInvalidMarkup("Invalid special element sequence.");
            return TagEnding::QuestionMark;
        }
        // Counted before it is stored, with the number already held, so that a count that throws
        // stops the list from growing.
        budget.CountAttribute(attributes.size());
        attributes.push_back({std::move(name), ReadAttributeValue(source)});
    }
}

/// Of two with one name, the later comes first.
void SortAttributes(std::vector<YAttribute>& attributes) {
    // For a=1 a=2 the list becomes a=2 a=1, an order that the sort by name has to keep for equal
    // names.
    std::ranges::reverse(attributes);
    SortByName(attributes, &YAttribute::name);
}

void ApplyDeclaration(YMLTextSource& source, std::span<const YAttribute> attributes) {
    for (const auto& [name, value] : attributes)
        if (EqualsNoCase(name, u"encoding")) return source.SetEncoding(value);
}

}  // namespace

bool YMLParser::ParseXml(YMLTextSource& source) {
    source.CountInto(budget);
    // hadMarkup turns true only after a first markup has been parsed, so a stream of text alone
    // returns false.
    for (bool hadMarkup = false;; hadMarkup = true) {
        YString text = DecodeXmlEntities(source.ReadToken(u'<', textWhiteSpace));
        source.Settle(text);
        if ((!text.IsEmpty() && OnText(std::move(text))) || source.HasEnded()) return hadMarkup;
        if (ParseMarkup(source)) return true;
    }
}

bool YMLParser::ParseMarkup(YMLTextSource& source) {
    switch (source.SkipWhiteSpace()) {
        // 0 means that no special character comes next, so the tag begins with its name.
        case 0: return ParseStartTag(source);
        case u'/': return ParseEndTag(source);
        case u'!': ParseSpecialSection(source); return false;
        default: return false;  // Another special character is dropped, and text follows.
    }
}

bool YMLParser::ParseStartTag(YMLTextSource& source) {
    YString name = source.ReadName();
    source.Settle(name);
    if (name.IsEmpty()) ThrowInvalidMarkup("No element name found.");
    if (!name.StartsWith(u"?")) budget.CountElement();

    std::vector<YAttribute> attributes;
    const TagEnding ending = ReadAttributes(source, attributes, budget);
    SortAttributes(attributes);

    if (name.StartsWith(u"?")) {
        // Any name that begins with a question mark ends up here: it is neither counted nor
        // reported as an element, and only its encoding has an effect.
        ApplyDeclaration(source, attributes);
        return false;
    }
    // An element that ends with a slash is reported twice, as opening and then as closing, unless
    // the first call ends the parse. That call may move the attributes away, as YXMLParser does,
    // so the second cannot rely on them.
    if (ending == TagEnding::Slash && ParseElement(name, attributes, false)) return true;
    return ParseElement(name, attributes, ending != TagEnding::Plain);
}

bool YMLParser::ParseEndTag(YMLTextSource& source) {
    YString name = source.ReadName();
    source.Settle(name);
    if (source.SkipWhiteSpace() != u'>') ThrowInvalidMarkup("Invalid closing element syntax.");
    std::vector<YAttribute> none;
    return ParseElement(name, none, true);
}

void YMLParser::ParseSpecialSection(YMLTextSource& source) {
    const char16_t kind = source.NextChar();
    if (kind == u'-') {
        YString dropped = source.ReadUntilSequence(u"-->", YMLTextSource::Words::Dropped);
        source.Settle(dropped);
    } else if (kind == u'[') {
        YString keyword = source.ReadToken(u'[');
        source.Settle(keyword);
        const bool data = EqualsNoCase(keyword, u"CDATA");
        // The keyword ended at the second bracket, so the content starts right after it. Entities
        // are not decoded here: &lt; in a CDATA section stays four characters.
        YString content = source.ReadUntilSequence(u"]]>", data ? Words::Kept : Words::Dropped);
        source.Settle(content);
        if (data && !content.IsEmpty()) OnText(std::move(content));
    } else {
        YString dropped = source.ReadUntilDelimiter(u'>', WhiteSpace::Collapse);
        source.Settle(dropped);
    }
}

}  // namespace ondrima

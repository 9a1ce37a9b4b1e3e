#pragma once

#include <vector>

#include "base/text/XmlBudget.h"
#include "base/text/YAttribute.h"
#include "base/text/YMLTextSource.h"

namespace ondrima {

/// The lenient single-pass grammar behind XML and rich text. It reports tags and text to the derived class, and leaves
/// it to match end tags with start tags. Attribute values are in double quotes or bare; single quotes are ordinary
/// characters. Comments, declarations and document types are skipped. A parser reads one document, and refuses it as
/// malformed once its elements, attributes and characters cost more than XmlBudget allows a document of its kind.
class YMLParser {
public:
    virtual ~YMLParser() = default;

    /// False if there was no markup at all. Throws a YException for malformed markup.
    bool ParseXml(YMLTextSource& source);

protected:
    /// XML collapses the white space in text; rich text takes it raw, because its line feeds and spaces show.
    explicit YMLParser(YMLTextSource::WhiteSpace inText, XmlKind kind = XmlKind::Document)
        : textWhiteSpace(inText), budget(kind) {}

    /// Called for a start tag, for an end tag (`closing`, without attributes), and twice for an empty-element tag (with
    /// the attributes both times). The attributes are sorted by name; of two with one name the later comes first.
    /// Returns true to stop the parse.
    /// A start tag may take the attributes away; the second call of an empty-element tag then has what it left.
    virtual bool ParseElement(const YString& name, std::vector<YAttribute>& attributes, bool closing) = 0;

    /// Called for each stretch of text that is not empty, with its entities decoded. Returns true to stop the parse.
    virtual bool OnText(YString text) = 0;

    /// For what a parser builds of its own beyond the tokens that it is given.
    XmlBudget& Budget() { return budget; }

private:
    // Those with a result return true to stop the parse.
    bool ParseMarkup(YMLTextSource& source);
    bool ParseStartTag(YMLTextSource& source);
    bool ParseEndTag(YMLTextSource& source);
    void ParseSpecialSection(YMLTextSource& source);

    YMLTextSource::WhiteSpace textWhiteSpace;
    XmlBudget budget;
};

}  // namespace ondrima

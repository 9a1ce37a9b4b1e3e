// Any bytes either load or throw a YException, and what loads can be copied, saved and loaded again.

#include <cstdlib>
#include <string>

#include "base/core/YException.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/XmlDocument.h"
#include "base/text/XmlIterators.h"
#include "base/text/YMLParser.h"

namespace ondrima {
namespace {

/// Takes the road of rich text: one fixed text, which may hold zeros, read raw.
class RawParser : public YMLParser {
public:
    RawParser() : YMLParser(YMLTextSource::WhiteSpace::Raw) {}

private:
    bool ParseElement(const YString&, std::vector<YAttribute>&, bool) override { return false; }
    bool OnText(YString) override { return false; }
};

template <class Action>
bool Succeeds(Action action) {
    try {
        action();
        return true;
    } catch (const YException&) {
        return false;
    }
}

/// The depth and the number of attributes of each element.
std::string Outline(YXmlItem root) {
    std::string outline;
    YXmlTreeIterator walk(root);
    for (const YXmlItem* item = &root; item; item = walk.Next())
        outline += std::to_string(item->GetDepth()) + ':' + std::to_string(item->Attributes().size()) + ' ';
    return outline;
}

/// UTF-16, since that can carry every name, even one with half a surrogate pair.
void CheckSaving(const YXmlItem& tree, XmlForm form) {
    YMemoryStream document;
    SaveXmlToStream(tree, document, form, "utf-16");
    document.Rewind();
    YXmlItem loaded;
    if (!LoadXmlFromStream(loaded, document) || Outline(loaded) != Outline(tree)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    YMemoryStream input(std::span(data, size));
    YMLTextSource source(YString::FromNarrow(input.Chars()));
    Succeeds([&] { RawParser().ParseXml(source); });

    YXmlItem tree;
    if (!Succeeds([&] { LoadXmlFromStream(tree, input); }) || tree.GetName().IsEmpty()) return 0;
    CheckSaving(tree, XmlForm::Indented);
    CheckSaving(tree, XmlForm::Compact);
    return 0;
}

}  // namespace ondrima

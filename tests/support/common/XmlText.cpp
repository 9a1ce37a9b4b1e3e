/*
 * Takes XML from text to a tree and back through memory streams.
 */
#include "support/common/XmlText.h"

#include "base/streams/YMemoryStream.h"
#include "base/text/XmlDocument.h"

namespace ondrima {

YXmlItem ParseXmlText(std::string_view document) {
    YMemoryStream stream(document.data(), static_cast<int>(document.size()));
    YXmlItem element;
    LoadXmlFromStream(element, stream);
    return element;
}

std::string ToXmlText(const YXmlItem& element) {
    YMemoryStream stream;
    SaveXmlToStream(element, stream, XmlForm::Compact);
    // Starting at the first line feed drops the declaration; erase then removes every line feed,
    // even one inside a text.
    std::string text(stream.Chars().substr(stream.Chars().find('\n')));
    std::erase(text, '\n');
    return text;
}

}  // namespace ondrima

#include <vector>

#include "base/core/YException.h"
#include "base/streams/YMemoryStream.h"
#include "base/streams/YReadBuffer.h"
#include "base/streams/YStdFileStream.h"
#include "base/text/CompressedHexText.h"
#include "base/text/XmlDocument.h"
#include "base/text/YEncoding.h"
#include "base/text/YMLParser.h"

namespace ondrima {

/// Builds the tree of one document, or without a target only counts what building it costs, and stops the parse when
/// its document element closes.
class YXMLParser : public YMLParser {
public:
    YXMLParser(YXmlItem* documentElement, XmlKind kind)
        : YMLParser(YMLTextSource::WhiteSpace::Collapse, kind), target(documentElement) {}

    bool HasOpenElements() const { return !textLengths.empty(); }

private:
    bool ParseElement(const YString& name, std::vector<YAttribute>& attributes, bool closing) override {
        if (closing)
            Close(name);
        else
            Open(name, attributes);
        return textLengths.empty();
    }

    void Open(const YString& name, std::vector<YAttribute>& attributes) {
        if (std::ssize(textLengths) >= kMaxXmlDepth) ThrowInvalidMarkup(kXmlTooDeepMessage);
        textLengths.push_back(0);
        if (!target) return;
        current = current ? &current->AddSubItem(name) : target;
        current->SetName(name);
        attributes.shrink_to_fit();  // Of the room a list took as it grew, the tree keeps none.
        current->attributes = std::move(attributes);
    }

    void Close(const YString& name) {
        if (textLengths.empty() || (current && !current->IsNamed(name)))
            ThrowInvalidMarkup("Invalid closing element name.");
        textLengths.pop_back();
        if (current) current = !textLengths.empty() ? current->GetParent() : nullptr;
    }

    bool OnText(YString text) override {
        text.Trim();
        if (text.IsEmpty()) return false;
        if (textLengths.empty()) throw YException(Translate("Text outside of any element."));
        std::size_t& held = textLengths.back();
        const std::size_t length = text.View().size();
        if (held > 0) {
            // Text around sub-items, which this program never writes, grows as a token does, and is counted so for
            // good.
            Budget().CountCharacters((XmlGrowthCost(held + 1 + length) - XmlGrowthCost(held)) / kXmlCharacterCost);
            ++held;
        }
        held += length;
        if (!current) return false;
        if (current->text.IsEmpty()) {
            current->text = std::move(text);
        } else {
            current->text += u' ';
            current->text += text;
        }
        return false;
    }

    YXmlItem* target;
    YXmlItem* current = nullptr;           // The innermost open element, while a tree is built.
    std::vector<std::size_t> textLengths;  // Of the text of each open element.
};

namespace {

/// The codec that can read the declaration. This consumes the byte-order mark of UTF-16; a lone 0xFF that goes with
/// the attempt would mean nothing in UTF-8 either.
const YEncoding::Codec& ChooseFirstCodec(YReadBuffer& buffer) {
    const auto consume = [&](std::uint8_t byte) { return buffer.Peek() == byte && buffer.Get(); };
    return YEncoding::FindCodec(consume(0xFF) && consume(0xFE) ? "utf-16" : "utf-8");
}

bool Parse(YXMLParser& parser, YStream& stream) {
    YReadBuffer buffer(stream);
    YMLTextSource source(buffer, ChooseFirstCodec(buffer));
    return parser.ParseXml(source);
}

}  // namespace

void ThrowXmlWithoutElements() {
    throw YException(Translate("The XML does not contain any elements."));
}

bool LoadXmlFromStream(YXmlItem& element, YStream& stream, XmlKind kind) {
    element.Clear();
    YXMLParser parser(&element, kind);
    if (!Parse(parser, stream)) return false;
    if (element.GetName().IsEmpty()) ThrowXmlWithoutElements();
    return true;
}

YXmlItem LoadCompleteXml(YStream& stream) {
    YXmlItem element;
    YXMLParser parser(&element, XmlKind::Document);
    if (!Parse(parser, stream) || element.GetName().IsEmpty()) ThrowXmlWithoutElements();
    if (parser.HasOpenElements()) YStream::ThrowReadError();
    return element;
}

void CountXmlCost(YStream& stream, XmlKind kind) {
    YXMLParser parser(nullptr, kind);
    Parse(parser, stream);
}

void LoadXmlFile(YXmlItem& element, const YString& path, XmlKind kind) {
    YStdFileStream file(path, FileMode::Read);
    LoadXmlFromStream(element, file, kind);
}

bool LoadXmlFromCompressedHex(YXmlItem& target, const YXmlItem& source, bool compressed) {
    YMemoryStream bytes;
    LoadCompressedHexText(source, bytes, compressed);
    return LoadXmlFromStream(target, bytes);
}

}  // namespace ondrima

#include <algorithm>
#include <string>

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "base/streams/SaveFile.h"
#include "base/streams/YMemoryStream.h"
#include "base/streams/YWriteBuffer.h"
#include "base/streams/YZLibStream.h"
#include "base/text/CompressedHexText.h"
#include "base/text/XmlDocument.h"
#include "base/text/XmlEntities.h"
#include "base/text/YEncoding.h"

namespace ondrima {
namespace {

constexpr int kMaxIndent = 32;
constexpr int kWrapColumn = 60;
constexpr int kLastCompactLineDepth = 1;

bool HasContent(const YXmlItem& item) {
    return item.GetSubItemCount() > 0 || !item.GetText().IsEmpty();
}

YString EndTag(const YXmlItem& item) {
    return u"</" + item.GetName() + u'>';
}

void RequireWritable(const YXmlItem& item, int depth) {
    if (item.GetName().IsEmpty()) throw YException(Translate("XML entity cannot have empty name."));
    // Failing here keeps the old file, where writing would replace it with one that cannot be read.
    if (depth >= kMaxXmlDepth) throw YException(Translate(kXmlTooDeepMessage));
}

/// With a budget, it counts what reading the document back will cost, and refuses to go past it.
class XmlWriter {
public:
    XmlWriter(YStream& stream, const YString& encoding, XmlBudget* readerBudget = nullptr)
        : codec(YEncoding::FindCodec(encoding)), buffer(stream), budget(readerBudget) {
        codec.WriteHeader(stream);
        WriteLine(Format(u"<?xml version=\"1.0\" encoding=\"{0}\"?>", encoding));
        // The reader counts the attributes of the declaration as any others.
        if (budget) {
            budget->CountAttribute(0);
            budget->CountAttribute(1);
        }
    }

    void WriteXmlItem(const YXmlItem& item, int depth) {
        RequireWritable(item, depth);
        Write(StartTag(item));
        if (HasContent(item)) {
            Write(EscapedText(item));
            for (const YXmlItem& subItem : item.SubItems()) WriteXmlItem(subItem, depth + 1);
            Write(EndTag(item));
        }
        if (depth <= kLastCompactLineDepth) WriteLine({});
    }

    void WriteXmlItemIndented(const YXmlItem& item, int depth) {
        RequireWritable(item, depth);
        const YString indent = std::u16string(std::min(depth, kMaxIndent), u'\t');
        WriteLine(indent + StartTag(item));
        if (!HasContent(item)) return;
        WriteWrapped(EscapedText(item), indent + u'\t');
        for (const YXmlItem& subItem : item.SubItems()) WriteXmlItemIndented(subItem, depth + 1);
        WriteLine(indent + EndTag(item));
    }

    void Finish() { buffer.Flush(); }

private:
    /// For an element without content, the tag that also ends it.
    YString StartTag(const YXmlItem& item) {
        CountToken(item.GetName());
        if (budget) budget->CountElement();
        YString tag = u'<' + item.GetName();
        std::size_t index = 0;
        for (const auto& [name, value] : item.Attributes()) {
            const YString escaped = EscapeXmlText(value);
            if (budget) budget->CountAttribute(index++);
            CountToken(name);
            CountToken(escaped);
            tag += u' ' + name + u"=\"" + escaped + u'"';
        }
        tag += HasContent(item) ? u">" : u"/>";
        return tag;
    }

    /// The reader makes a token of it that is no longer, but for a space at either end for the white space around it.
    YString EscapedText(const YXmlItem& item) {
        YString text = EscapeXmlText(item.GetText());
        CountToken(text, 2);
        return text;
    }

    void CountToken(const YString& token, std::size_t around = 0) {
        if (budget) budget->CountWrittenToken(token.View().size() + around);
    }

    /// Each break takes the place of a space, and reads back as one.
    void WriteWrapped(const YString& text, const YString& indent) {
        for (int start = 0; start < text.Length();) {
            const int space = text.IndexOf(u' ', start + kWrapColumn);
            const int end = space < 0 ? text.Length() : space;
            WriteLine(indent + text.SubString(start, end - start));
            start = end + 1;
        }
    }

    // The reader counts each unit of UTF-16 that it decodes, and each line's end.
    void Write(const YString& text) {
        if (budget) budget->CountCharacters(text.View().size());
        codec.WriteText(buffer, text);
    }
    void WriteLine(const YString& text) {
        if (budget) budget->CountCharacters(text.View().size() + 1);
        codec.WriteLine(buffer, text);
    }

    const YEncoding::Codec& codec;
    YWriteBuffer buffer;
    XmlBudget* budget;
};

}  // namespace

void SaveXmlToStream(const YXmlItem& element, YStream& stream, XmlForm form, const YString& encoding) {
    XmlWriter writer(stream, encoding);
    if (form == XmlForm::Compact)
        writer.WriteXmlItem(element, 0);
    else
        writer.WriteXmlItemIndented(element, 0);
    writer.Finish();
}

void SaveXmlFile(const YXmlItem& element, const YString& path, XmlForm form, const YString& encoding) {
    SaveFileSafely(path, [&](YStream& file) { SaveXmlToStream(element, file, form, encoding); });
}

void SaveXmlFile(const YXmlItem& element, const YString& path, XmlKind kind) {
    SaveFileSafely(path, [&](YStream& file) {
        XmlBudget budget(kind, XmlBudget::Use::Writing);
        XmlWriter writer(file, "utf-8", &budget);
        writer.WriteXmlItemIndented(element, 0);
        writer.Finish();
    });
}

void SaveXmlToZLib(const YXmlItem& element, YStream& stream, const YString& encoding) {
    YZLibStream compressor(stream, ZLibMode::Compress);
    SaveXmlToStream(element, compressor, XmlForm::Compact, encoding);
    compressor.Finish();
}

void StoreXmlAsCompressedHex(YXmlItem& target, const YXmlItem& source, bool compress) {
    YMemoryStream document;
    SaveXmlToStream(source, document);
    StoreCompressedHexText(target, document, compress);
}

}  // namespace ondrima

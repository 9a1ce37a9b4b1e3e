#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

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

/// Writes one document a part at a time: a tag, a text, a sub-item's first part.
class XmlWriter {
public:
    XmlWriter(YStream& stream, const YXmlItem& root, XmlForm documentForm, const YString& encoding)
        : codec(YEncoding::FindCodec(encoding)), buffer(stream), form(documentForm) {
        codec.WriteHeader(stream);
        WriteLine(Format(u"<?xml version=\"1.0\" encoding=\"{0}\"?>", encoding));
        open.push_back({&root, 0});
    }

    /// Writes the next part into the buffer; false once the document is written.
    bool WriteNext() {
        if (open.empty()) return false;
        OpenItem& item = open.back();
        if (item.next < 0) {
            WriteStart(*item.item, item.depth);
            if (HasContent(*item.item)) {
                item.next = 0;
                return true;
            }
        } else if (item.next < item.item->GetSubItemCount()) {
            const OpenItem subItem{&item.item->GetSubItem(item.next++), item.depth + 1};
            open.push_back(subItem);
            return true;
        } else {
            if (form == XmlForm::Compact)
                Write(EndTag(*item.item));
            else
                WriteLine(Indent(item.depth) + EndTag(*item.item));
        }
        if (form == XmlForm::Compact && item.depth <= kLastCompactLineDepth) WriteLine({});
        open.pop_back();
        return true;
    }

    void WriteAll() {
        while (WriteNext()) {
        }
        Flush();
    }

    void Flush() { buffer.Flush(); }

private:
    struct OpenItem {
        const YXmlItem* item;
        int depth;
        int next = -1;  // The sub-item to write next; -1 before the start tag.
    };

    static YString Indent(int depth) { return std::u16string(std::min(depth, kMaxIndent), u'\t'); }

    /// The start tag, or for an element without content the tag that also ends it, and the text.
    void WriteStart(const YXmlItem& item, int depth) {
        RequireWritable(item, depth);
        YString tag = u'<' + item.GetName();
        for (const auto& [name, value] : item.Attributes()) tag += u' ' + name + u"=\"" + EscapeXmlText(value) + u'"';
        tag += HasContent(item) ? u">" : u"/>";
        if (form == XmlForm::Compact) {
            Write(tag);
            Write(EscapeXmlText(item.GetText()));
        } else {
            WriteLine(Indent(depth) + tag);
            if (HasContent(item)) WriteWrapped(EscapeXmlText(item.GetText()), Indent(depth) + u'\t');
        }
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

    void Write(const YString& text) { codec.WriteText(buffer, text); }
    void WriteLine(const YString& text) { codec.WriteLine(buffer, text); }

    const YEncoding::Codec& codec;
    YWriteBuffer buffer;
    XmlForm form;
    std::vector<OpenItem> open;  // From the document element to the innermost.
};

/// The bytes of a document as they are asked for, made a part at a time, so that only a part is ever held.
class XmlBytes : public YStream {
public:
    XmlBytes(const YXmlItem& root, XmlForm form) : writer(pending, root, form, "utf-8") {}

    int Read(void* target, int count) override {
        int done = 0;
        while (done < count) {
            if (position == pending.bytes.size()) {
                pending.bytes.clear();
                position = 0;
                if (!writer.WriteNext()) break;
                writer.Flush();
                continue;
            }
            const int part = static_cast<int>(std::min<std::size_t>(count - done, pending.bytes.size() - position));
            std::memcpy(static_cast<std::uint8_t*>(target) + done, pending.bytes.data() + position, part);
            position += part;
            done += part;
            made += part;
        }
        return done;
    }

    /// The bytes read so far.
    std::int64_t GetPosition() override { return made; }

private:
    struct Pending : YStream {
        void Write(const void* data, int count) override {
            if (count > 0)
                bytes.insert(bytes.end(), static_cast<const std::uint8_t*>(data),
                             static_cast<const std::uint8_t*>(data) + count);
        }
        std::vector<std::uint8_t> bytes;
    };

    Pending pending;  // Before the writer, which writes the declaration into it.
    XmlWriter writer;
    std::size_t position = 0;  // In the pending bytes.
    std::int64_t made = 0;
};

}  // namespace

void CheckXmlReadsBack(const YXmlItem& element, XmlKind kind, XmlForm form, std::int64_t maxBytes) {
    XmlBytes bytes(element, form);
    try {
        CountXmlCost(bytes, kind);
    } catch (const XmlTooLarge&) {
        ThrowTooLargeToWrite();
    }
    if (maxBytes < 0) maxBytes = XmlBytesLimit(kind);
    // What the reader did not ask for: white space after the document element.
    std::array<std::uint8_t, 4096> rest;
    while (bytes.GetPosition() <= maxBytes && bytes.Read(rest.data(), int{rest.size()}) == int{rest.size()}) {
    }
    if (bytes.GetPosition() > maxBytes) ThrowTooLargeToWrite();
}

void SaveXmlToStream(const YXmlItem& element, YStream& stream, XmlForm form, const YString& encoding) {
    XmlWriter(stream, element, form, encoding).WriteAll();
}

void SaveXmlFile(const YXmlItem& element, const YString& path, XmlForm form, const YString& encoding) {
    SaveFileSafely(path, [&](YStream& file) { SaveXmlToStream(element, file, form, encoding); });
}

void SaveXmlFile(const YXmlItem& element, const YString& path, XmlKind kind) {
    CheckXmlReadsBack(element, kind);
    SaveXmlFile(element, path);
}

void SaveXmlToZLib(const YXmlItem& element, YStream& stream, XmlKind kind) {
    CheckXmlReadsBack(element, kind, XmlForm::Compact, YZLibStream::kMaxInflatedSize);
    SaveXmlToZLib(element, stream);
}

void SaveXmlToZLib(const YXmlItem& element, YStream& stream, const YString& encoding) {
    YZLibStream compressor(stream, ZLibMode::Compress);
    SaveXmlToStream(element, compressor, XmlForm::Compact, encoding);
    compressor.Finish();
}

void StoreXmlAsCompressedHex(YXmlItem& target, const YXmlItem& source, bool compress) {
    CheckXmlReadsBack(source, XmlKind::Document, XmlForm::Indented,
                      compress ? YZLibStream::kMaxInflatedSize : XmlBytesLimit(XmlKind::Document));
    YMemoryStream document;
    SaveXmlToStream(source, document);
    StoreCompressedHexText(target, document, compress);
}

}  // namespace ondrima

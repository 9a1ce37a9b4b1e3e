#pragma once

#include "base/text/XmlBudget.h"
#include "base/text/YXmlItem.h"

namespace ondrima {

class YStream;

enum class XmlForm {
    Indented,  ///< An element a line, with tabs; text wrapped at about 60 characters.
    Compact,   ///< Line ends only after the document element and its direct sub-items.
};

/// A document with more levels than this is neither read nor written, so that code may recurse over any loaded tree.
inline constexpr int kMaxXmlDepth = 256;
inline constexpr char kXmlTooDeepMessage[] = "Elements are nested too deeply.";

/// For a document that must have an element and has none.
[[noreturn]] void ThrowXmlWithoutElements();

/// Clears `element` and reads a document into it from the stream's position; `element` becomes the document element.
/// False if the stream holds nothing but white space. Malformed input throws a YException and leaves what was read up
/// to there. Elements still open at the end of the input are accepted. One past the budget of its kind throws
/// XmlTooLarge.
bool LoadXmlFromStream(YXmlItem& element, YStream& stream, XmlKind kind = XmlKind::Document);

/// For a document that may have been cut short on its way: also throws unless the document element is there and closed.
YXmlItem LoadCompleteXml(YStream& stream);

/// Reads a document as LoadXmlFromStream does, but builds none of it: throws XmlTooLarge where reading it would.
void CountXmlCost(YStream& stream, XmlKind kind);

/// Throws XmlTooLargeToWrite, before a byte is written anywhere, when reading the document back as `kind`, in `form`
/// and UTF-8, would refuse it for its cost, or it would have more than `maxBytes` (by default XmlBytesLimit). It runs
/// the reader's own count over the bytes as they are made, a part at a time.
void CheckXmlReadsBack(const YXmlItem& element, XmlKind kind, XmlForm form = XmlForm::Indented,
                       std::int64_t maxBytes = -1);

/// A file that holds nothing but white space leaves `element` empty; one that cannot be opened leaves it untouched.
void LoadXmlFile(YXmlItem& element, const YString& path, XmlKind kind = XmlKind::Document);

/// Writes the declaration and the tree. `encoding` is a name for YEncoding::FindCodec.
void SaveXmlToStream(const YXmlItem& element, YStream& stream, XmlForm form = XmlForm::Indented,
                     const YString& encoding = "utf-8");

/// A save that fails leaves the old file whole.
void SaveXmlFile(const YXmlItem& element, const YString& path, XmlForm form = XmlForm::Indented,
                 const YString& encoding = "utf-8");

/// The indented form in UTF-8, once CheckXmlReadsBack has passed it; else it throws XmlTooLargeToWrite, and leaves the
/// old file as it was.
void SaveXmlFile(const YXmlItem& element, const YString& path, XmlKind kind);

/// Writes the compact form as one complete zlib stream.
void SaveXmlToZLib(const YXmlItem& element, YStream& stream, const YString& encoding = "utf-8");
/// The same in UTF-8, once CheckXmlReadsBack has passed it for `kind` and for what the inflater takes; else it throws
/// XmlTooLargeToWrite, and writes nothing.
void SaveXmlToZLib(const YXmlItem& element, YStream& stream, XmlKind kind);

/// Makes the text of `target` the hexadecimal digits of the indented document of `source`, once CheckXmlReadsBack has
/// passed it, for what the inflater takes too when it is compressed.
void StoreXmlAsCompressedHex(YXmlItem& target, const YXmlItem& source, bool compress);
/// The way back, as LoadXmlFromStream.
bool LoadXmlFromCompressedHex(YXmlItem& target, const YXmlItem& source, bool compressed);

}  // namespace ondrima

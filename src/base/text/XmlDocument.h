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

/// A file that holds nothing but white space leaves `element` empty; one that cannot be opened leaves it untouched.
void LoadXmlFile(YXmlItem& element, const YString& path, XmlKind kind = XmlKind::Document);

/// Writes the declaration and the tree. `encoding` is a name for YEncoding::FindCodec.
void SaveXmlToStream(const YXmlItem& element, YStream& stream, XmlForm form = XmlForm::Indented,
                     const YString& encoding = "utf-8");

/// A save that fails leaves the old file whole.
void SaveXmlFile(const YXmlItem& element, const YString& path, XmlForm form = XmlForm::Indented,
                 const YString& encoding = "utf-8");

/// The indented form in UTF-8. A document that reading it back as `kind` would refuse for its cost is not written: it
/// throws XmlTooLargeToWrite, and leaves the old file whole.
void SaveXmlFile(const YXmlItem& element, const YString& path, XmlKind kind);

/// Writes the compact form as one complete zlib stream.
void SaveXmlToZLib(const YXmlItem& element, YStream& stream, const YString& encoding = "utf-8");

/// Makes the text of `target` the hexadecimal digits of the indented document of `source`.
void StoreXmlAsCompressedHex(YXmlItem& target, const YXmlItem& source, bool compress);
/// The way back, as LoadXmlFromStream.
bool LoadXmlFromCompressedHex(YXmlItem& target, const YXmlItem& source, bool compressed);

}  // namespace ondrima

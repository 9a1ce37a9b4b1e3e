#pragma once

namespace ondrima {

class YStream;
class YXmlItem;

// Binary data as the text of an XML element: two hexadecimal digits a byte, of the data itself or of one zlib stream of
// it. The text does not say which; writer and reader agree on the flag. Invalid text throws a YException and leaves
// what was decoded up to there.

/// Replaces the element's text with all of `source`, which is rewound.
void StoreCompressedHexText(YXmlItem& element, YStream& source, bool compress);

/// Writes the bytes to `target` and moves it back to the first of them.
void LoadCompressedHexText(const YXmlItem& element, YStream& target, bool compressed);

void StoreCompressedHexBytes(YXmlItem& element, const void* bytes, int count, bool compress);

/// Ignores what lies beyond `count` bytes. Compressed text that holds fewer throws; plain text fills what it can.
void LoadCompressedHexBytes(const YXmlItem& element, void* buffer, int count, bool compressed);

}  // namespace ondrima

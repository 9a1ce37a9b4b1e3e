#include "gui/window/Clipboard.h"

#include <algorithm>

#include "base/core/YException.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/XmlDocument.h"

namespace ondrima {

void Clipboard::PutClipboardText(const YString& text) {
    const std::size_t withFinalZero = (text.Length() + 1) * sizeof(char16_t);
    PutClipboardBlock(ClipboardFormat::UnicodeText,
                      {reinterpret_cast<const std::uint8_t*>(text.Data()), withFinalZero});
}

YString Clipboard::GetClipboardText() {
    try {
        const std::vector<std::uint8_t> block = GetClipboardBlock(ClipboardFormat::UnicodeText);
        return YString::FromUTF16Block(std::as_bytes(std::span(block)));
    } catch (const YException&) {
        const std::vector<std::uint8_t> block = GetClipboardBlock(ClipboardFormat::NarrowText);
        return YString::FromNarrow(std::string(block.begin(), std::ranges::find(block, 0)));
    }
}

void Clipboard::SaveXmlToClipboard(const YString& formatName, const YXmlItem& element) {
    YMemoryStream document;
    SaveXmlToStream(element, document);
    PutClipboardBlock(RegisterClipboardFormatName(formatName), document.Bytes());
}

void Clipboard::LoadXmlFromClipboard(const YString& formatName, YXmlItem& element) {
    const std::vector<std::uint8_t> block = GetClipboardBlock(RegisterClipboardFormatName(formatName));
    YMemoryStream document(block);
    LoadXmlFromStream(element, document);
}

}  // namespace ondrima

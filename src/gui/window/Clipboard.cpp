/*
 * Puts text and XML on the clipboard as blocks of bytes and reads them back. XML travels under a
 * format registered by name, and its size is checked before parsing.
 */
#include "gui/window/Clipboard.h"

#include <algorithm>
#include <limits>

#include "base/core/YException.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/XmlBudget.h"
#include "base/text/XmlDocument.h"

namespace ondrima {

void Clipboard::PutClipboardText(const YString& text) {
    // Counts bytes, with the closing zero: three characters take (3 + 1) * 2 = 8.
    const std::size_t withFinalZero = (text.Length() + 1) * sizeof(char16_t);
    PutClipboardBlock(ClipboardFormat::UnicodeText,
                      {reinterpret_cast<const std::uint8_t*>(text.Data()), withFinalZero});
}

YString Clipboard::GetClipboardText() {
    constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();
    try {
        const std::vector<std::uint8_t> block = GetClipboardBlock(ClipboardFormat::UnicodeText, kWhole);
        return YString::FromUTF16Block(std::as_bytes(std::span(block)));
    } catch (const YException&) {
        const std::vector<std::uint8_t> block = GetClipboardBlock(ClipboardFormat::NarrowText, kWhole);
        // The text ends at the first zero, or at the block's end if there is none. A failure here
        // reaches the caller.
        return YString::FromNarrow(std::string(block.begin(), std::ranges::find(block, 0)));
    }
}

void Clipboard::SaveXmlToClipboard(const YString& formatName, const YXmlItem& element) {
    YMemoryStream document;
    SaveXmlToStream(element, document);
    PutClipboardBlock(RegisterClipboardFormatName(formatName), document.Bytes());
}

void Clipboard::LoadXmlFromClipboard(const YString& formatName, YXmlItem& element) {
    const std::vector<std::uint8_t> block =
        GetClipboardBlock(RegisterClipboardFormatName(formatName), std::size_t{kMaxXmlBytes} + 1);
    // One byte more than the limit was asked for, so that an oversized block shows itself here
    // instead of passing as one that just fits.
    XmlBudget::CheckSize(std::ssize(block));
    YMemoryStream document(block);
    LoadXmlFromStream(element, document);
}

}  // namespace ondrima

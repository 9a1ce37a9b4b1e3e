#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/core/YString.h"

namespace ondrima {

class YXmlItem;

/// The two standard formats, and those that RegisterClipboardFormatName gives.
enum class ClipboardFormat : std::uint32_t { NarrowText = 1, UnicodeText = 13 };

/// The system's clipboard. GUI thread only. Every failure throws YException, as does asking for an absent format.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// The same name gives the same format in every program.
    virtual ClipboardFormat RegisterClipboardFormatName(const YString& name) = 0;
    /// Replaces everything on the clipboard. An empty block changes nothing.
    virtual void PutClipboardBlock(ClipboardFormat format, std::span<const std::uint8_t> block) = 0;
    /// The system may have padded the block. Of a larger one, only the first `most` bytes are copied.
    virtual std::vector<std::uint8_t> GetClipboardBlock(ClipboardFormat format, std::size_t most) = 0;

    void PutClipboardText(const YString& text);
    YString GetClipboardText();

    /// The element as a UTF-8 document, under a named format.
    void SaveXmlToClipboard(const YString& formatName, const YXmlItem& element);
    /// A block without markup leaves the element empty. One that another program put there is refused as damaged once
    /// it is too large to be a document, before it is copied.
    void LoadXmlFromClipboard(const YString& formatName, YXmlItem& element);
};

}  // namespace ondrima

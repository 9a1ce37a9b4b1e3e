/*
 * Fills in the three operations that the base class leaves to the system, using the Win32
 * clipboard for them.
 */
#pragma once

#include "gui/window/Clipboard.h"

namespace ondrima {

class Win32Clipboard final : public Clipboard {
public:
    ClipboardFormat RegisterClipboardFormatName(const YString& name) override;
    void PutClipboardBlock(ClipboardFormat format, std::span<const std::uint8_t> block) override;
    std::vector<std::uint8_t> GetClipboardBlock(ClipboardFormat format, std::size_t most) override;
};

}  // namespace ondrima

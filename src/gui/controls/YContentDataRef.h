#pragma once

#include <atomic>
#include <utility>

#include "gui/controls/YContentData.h"

namespace ondrima {

struct YValueContent;

/// A share of a YContentData, or null. A content is read through any share, and changed only through Edit, so no holder
/// sees another's change. Different references to one content may be used on different threads.
class YContentDataRef {
public:
    YContentDataRef() = default;
    YContentDataRef(const YContentDataRef& source) : block(source.block) {
        if (block) block->shares.fetch_add(1, std::memory_order_relaxed);
    }
    YContentDataRef(YContentDataRef&& source) noexcept : block(std::exchange(source.block, nullptr)) {}
    YContentDataRef& operator=(YContentDataRef source) noexcept {
        std::swap(block, source.block);
        return *this;
    }
    ~YContentDataRef();

    /// A new, empty content.
    static YContentDataRef Create();

    explicit operator bool() const { return block != nullptr; }
    const YContentData& operator*() const { return block->content; }
    const YContentData* operator->() const { return &block->content; }
    /// Whether both are shares of the same content.
    bool operator==(const YContentDataRef&) const = default;

    /// Makes the content this reference's alone, by copying it if it is shared; a null one gets an empty content. The
    /// result may be changed until the reference is next copied.
    YContentData& Edit();

private:
    struct Block {
        YContentData content;
        std::atomic<int> shares = 1;
    };

    explicit YContentDataRef(Block* adopted) : block(adopted) {}

    Block* block = nullptr;
};

// Bitmaps and masks are borrowed, and must outlive the content.

YContentDataRef CreateTextContent(YString text, YTextFlags flags = kLabelTextFlags);
/// What a control shows for a value or for one of its items.
YContentDataRef CreateValueContent(const YValueContent& shown);
YContentDataRef CreateStmlContent(std::unique_ptr<YSTML> document);
/// Parses the markup.
YContentDataRef CreateStmlContent(const YString& markup);

YContentDataRef CreateIconContent(YStdIcon icon, YFitFlags fit = YFitFlags::Center);
YContentDataRef CreateStdBitmapContent(YStdBitmap bitmap, YFitFlags fit = YFitFlags::Center);
YContentDataRef CreateBitmapContent(const YBitmap& bitmap, YFitFlags fit = YFitFlags::Center);
YContentDataRef CreateMaskContent(const YAlphaMask& mask, YStdColor tint, YFitFlags fit = YFitFlags::Center);

YContentDataRef CreateTextIconContent(YString text, YStdIcon icon,
                                      ImageArrangement arrangement = ImageArrangement::Left);
YContentDataRef CreateTextBitmapContent(YString text, const YBitmap& bitmap,
                                        ImageArrangement arrangement = ImageArrangement::Left);

}  // namespace ondrima

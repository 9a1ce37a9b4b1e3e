/*
 * Shares contents between holders by counting references, and copies one only when a holder that
 * is not alone wants to change it. Each factory starts from a null reference, lets Edit allocate
 * the content, fills it in and returns the reference. The factories that combine text and image
 * build the image content first and then edit it in place, which makes no copy because nobody else
 * holds it yet.
 */
#include "gui/controls/YContentDataRef.h"

#include "base/values/YValue.h"
#include "gui/richtext/YSTML.h"

namespace ondrima {
namespace {

YContentDataRef CreateImageContent(YContentData::Image image, YFitFlags fit) {
    YContentDataRef made;
    YContentData& content = made.Edit();
    content.image = std::move(image);
    content.imageAlignment = fit;
    return made;
}

// The reference is moved in from a factory, so it is the sole share and Edit changes that very
// content.
YContentDataRef WithText(YContentDataRef image, YString text, ImageArrangement arrangement) {
    YContentData& content = image.Edit();
    content.SetText(std::move(text));
    content.arrangement = arrangement;
    return image;
}

}  // namespace

// The previous count of one marks the last share. The ordering makes whatever other threads did
// with the content through their shares happen before it is deleted.
YContentDataRef::~YContentDataRef() {
    if (block && block->shares.fetch_sub(1, std::memory_order_acq_rel) == 1) delete block;
}

YContentDataRef YContentDataRef::Create() {
    return YContentDataRef(new Block);
}

// A count of one cannot rise behind this reference's back, as a new share is copied from an
// existing one, so the content may then be changed in place. The acquiring load pairs with the
// release in the destructor: former holders have finished reading. A copy's block starts with a
// count of one.
YContentData& YContentDataRef::Edit() {
    // The old share is given up only once the copy stands: until then it keeps other threads from freeing the source.
    if (!block)
        *this = Create();
    else if (block->shares.load(std::memory_order_acquire) > 1)
        *this = YContentDataRef(new Block{block->content});
    return block->content;
}

YContentDataRef CreateTextContent(YString text, YTextFlags flags) {
    YContentDataRef made;
    YContentData& content = made.Edit();
    content.SetText(std::move(text));
    content.textFlags = flags;
    return made;
}

YContentDataRef CreateValueContent(const YValueContent& shown) {
    return CreateTextContent(shown.text, static_cast<YTextFlags>(YValueContent::kAlignment));
}

YContentDataRef CreateStmlContent(std::unique_ptr<YSTML> document) {
    YContentDataRef made;
    made.Edit().AttachStml(std::move(document));
    return made;
}

YContentDataRef CreateStmlContent(const YString& markup) {
    YContentDataRef made;
    made.Edit().SetStml(markup);
    return made;
}

YContentDataRef CreateIconContent(YStdIcon icon, YFitFlags fit) {
    return CreateImageContent(icon, fit);
}

YContentDataRef CreateStdBitmapContent(YStdBitmap bitmap, YFitFlags fit) {
    return CreateImageContent(bitmap, fit);
}

YContentDataRef CreateBitmapContent(const YBitmap& bitmap, YFitFlags fit) {
    return CreateImageContent(&bitmap, fit);
}

YContentDataRef CreateMaskContent(const YAlphaMask& mask, YStdColor tint, YFitFlags fit) {
    YContentDataRef made = CreateImageContent(&mask, fit);
    made.Edit().tintColorId = tint;
    return made;
}

YContentDataRef CreateTextIconContent(YString text, YStdIcon icon, ImageArrangement arrangement) {
    return WithText(CreateIconContent(icon), std::move(text), arrangement);
}

YContentDataRef CreateTextBitmapContent(YString text, const YBitmap& bitmap, ImageArrangement arrangement) {
    return WithText(CreateBitmapContent(bitmap), std::move(text), arrangement);
}

}  // namespace ondrima

/*
 * Shows a picture that a tag names either by a key registered with the document or as one of the
 * style's images. The constructor only notes the choice; FindBitmap resolves it anew for each
 * measuring and painting, with the drawer in use. A picture that is not found has an empty size
 * and paints nothing.
 */
#include "gui/richtext/YSTMLImage.h"

#include "gui/graphics/YBitmap.h"
#include "gui/richtext/YSTMLContext.h"

namespace ondrima {
namespace {

/// The low bytes of the first four characters, the first lowest.
std::uint32_t KeyOfId(const YString& id) {
    std::uint32_t key = 0;
    // The id AB gives 0x41 + 0x42 * 256 = 0x4241. Characters after the fourth do not count.
    for (int i = 0; i < std::min(id.Length(), 4); ++i) key |= (id[i] & 0xFFu) << (8 * i);
    return key;
}

}  // namespace

// The first attribute present in this order decides, and the others are ignored.
YSTMLImage::YSTMLImage(const YSTMLAttributes& attributes) : YSTMLObject(attributes) {
    if (const YString* number = attributes.Find(u"number"))
        key = static_cast<std::uint32_t>(number->ToInteger());
    else if (const YString* id = attributes.Find(u"id"))
        key = KeyOfId(*id);
    else if (const YString* icon = attributes.Find(u"icon"))
        picture = ParseStdIcon(*icon);
    else if (const YString* bitmap = attributes.Find(u"bitmap"))
        picture = ParseStdBitmap(*bitmap);
}

YSize YSTMLImage::GetNaturalSize(const YSTMLContext& context) const {
    const YBitmap* bitmap = FindBitmap(context);
    return bitmap ? bitmap->GetSize() : YSize{};
}

void YSTMLImage::PaintObject(const YSTMLContext& context, const YRect& rect, bool) const {
    const YBitmap* bitmap = FindBitmap(context);
    if (!bitmap) return;
    const auto alpha = static_cast<std::uint8_t>(context.drawer.GetStateMetric());
    context.drawer.StretchBlt(rect, *bitmap, bitmap->GetBounds(), alpha, YColorOp::Alphablend);
}

const YBitmap* YSTMLImage::FindBitmap(const YSTMLContext& context) const {
    // What counts is that a key was given, not its value: number=0 looks up key 0.
    return key ? context.document.FindImage(*key, context.drawer) : GetPictureBitmap(picture, context.drawer);
}

}  // namespace ondrima

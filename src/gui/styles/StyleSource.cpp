#include "gui/styles/StyleSource.h"

#include <algorithm>

#include "base/text/YResourcePackage.h"
#include "gui/graphics/ImageFiles.h"

namespace ondrima {
namespace {

bool KeepsPicturesUnscaled(StyleScale scale) {
    return std::min(scale.x, scale.y) >= 1 && std::max(scale.x, scale.y) < 1.5;
}

}  // namespace

YString MainColorAttribute(int index) {
    return u"maincolor" + YString::FromInteger(index);
}

bool StyleSource::Has(const YString& id) const {
    return std::ranges::any_of(package.Items(), [&](const auto& item) { return EqualsNoCase(item->GetId(), id); });
}

YBitmap LoadStyleBitmap(const StyleSource& source, const YString& id, Rescale rescale) {
    YBitmap bitmap;
    if (source.Has(id))
        LoadTGA(bitmap, source.package.FindItem(id).OpenStream(), BitmapStorage::Memory);
    else
        bitmap.Create({1, 1});

    if (rescale == Rescale::WithStyle && !KeepsPicturesUnscaled(source.scale))
        bitmap.Resize({source.scale.X(bitmap.GetWidth()), source.scale.Y(bitmap.GetHeight())});
    return bitmap;
}

std::uint8_t ReadByteAttribute(const YXmlItem& element, const YString& name, std::uint8_t fallback) {
    return static_cast<std::uint8_t>(element.GetAttributeInt(name, fallback));
}

}  // namespace ondrima

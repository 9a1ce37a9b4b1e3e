#include "gui/styles/StyleSource.h"

#include <algorithm>
#include <optional>

#include "base/core/YStringList.h"
#include "base/text/YResourcePackage.h"
#include "base/text/YXmlItem.h"
#include "gui/graphics/ImageFiles.h"

namespace ondrima {
namespace {

bool KeepsPicturesUnscaled(StyleScale scale) {
    return std::min(scale.x, scale.y) >= 1 && std::max(scale.x, scale.y) < 1.5;
}

YBitmap LoadOwnBitmap(const StyleSource& source, const YString& id) {
    YBitmap bitmap;
    if (source.Has(id))
        LoadTGA(bitmap, source.package.FindItem(id).OpenStream(), BitmapStorage::Memory);
    else
        bitmap.Create({1, 1});
    return bitmap;
}

/// The width of the smallest drawing of the picture that covers `wanted`, of those that its resource lists in
/// "widths", each as much higher than the picture as it is wider. The picture's own size takes part; none covers a
/// size above the largest.
std::optional<int> FindCoveringWidth(const StyleSource& source, const YString& id, YSize own, YSize wanted) {
    if (own.IsEmpty() || !source.Has(id)) return std::nullopt;
    const YString widths = source.package.FindItem(id).GetElement().GetAttributeDefault(u"widths");
    if (widths.IsEmpty()) return std::nullopt;
    std::optional<int> best;
    const auto consider = [&](std::int64_t width) {
        const std::int64_t height = own.height * width / own.width;
        if (width >= wanted.width && height >= wanted.height && (!best || width < *best)) best = SaturatingInt(width);
    };
    consider(own.width);
    for (const YString& width : widths.Split(u' ')) consider(width.ToInteger());
    return best;
}

}  // namespace

YString MainColorAttribute(int index) {
    return u"maincolor" + YString::FromInteger(index);
}

bool StyleSource::Has(const YString& id) const {
    return std::ranges::any_of(package.Items(), [&](const auto& item) { return EqualsNoCase(item->GetId(), id); });
}

YBitmap LoadStyleBitmap(const StyleSource& source, const YString& id, Rescale rescale) {
    YBitmap bitmap = LoadOwnBitmap(source, id);
    if (rescale == Rescale::No) return bitmap;

    const YSize own = bitmap.GetSize(), wanted{source.scale.X(own.width), source.scale.Y(own.height)};
    if (const std::optional<int> width = FindCoveringWidth(source, id, own, wanted)) {
        if (*width != own.width) bitmap = LoadOwnBitmap(source, id + u'@' + YString::FromInteger(*width));
        bitmap.Resize(wanted);  // Down, if at all.
    } else if (!KeepsPicturesUnscaled(source.scale)) {
        bitmap.Resize(wanted);
    }
    return bitmap;
}

std::uint8_t ReadByteAttribute(const YXmlItem& element, const YString& name, std::uint8_t fallback) {
    return static_cast<std::uint8_t>(element.GetAttributeInt(name, fallback));
}

}  // namespace ondrima

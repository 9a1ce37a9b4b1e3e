#include "base/values/YValueToColor.h"

#include <algorithm>

#include "base/text/YXmlStore.h"

namespace ondrima {
namespace {

constexpr int kLastStop = YValueToColor::kStopCount - 1;

/// `place` counts stops, and has a fraction between two.
YColor Blend(const YValueToColor& scale, double place) {
    place = place > 0 ? std::min<double>(place, kLastStop) : 0;
    const int stop = std::min(static_cast<int>(place), kLastStop - 1);
    const int weight = static_cast<int>(static_cast<float>(place - stop) * 255.0f);

    const YColor from = scale.stops[stop];
    const YColor to = scale.stops[stop + 1];
    const auto mix = [weight](int low, int high) {
        return static_cast<std::uint8_t>((high * weight + low * (255 - weight)) >> 8);
    };
    return {mix(from.b, to.b), mix(from.g, to.g), mix(from.r, to.r), mix(from.a, to.a)};
}

}  // namespace

YColor YValueToColor::ColorAt(double position) const {
    return Blend(*this, position * kStopCount);
}

YColor YValueToColor::ColorAtColumn(int column, int columnCount) const {
    return Blend(*this, static_cast<double>(column) * kStopCount / std::max(columnCount, 1));
}

void StoreColorScale(YValueToColor& scale, YXmlStore store) {
    for (int stop = 0; stop < YValueToColor::kStopCount; ++stop) {
        const YString key = u"Color" + YString::FromInteger(stop);
        if (store.IsSaving())
            store.GetItem().SetAttribute(key, FormatColorHex(scale.stops[stop]));
        else if (const YString* text = store.GetItem().FindAttribute(key))
            scale.stops[stop] = ParseColorHex(*text);
    }
}

}  // namespace ondrima

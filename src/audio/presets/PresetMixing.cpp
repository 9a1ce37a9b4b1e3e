#include "audio/presets/PresetMixing.h"

#include <algorithm>
#include <cmath>

#include "audio/presets/PresetDocument.h"
#include "base/core/Numbers.h"
#include "base/core/Random.h"

namespace ondrima {
namespace {

bool TossCoin() {
    return (NextRandom() & 1) != 0;
}

/// The presets that a mixture is made from.
struct Pool {
    std::vector<YXmlItem*> presets;
    bool multi = false;

    int GetSize() const { return static_cast<int>(presets.size()); }

    /// How many presets are mixed into the first. A pool of two or more always has that many left.
    int GetExtraCount() const {
        if (multi) return std::clamp(GetSize() / 2, 1, 8);
        // Just short of a cube root, so that 8, 27, 64 and 125 are safely on the lower step.
        return std::clamp(static_cast<int>(std::pow(GetSize(), 0.3333)), 1, 5);
    }

    YXmlItem TakeAny() {
        const auto chosen = presets.begin() + NextRandom() % GetSize();
        YXmlItem preset = DecodePresetItem(**chosen);
        presets.erase(chosen);
        return preset;
    }
};

Pool ChoosePool(YXmlItem& document) {
    const auto findFolder = [&](const YString& name) {
        return document.FindSubItemByAttribute(kPresetFolderElement, kPresetFolderNameAttribute, name);
    };
    YXmlItem* single = findFolder("Randomizer");
    YXmlItem* multi = !single || TossCoin() ? findFolder("Randomizer Multi") : nullptr;
    if (multi) return {CollectPresetItems(*multi), true};
    return {CollectPresetItems(single ? *single : document), false};
}

/// One time in eight the item stays and one time it is replaced; otherwise the two are mixed.
void MixPartners(YXmlItem& item, YXmlItem& partner) {
    switch (NextRandom() & 7) {
        case 0: break;
        case 1: item = std::move(partner); break;
        default: RandomMixXmlItems(item, partner);
    }
}

}  // namespace

std::optional<MixedPreset> MixRandomPresets(YXmlItem& document) {
    Pool pool = ChoosePool(document);
    const int size = pool.GetSize();
    if (size < 2) return std::nullopt;

    const int extraCount = pool.GetExtraCount();
    YXmlItem mixture = pool.TakeAny();
    for (int i = 0; i < extraCount; ++i) {
        YXmlItem extra = pool.TakeAny();
        RandomMixXmlItems(mixture, extra);
    }
    mixture.ObtainSubItem("ActivePreset").SetAttributeBool("Edit", true);
    return MixedPreset{std::move(mixture), pool.multi ? SaturatingInt(std::int64_t{size} * size) : size};
}

void RandomMixXmlItems(YXmlItem& target, YXmlItem& source) {
    if (TossCoin()) target.SetText(source.GetText());

    for (YXmlItem& item : target.SubItems()) {
        if (YXmlItem* partner = source.FindSubItem(item.GetName()))
            MixPartners(item, *source.DetachSubItemAt(source.IndexOf(*partner)));
    }
    // Those that found no partner arrive without their own sub-items.
    for (const YXmlItem& single : source.SubItems())
        if (TossCoin()) target.AddSubItem(single.GetName(), single.GetText()).CopyAttributes(single);

    for (const YAttribute& attribute : source.Attributes())
        if (TossCoin()) target.SetAttribute(attribute.name, attribute.value);
}

}  // namespace ondrima

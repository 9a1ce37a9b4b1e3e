// Any document loads as areas with finite numbers, which can be saved over it and loaded again.

#include <cmath>

#include "Fuzzing.h"
#include "audio/effect/FrequencyAreas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ondrima;
    YXmlItem element = ParseAsFarAsPossible(data, size);
    FrequencyAreas areas, copy;
    areas.Store(YXmlStore::Loading(element));
    Require(std::isfinite(areas.alpha));
    for (const FrequencyAreas::Item& item : areas.items)
        Require(std::isfinite(item.minimum) && std::isfinite(item.maximum));

    areas.Store(YXmlStore::Saving(element));
    copy.Store(YXmlStore::Loading(element));
    Require(copy.items.size() == areas.items.size());
    return 0;
}

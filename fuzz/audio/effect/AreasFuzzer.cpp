// Any document loads as areas with finite numbers, which can be saved over it and loaded again.

#include <cmath>

#include "Fuzzing.h"
#include "audio/effect/FrequencyAreas.h"

namespace ondrima {
namespace {

void FuzzDocument(YXmlItem& document) {
    FrequencyAreas areas, copy;
    areas.Store(YXmlStore::Loading(document));
    Require(std::isfinite(areas.alpha));
    for (const FrequencyAreas::Item& item : areas.items)
        Require(std::isfinite(item.minimum) && std::isfinite(item.maximum));

    areas.Store(YXmlStore::Saving(document));
    copy.Store(YXmlStore::Loading(document));
    Require(copy.items.size() == areas.items.size());
}

}  // namespace
}  // namespace ondrima

ONDRIMA_DOCUMENT_FUZZER(FuzzDocument)

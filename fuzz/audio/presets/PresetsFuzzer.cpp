// Whatever a presets file holds, working on it either succeeds or throws a YException, and loses no preset.

#include <cstdlib>

#include "audio/presets/PresetDocument.h"
#include "audio/presets/PresetMerging.h"
#include "audio/presets/PresetMixing.h"
#include "base/core/Random.h"
#include "base/core/YException.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/XmlDocument.h"

namespace ondrima {
namespace {

template <class Action>
void Try(Action action) {
    try {
        action();
    } catch (const YException&) {
    }
}

/// Everything gets into an empty document, and a merge counts what it adds.
void CheckMerging(YXmlItem& document) {
    YXmlItem merged("presets");
    if (MergePresetTrees(merged, document, 1) != std::ssize(CollectPresetItems(document))) std::abort();
    YXmlItem twice = merged;
    const int added = MergePresetTrees(twice, document, 2);
    if (std::ssize(CollectPresetItems(twice)) != std::ssize(CollectPresetItems(merged)) + added) std::abort();
}

void CheckCompression(YXmlItem& document) {
    const std::vector<YXmlItem*> before = CollectPresetItems(document);
    CompressPresets(document);
    if (CollectPresetItems(document) != before || CompressPresets(document) != 0) std::abort();
    for (const YXmlItem* preset : before) Try([&] { DecodePresetItem(*preset); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    YMemoryStream input(std::span(data, size));
    YXmlItem document;
    Try([&] { LoadXmlFromStream(document, input); });

    SetRandomState(static_cast<std::uint32_t>(size));
    Try([&] { MixRandomPresets(document); });
    Try([&] { CheckMerging(document); });
    Try([&] { CheckCompression(document); });
    return 0;
}

}  // namespace ondrima

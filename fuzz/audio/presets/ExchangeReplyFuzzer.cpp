// Whatever the exchange accepts from a server can be merged, and is never offered back.

#include "Fuzzing.h"
#include "audio/presets/ExchangeDocuments.h"
#include "audio/presets/PresetDocument.h"
#include "audio/presets/PresetMerging.h"
#include "base/streams/YHexaStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ondrima;
    // The input is the reply before its hexadecimal coding, which would only stand in the mutations' way.
    YMemoryStream digits;
    YHexaStream(digits).WriteBytes({data, size});
    digits.Rewind();
    YXmlItem received;
    try {
        received = ReadReceivedPresets(digits);
    } catch (const YException&) {
        return 0;
    }

    const int nextIndex = DropKnownPresets(received, 2);
    Require(nextIndex > 0);
    YXmlItem local(u"presets");
    const int added = MergePresetTrees(local, received, nextIndex);
    Require(added == std::ssize(CollectPresetItems(local)));
    Require(SetExchangeIndex(local, false, u"0") == 0);
    return 0;
}

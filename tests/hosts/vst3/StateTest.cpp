#include <gtest/gtest.h>

#include "base/text/XmlBudget.h"
#include "host/Vst3Services.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"
#include "product/Product.h"
#include "support/common/FakeDesktop.h"

namespace ondrima::Vst3 {
namespace {

// A state that could not be read back is no save: the host is told so, and its stream gets nothing.
TEST(Vst3State, TooLargeToReadBackIsRefusedAndWritesNothing) {
    FakeDesktop desktop;
    YAudioPluginVST3Adapter* adapter = new YAudioPluginVST3Adapter(CreatePluginInstance);
    adapter->initialize(nullptr);
    {
        const ScopedXmlCostLimit limit(XmlKind::Document, 4096);
        host::ByteStream refused;
        EXPECT_EQ(adapter->getState(&refused), kResultFalse);
        EXPECT_TRUE(refused.bytes.empty());
    }
    host::ByteStream saved;
    EXPECT_EQ(adapter->getState(&saved), kResultOk);
    EXPECT_FALSE(saved.bytes.empty());
    adapter->release();
}

}  // namespace
}  // namespace ondrima::Vst3

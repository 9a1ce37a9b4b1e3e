#include <gtest/gtest.h>

#include "base/text/XmlBudget.h"
#include "host/Vst3Services.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"
#include "product/Product.h"
#include "support/common/FakeDesktop.h"
#include "support/editor/OffScreenEditor.h"
#include "support/gui/BoxReading.h"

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

// The host may call on any thread, where a box would hold its call up: the next turn of the watch tells the user.
TEST(Vst3State, TooLargeToReadBackIsToldOnceByTheNextTurnOfTheWatch) {
    FakeDesktop desktop;
    YAudioPluginVST3Adapter* adapter = new YAudioPluginVST3Adapter(CreatePluginInstance);
    adapter->initialize(nullptr);
    OffScreenPort& port = InstallOffScreenWindows();
    for (int call = 0; call < 2; ++call) {
        const ScopedXmlCostLimit limit(XmlKind::Document, 4096);
        host::ByteStream refused;
        EXPECT_EQ(adapter->getState(&refused), kResultFalse);  // A box here would fail the test.
    }
    YString box;
    ThenReadBox(port, box);
    adapter->Watch();
    EXPECT_EQ(
        box, u"Error: The settings of this instance would be too large to be loaded again, so the host was not given "
             u"them, and a project saved now does not keep them. Use fewer points in the curves, then save the project "
             u"again.");
    adapter->Watch();  // Another box would find no step of the test.
    EXPECT_FALSE(port.HasSteps());
    adapter->release();
}

}  // namespace
}  // namespace ondrima::Vst3

/*
 * Saves one parameter's value into a state block through an adapter that sends nothing to a host,
 * changes the value, then loads the block twice. Under a hand-over made for another plug-in the
 * load must throw and leave the values of both plug-ins alone. Under the plug-in's own it must
 * bring the saved value back.
 */
#include "hosts/HostAdapter.h"

#include <gtest/gtest.h>

#include <memory>

#include "product/Product.h"
#include "support/common/FakeDesktop.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

/// What both adapters share, without a host's interface around it.
class BareAdapter final : public HostAdapter {
public:
    BareAdapter() : HostAdapter(CreatePluginInstance) { plugin->hostAdapter = this; }
    using HostAdapter::ReadStateBlock;
    using HostAdapter::WriteStateBlock;

    void SendAutomation(int, double) override {}
    void SendBypassAutomation(bool) override {}
    void ReportLatency() override {}
    bool ChangeEditorSize(EditorSize) override { return false; }
};

// Lets a unique_ptr give up the adapter through HostAdapter::End instead of delete.
struct EndAdapter {
    void operator()(HostAdapter* adapter) const { HostAdapter::End(adapter); }
};

// Another plug-in's hand-over gives this one's load no mark, so what the host sent while the block was parsed would
// give way to the state.
TEST(HostAdapterState, RefusesTheHandOverOfAnotherPluginAndChangesNothing) {
    // Locals go in reverse order, so the adapter ends while the module use and the desktop still
    // stand.
    FakeDesktop desktop;
    const ModuleUse module;
    const std::unique_ptr<BareAdapter, EndAdapter> adapter(new BareAdapter);
    YAudioPlugin& plugin = adapter->Plugin();
    const std::unique_ptr<YAudioPlugin> other = CreatePluginInstance();
    plugin.SetParameter(0, 0.25, false);
    // Read back, so that the checks hold whatever the parameter makes of 0.25.
    const double saved = plugin.GetParameter(0);
    const std::vector<std::uint8_t> block = adapter->WriteStateBlock();
    plugin.SetParameter(0, 0.75, false);
    const double current = plugin.GetParameter(0), othersOwn = other->GetParameter(0);
    // With equal values, a load that went through would look like a refused one.
    ASSERT_NE(current, saved);

    {
        const YAudioPlugin::ReplacementAhead foreign(*other);
        EXPECT_YEXCEPTION(adapter->ReadStateBlock(foreign, block), u"The state was handed over to another plug-in.",
                          YErrorCode::InvalidArgument);
    }
    EXPECT_EQ(plugin.GetParameter(0), current);
    EXPECT_EQ(other->GetParameter(0), othersOwn);

    const YAudioPlugin::ReplacementAhead own(plugin);
    EXPECT_TRUE(adapter->ReadStateBlock(own, block));
    EXPECT_EQ(plugin.GetParameter(0), saved) << "The same block loads with the plug-in's own hand-over.";
}

}  // namespace
}  // namespace ondrima

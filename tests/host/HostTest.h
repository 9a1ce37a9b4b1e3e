#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/streams/YMemoryStream.h"
#include "base/text/XmlZLib.h"
#include "host/Installation.h"
#include "host/Signals.h"
#include "support/common/Printers.h"

namespace ondrima {

using host::HostedPlugin;
using host::Interface;
using host::Signal;

/// The instance's state as the document that its block holds.
inline YXmlItem StateOf(HostedPlugin& instance) {
    const host::Bytes block = instance.SaveState();
    YMemoryStream stream(block);
    YXmlItem state;
    LoadXmlFromZLib(state, stream);
    return state;
}

/// Runs a test once through each interface. Derive a suite from it, and name that in TEST_BOTH_INTERFACES.
class HostTest : public testing::TestWithParam<Interface> {
protected:
    static constexpr int kRate = 44100;

    /// `<settings attributes>children</settings>`, as plain XML.
    void Load(const std::string& attributes, const std::string& children = {}) {
        const std::string text = "<settings " + attributes + ">" + children + "</settings>";
        ASSERT_TRUE(plugin->LoadState(host::Bytes(text.begin(), text.end())));
    }

    /// Lets the changes that wait for a block arrive.
    void PlayOneBlock() { host::Play(*plugin, Signal(2, host::Channel(64))); }

    Installation installation;
    std::unique_ptr<HostedPlugin> plugin = installation.Create(GetParam());
};

#define TEST_BOTH_INTERFACES(Suite)                                                      \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Interface::Vst2, Interface::Vst3), \
                             [](const auto& test) { return test.param == Interface::Vst2 ? "Vst2" : "Vst3"; })

}  // namespace ondrima

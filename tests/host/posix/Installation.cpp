#include "host/Installation.h"

#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "hosts/vst3/Factory.h"
#include "product/Product.h"
#include "support/common/FakeDesktop.h"

namespace ondrima {

struct Installation::Platform {
    FakeDesktop desktop;
};

Installation::Installation() : platform(std::make_unique<Platform>()) {}
Installation::~Installation() = default;

host::EntryPoints Installation::GetEntryPoints() const {
    return {[](Vst2::Dispatcher host) { return Vst2::CreateVst2Plugin(host, CreatePluginInstance); },
            []() -> Vst3::IPluginFactory* {
                static Vst3::Factory factory(CreatePluginInstance);
                factory.addRef();
                return &factory;
            }};
}

}  // namespace ondrima

/*
 * Supplies the host tests with entry points that call the plug-in's code directly, both making
 * instances through CreatePluginInstance.
 */
#include "host/Installation.h"

#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "hosts/vst3/Factory.h"
#include "product/Product.h"
#include "support/common/FakeDesktop.h"

namespace ondrima {

struct FreshUser::Platform {
    FakeDesktop desktop;
};

FreshUser::FreshUser() : platform(std::make_unique<Platform>()) {}
FreshUser::~FreshUser() = default;

struct Installation::Platform {};

Installation::Installation() : platform(std::make_unique<Platform>()) {}
Installation::~Installation() = default;

host::EntryPoints Installation::GetEntryPoints() const {
    return {[](Vst2::Dispatcher host) { return Vst2::CreateVst2Plugin(host, CreatePluginInstance); },
            []() -> Vst3::IPluginFactory* {
                // Built on the first call and shared by later ones; each caller gets a reference
                // of its own to release.
                static Vst3::Factory factory(CreatePluginInstance);
                factory.addRef();
                return &factory;
            }};
}

}  // namespace ondrima

// The entry points that hosts call. Exports.def lists them.

#include "audio/effect/EqualizerInterface.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "hosts/vst3/Factory.h"
#include "product/Product.h"

using namespace ondrima;

extern "C" {

Vst2::AEffect* VSTPluginMain(Vst2::Dispatcher host) {
    return Vst2::CreateVst2Plugin(host, CreatePluginInstance);
}

Vst3::IPluginFactory* GetPluginFactory() {
    static constinit Vst3::Factory factory(CreatePluginInstance);
    factory.addRef();
    return &factory;
}

std::int64_t EqualizerInterface(void* context, std::int32_t command, YCommandArguments* arguments, std::int64_t spare) {
    return YGraphicalEqualizerAudioEffectPluginInterface(context, command, arguments, spare);
}

// There is nothing to do: the first instance starts what all share, and the last ends it.

bool InitDll() {
    return true;
}

bool ExitDll() {
    return true;
}

}  // extern "C"

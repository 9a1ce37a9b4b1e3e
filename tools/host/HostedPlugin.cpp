/*
 * Picks the class that speaks the wanted interface, and finds parameters by name through the
 * virtual calls that both classes answer.
 */
#include "host/HostedPlugin.h"

#include <stdexcept>

#include "host/Vst2Plugin.h"
#include "host/Vst3Plugin.h"

namespace ondrima::host {

std::unique_ptr<HostedPlugin> HostedPlugin::Create(const EntryPoints& library, Interface through) {
    if (through == Interface::Vst2) return std::make_unique<Vst2Plugin>(library);
    return std::make_unique<Vst3Plugin>(library);
}

int HostedPlugin::FindParameter(const std::string& name) {
    // If two parameters share a name, the lower index wins.
    for (int index = 0; index < ParameterCount(); ++index)
        if (ParameterName(index) == name) return index;
    throw std::runtime_error("The plug-in has no parameter named " + name + ".");
}

}  // namespace ondrima::host

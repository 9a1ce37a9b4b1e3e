/*
 * Loads a plug-in DLL and calls its InitDll after loading and its ExitDll before unloading.
 * Lookups throw when an export is missing, so GetEntryPoints succeeds only if the library offers
 * both the VST 2 and the VST 3 entry.
 */
#include "host/windows/PluginLibrary.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace ondrima::host {

PluginLibrary::PluginLibrary(const std::filesystem::path& file)
    : module(LoadLibraryW(std::filesystem::absolute(file).make_preferred().c_str())) {
    if (!module) throw std::runtime_error("Could not load " + file.string() + ".");
    Export<bool()>("InitDll")();
}

PluginLibrary::~PluginLibrary() {
    // Has to come first, as FreeLibrary may unmap the code it runs.
    Export<bool()>("ExitDll")();
    FreeLibrary(static_cast<HMODULE>(module));
}

EntryPoints PluginLibrary::GetEntryPoints() const {
    return {Export<Vst2::AEffect*(Vst2::Dispatcher)>("VSTPluginMain"),
            Export<Vst3::IPluginFactory*()>("GetPluginFactory")};
}

void* PluginLibrary::Find(const char* name) const {
    const FARPROC address = GetProcAddress(static_cast<HMODULE>(module), name);
    if (!address) throw std::runtime_error(std::string("The library does not export ") + name + ".");
    return reinterpret_cast<void*>(address);
}

}  // namespace ondrima::host

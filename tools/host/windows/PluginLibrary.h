#pragma once

#include <filesystem>

#include "host/HostedPlugin.h"

namespace ondrima::host {

/// A loaded DLL. It must outlive the plug-ins made from it.
class PluginLibrary {
public:
    /// Throws std::runtime_error if the file cannot be loaded.
    explicit PluginLibrary(const std::filesystem::path& file);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    EntryPoints GetEntryPoints() const;

    /// Throws std::runtime_error if there is no such export.
    template <class Signature>
    Signature* Export(const char* name) const {
        return reinterpret_cast<Signature*>(Find(name));
    }

private:
    void* Find(const char* name) const;

    void* module;
};

}  // namespace ondrima::host

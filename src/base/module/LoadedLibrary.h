#pragma once

#include <cstdint>

#include "base/core/YCallbackArgument.h"
#include "base/core/YString.h"
#include "base/platform/Library.h"

namespace ondrima {

class YModule;

/// A child library of the framework; destroying the record unloads it. See YModule::DLLLoaded.
class LoadedLibrary {
public:
    LoadedLibrary() = default;
    /// Takes over `handle`.
    LoadedLibrary(YString name, platform::LibraryHandle handle) : name(std::move(name)), handle(handle) {}
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    ~LoadedLibrary();

    /// Throws "Dynamic link library has not been loaded." if there is no handle.
    void CheckLoaded() const;

    /// YModule::RequestService of the child's module. Throws if the child is not loaded or gave no module.
    int64_t RequestService(const char* service, YCallbackArguments& arguments) const;

    /// Null unless the child has given one.
    YModule* GetModule() const { return childModule; }

private:
    friend class YModule;

    YString name;
    platform::LibraryHandle handle = nullptr;
    YModule* childModule = nullptr;
};

}  // namespace ondrima

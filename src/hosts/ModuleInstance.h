#pragma once

// Creates and deletes the library's one Module. Any thread.

#include "base/module/ParentRecord.h"
#include "base/platform/Library.h"

namespace ondrima {

/// The system has loaded the library.
void AttachLibrary(platform::LibraryHandle library);

/// Creates and starts the module unless it exists. If that fails it throws, and there is no module.
void EnsureModuleInstance();

/// The same for a parent module of the framework, whose memory functions and library-wide lock are taken over at every
/// call.
YModule& EnsureModuleInstance(const ParentRecord& parent);

/// Deletes the module, if there is one. For the end of the last instance, so that no thread of ours is left to end
/// under the loader lock.
void YDestroyModuleInstance();

/// One instance's need of the module: the first creates it, and the end of the last deletes it.
class ModuleUse {
public:
    ModuleUse();
    ~ModuleUse();
    ModuleUse(const ModuleUse&) = delete;
    ModuleUse& operator=(const ModuleUse&) = delete;
};

/// The system is about to unload the library, and holds the loader lock. Waits for no thread.
void DetachLibrary();

}  // namespace ondrima

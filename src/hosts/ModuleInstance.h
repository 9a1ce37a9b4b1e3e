#pragma once

// Creates and deletes the library's one Module. Any thread.

#include <memory>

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

/// A menu or a dialog of ours runs the host's messages too, so the user can remove a plug-in from under it.
bool IsCalledFromOurLoop();

/// One instance's need of the module: the first creates it, and the end of the last deletes it. If that end
/// comes from inside one of our message loops, the module is left to the next instance, or to the end of the process.
class ModuleUse {
public:
    ModuleUse();
    ~ModuleUse();
    ModuleUse(const ModuleUse&) = delete;
    ModuleUse& operator=(const ModuleUse&) = delete;

    /// Keeps the object until an instance ends outside our loops.
    void LeaveBehind(std::shared_ptr<const void> object);
};

/// The system is about to unload the library, and holds the loader lock. Waits for no thread.
void DetachLibrary();

}  // namespace ondrima

#include "hosts/ModuleInstance.h"

#include <memory>
#include <vector>

#include "base/core/GlobalLock.h"
#include "base/core/Guarded.h"
#include "base/core/YLock.h"
#include "base/core/YThread.h"
#include "base/platform/PinLibrary.h"
#include "gui/controls/YWindows.h"
#include "hosts/Module.h"

namespace ondrima {
namespace {

platform::LibraryHandle libraryHandle = nullptr;

YLock instanceLock;
std::unique_ptr<Module> instance;
int useCount = 0;
/// Never destroyed: when the process ends, these must not run their destructors after the module's.
auto& leftBehind = *new std::vector<std::shared_ptr<const void>>;

YModule& ObtainInstance(const YString& parentsNameForUs) {
    const YLocker locker(instanceLock);
    if (!instance) {
        auto created = std::make_unique<Module>(libraryHandle);
        created->SetFilePath(parentsNameForUs);  // Initialize replaces it with the path of our own file.
        created->Initialize();
        instance = std::move(created);
    }
    return *instance;
}

}  // namespace

void AttachLibrary(platform::LibraryHandle library) {
    libraryHandle = library;
}

void EnsureModuleInstance() {
    ObtainInstance({});
}

YModule& EnsureModuleInstance(const ParentRecord& parent) {
    if (parent.memory) MemoryFunctions() = *parent.memory;
    SetGlobalLock(parent.globalLock);
    return ObtainInstance(parent.GetName());
}

void YDestroyModuleInstance() {
    Guarded("YDestroyModuleInstance", [] {
        // When the process ends, the system has killed the other threads, perhaps one that held the lock.
        const YLocker locker(IsLibraryUnloading() ? nullptr : &instanceLock);
        instance.reset();
    });
}

ModuleUse::ModuleUse() {
    const YLocker locker(instanceLock);
    EnsureModuleInstance();
    ++useCount;
}

ModuleUse::~ModuleUse() {
    const YLocker locker(instanceLock);
    --useCount;
    if (IsCalledFromOurLoop()) {
        // The host's next step is to unload the library, into which that loop has yet to return.
        if (useCount == 0) platform::PinThisLibrary();
        return;
    }
    leftBehind.clear();
    if (useCount == 0) YDestroyModuleInstance();
}

void ModuleUse::LeaveBehind(std::shared_ptr<const void> object) {
    const YLocker locker(instanceLock);
    leftBehind.push_back(std::move(object));
}

bool IsCalledFromOurLoop() {
    YWindows* const registry = YWindows::Find();
    return registry && registry->GetWindowSystem().IsDispatching();
}

void DetachLibrary() {
    SetLibraryUnloading(true);
    YDestroyModuleInstance();
    SetGlobalLock(nullptr);  // Our static objects must not depend on a parent's that may go first.
}

}  // namespace ondrima

#include "hosts/ModuleInstance.h"

#include <memory>

#include "base/core/GlobalLock.h"
#include "base/core/Guarded.h"
#include "base/core/YLock.h"
#include "base/core/YThread.h"
#include "hosts/Module.h"

namespace ondrima {
namespace {

platform::LibraryHandle libraryHandle = nullptr;

YLock instanceLock;
std::unique_ptr<Module> instance;
int useCount = 0;

YModule& ObtainInstance(const YString& parentsNameForUs) {
    const YLocker locker(instanceLock);
    if (!instance) {
        auto created = std::make_unique<Module>(libraryHandle);
        created->SetFilePath(parentsNameForUs);  // It stands only if the system cannot name our file.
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
    if (--useCount == 0) YDestroyModuleInstance();
}

void DetachLibrary() {
    SetLibraryUnloading(true);
    YDestroyModuleInstance();
    SetGlobalLock(nullptr);  // Our static objects must not depend on a parent's that may go first.
}

}  // namespace ondrima

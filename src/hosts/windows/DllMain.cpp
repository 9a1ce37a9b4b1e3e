// The entry points that the system and a parent module of the framework call.

#include <windows.h>

#include "base/core/Guarded.h"
#include "base/core/SystemMessages.h"
#include "hosts/ModuleInstance.h"

using namespace ondrima;

extern "C" BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, void*) {
    try {
        if (reason == DLL_PROCESS_ATTACH) AttachLibrary(library);
        if (reason == DLL_PROCESS_DETACH) DetachLibrary();
        return TRUE;
    } catch (...) {
        Guarded("DllMain", [] { ShowWarningBox(u"A fatal exception occurred. Please contact the developer."); });
        return FALSE;
    }
}

extern "C" YModule* YLibraryDLLInitialize(const ParentRecord* parent) {
    if (!parent) return nullptr;
    return Guarded(kLibraryInitializeName, nullptr, [&] { return &EnsureModuleInstance(*parent); });
}

// The entry points that the system and a parent module of the framework call.

#include <windows.h>

#include "base/core/Guarded.h"
#include "base/core/SystemMessages.h"
#include "hosts/ModuleInstance.h"
#include "hosts/windows/ThreadExceptions.h"

namespace __gnu_cxx {
/// Frees the C++ runtime's reserve for exceptions thrown while memory runs out, which it would keep until the process
/// ends.
void __freeres();
}  // namespace __gnu_cxx

using namespace ondrima;

extern "C" BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, void* reserved) {
    BOOL done = TRUE;
    try {
        if (reason == DLL_PROCESS_ATTACH) AttachLibrary(library);
        if (reason == DLL_PROCESS_DETACH) DetachLibrary();
    } catch (...) {
        Guarded("DllMain", [] { ShowWarningBox(u"A fatal exception occurred. Please contact the developer."); });
        done = FALSE;
    }
    // Once every exception of the detaching itself has been handled.
    if (reason == DLL_THREAD_DETACH) ForgetThreadExceptions();
    if (reason == DLL_PROCESS_DETACH) ForgetAllThreadExceptions();
    // Unloaded while the process goes on, as a host does after a scan or with a project closed.
    if (reason == DLL_PROCESS_DETACH && !reserved) __gnu_cxx::__freeres();
    return done;
}

extern "C" YModule* YLibraryDLLInitialize(const ParentRecord* parent) {
    if (!parent) return nullptr;
    return Guarded(kLibraryInitializeName, nullptr, [&] { return &EnsureModuleInstance(*parent); });
}

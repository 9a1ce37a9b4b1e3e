#include "base/platform/Library.h"

#include <windows.h>

#include "base/platform/windows/WideText.h"

namespace ondrima::platform {

LibraryHandle GetProgramHandle() {
    return GetModuleHandleW(nullptr);
}

std::u16string GetLibraryPath(LibraryHandle library) {
    // The system does not tell the size that it needs; a full buffer means that the name was cut.
    for (DWORD size = MAX_PATH;; size *= 2) {
        std::u16string path(size, u'\0');
        const DWORD length = GetModuleFileNameW(static_cast<HMODULE>(library), AsWideBuffer(path), size);
        if (length < size) return path.substr(0, length);
    }
}

void* FindExport(LibraryHandle library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseLibrary(LibraryHandle library) {
    FreeLibrary(static_cast<HMODULE>(library));
}

}  // namespace ondrima::platform

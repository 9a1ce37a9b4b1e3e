/*
 * Answers questions about loaded libraries through the dynamic loader, whose dlopen handles serve
 * as LibraryHandle.
 */
#include "base/platform/Library.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>

#include "base/platform/posix/NativePath.h"

namespace ondrima::platform {

LibraryHandle GetProgramHandle() {
    // A null name stands for the main program.
    return dlopen(nullptr, RTLD_LAZY);
}

std::u16string GetLibraryPath(LibraryHandle library) {
    const link_map* map = nullptr;
    // The loader's own record holds the path as a string of any length, so no buffer has to be
    // sized.
    if (dlinfo(library, RTLD_DI_LINKMAP, &map) != 0) return {};
    if (*map->l_name) return FromNativeText(map->l_name);
    std::error_code error;  // The program itself has no name in the loader's list.
    return FromNativeText(std::filesystem::read_symlink("/proc/self/exe", error).native());
}

void* FindExport(LibraryHandle library, const char* name) {
    return dlsym(library, name);
}

void CloseLibrary(LibraryHandle library) {
    dlclose(library);
}

}  // namespace ondrima::platform

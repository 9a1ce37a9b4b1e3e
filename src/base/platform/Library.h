#pragma once

#include <string>

namespace ondrima::platform {

/// The system's handle of a loaded library or of the program.
using LibraryHandle = void*;

LibraryHandle GetProgramHandle();

/// The whole file name, however long; empty on failure.
std::u16string GetLibraryPath(LibraryHandle library);

/// Null if the library exports nothing of that name.
void* FindExport(LibraryHandle library, const char* name);

void CloseLibrary(LibraryHandle library);

}  // namespace ondrima::platform

#pragma once

#include <cstddef>

namespace ondrima {

/// Throws "Out of memory.".
void* AllocateMemory(std::size_t bytes);
/// Throws "NULL cannot be released." for null.
void FreeMemory(void* block);
/// A null block is allocated, and a size of 0 frees, through the table in use. Throws "Out of memory.".
void* ReallocateMemory(void* block, std::size_t bytes);

/// The heap as the modules of the framework hand it to each other; they all share this layout. The library's own
/// objects do not go through it.
struct YMemoryFunctions {
    void* (*allocate)(std::size_t bytes) = AllocateMemory;
    void (*free)(void* block) = FreeMemory;
    void* (*reallocate)(void* block, std::size_t bytes) = ReallocateMemory;
    void (*firstHook)() = [] {};
    void (*secondHook)() = [] {};
};

/// The process-wide table. A parent module replaces it while it initialises the library, before other threads use it.
YMemoryFunctions& MemoryFunctions();

}  // namespace ondrima

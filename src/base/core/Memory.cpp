/*
 * Supplies the default heap functions of the table that modules share, on top of malloc, realloc
 * and free, with failures turned into exceptions.
 */
#include "base/core/Memory.h"

#include <cstdlib>

#include "base/core/YException.h"

namespace ondrima {
namespace {

void* Checked(void* block) {
    if (!block) ThrowOutOfMemory();
    return block;
}

}  // namespace

void* AllocateMemory(std::size_t bytes) {
    // For 0 bytes malloc may return null, which also throws here.
    return Checked(std::malloc(bytes));
}

void FreeMemory(void* block) {
    if (!block) throw YException(u"NULL cannot be released.");
    std::free(block);
}

void* ReallocateMemory(void* block, std::size_t bytes) {
    if (bytes > 0) return block ? Checked(std::realloc(block, bytes)) : MemoryFunctions().allocate(bytes);
    if (block) MemoryFunctions().free(block);
    return nullptr;
}

YMemoryFunctions& MemoryFunctions() {
    // Built on the first call, so initialisers of other static objects can already use it.
    static YMemoryFunctions functions;
    return functions;
}

}  // namespace ondrima

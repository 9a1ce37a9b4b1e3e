#pragma once

#include <cstddef>
#include <cstdint>

#include "base/core/Memory.h"
#include "base/core/YString.h"
#include "base/core/YSynchronizer.h"

namespace ondrima {

class YModule;

/// What a module of the framework hands to a library that it has loaded. All such modules share this layout.
struct ParentRecord {
    static constexpr uint8_t kNarrowName = 1;

    const YMemoryFunctions* memory = nullptr;
    YSynchronizer* globalLock = nullptr;
    /// UTF-16 units, or bytes with kNarrowName; borrowed for the call.
    const void* name = nullptr;
    int32_t nameLength = 0;
    uint8_t nameFlags = 0;

    YString GetName() const {
        if (!name || nameLength <= 0) return {};
        const auto length = static_cast<size_t>(nameLength);
        if (nameFlags & kNarrowName) return YString::FromNarrow({static_cast<const char*>(name), length});
        return std::u16string_view(static_cast<const char16_t*>(name), length);
    }
};

static_assert(offsetof(ParentRecord, globalLock) == 8 && offsetof(ParentRecord, name) == 16 &&
              offsetof(ParentRecord, nameLength) == 24 && offsetof(ParentRecord, nameFlags) == 28 &&
              sizeof(ParentRecord) == 32);

/// The export that takes the record and gives the library's module, or null.
inline constexpr char kLibraryInitializeName[] = "YLibraryDLLInitialize";
using LibraryInitializeFunction = YModule* (*)(const ParentRecord* parent);

}  // namespace ondrima

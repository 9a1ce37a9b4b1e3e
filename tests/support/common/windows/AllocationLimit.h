#pragma once

#include <cstddef>

namespace ondrima {

/// While it lives, this thread's allocations of more than so many bytes fail. Windows only, since a sanitizer's heap
/// ends the program when it fails.
class AllocationLimit {
public:
    explicit AllocationLimit(std::size_t bytes);
    ~AllocationLimit();
};

}  // namespace ondrima

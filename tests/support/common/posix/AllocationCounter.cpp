#include "support/common/AllocationCounter.h"

#include <cstddef>

// Native tests always run under a sanitizer, whose heap must stay in place. g++ lacks the header that declares this.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));

namespace ondrima {

long long ThreadAllocationCount() {
    static thread_local long long count = 0;
    [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++count; }, [](const volatile void*) {});
    return count;
}

}  // namespace ondrima

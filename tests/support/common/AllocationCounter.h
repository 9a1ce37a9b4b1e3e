#pragma once

namespace ondrima {

/// How often the calling thread has taken memory from the heap, counted from some moment before the first call.
long long ThreadAllocationCount();

/// How often `action` does: EXPECT_EQ(CountAllocations([&] { plugin.Process(block); }), 0).
template <class Action>
long long CountAllocations(Action&& action) {
    const long long before = ThreadAllocationCount();
    action();
    return ThreadAllocationCount() - before;
}

}  // namespace ondrima

/*
 * Checks how low-level helpers come out when something fails: Guarded swaps an exception for a
 * given result, reallocation reports to the replaceable memory table, and unknown system errors
 * get a fallback text.
 */
#include <gtest/gtest.h>

#include "base/core/Guarded.h"
#include "base/core/Memory.h"
#include "base/core/SystemMessages.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

TEST(Guarded, TurnsEveryExceptionIntoTheNeutralResult) {
    EXPECT_EQ(Guarded("Test", 0, [] { return 5; }), 5);
    EXPECT_EQ(Guarded("Test", -1, []() -> int { throw YException(u"Failed."); }), -1);
    EXPECT_EQ(Guarded("Test", nullptr, []() -> void* { throw std::bad_alloc(); }), nullptr);
    EXPECT_NO_THROW(Guarded("Test", [] { throw 1; }));
}

TEST(Memory, ReallocationGoesThroughTheTableAtItsEnds) {
    // Static because the lambdas below use it without capturing it.
    static std::string calls;
    calls.clear();
    MemoryFunctions().allocate = [](std::size_t bytes) {
        calls += "allocate ";
        return AllocateMemory(bytes);
    };
    MemoryFunctions().free = [](void* block) {
        calls += "free ";
        FreeMemory(block);
    };
    EXPECT_EQ(ReallocateMemory(nullptr, 0), nullptr);
    // From null to 8 bytes allocates, 8 to 800 calls neither hook, and 0 frees.
    EXPECT_EQ(ReallocateMemory(ReallocateMemory(ReallocateMemory(nullptr, 8), 800), 0), nullptr);
    // The table outlives the test, so the hooks have to be taken out again.
    MemoryFunctions() = {};
    EXPECT_EQ(calls, "allocate free ");
    EXPECT_YEXCEPTION(FreeMemory(nullptr), u"NULL cannot be released.");
}

TEST(SystemErrorText, HasAFallback) {
    const YString fallback = u"No error description available.";
    EXPECT_EQ(GetSystemErrorText(0x2FFFFFFF), fallback);
    EXPECT_GE(GetSystemErrorText(2).FindNoCase(u"file"), 0) << "2 is a missing file on both systems";
}

}  // namespace
}  // namespace ondrima

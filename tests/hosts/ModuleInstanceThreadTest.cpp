/*
 * Checks the life of the one module instance under threads that race to make it, under uses that
 * overlap, and when a second parent asks for it. Threads are joined by clearing their vector,
 * since a jthread joins as it is destroyed. The tests share this process-wide state, so each takes
 * the instance down again by its end.
 */
#include "hosts/ModuleInstance.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "base/core/GlobalLock.h"
#include "base/core/YLock.h"
#include "base/module/YModule.h"
#include "support/common/Printers.h"

namespace ondrima {
namespace {

TEST(ModuleInstance, IsMadeOnceByRacingThreadsAndAfreshAfterItsDeletion) {
    for (int life = 0; life < 3; ++life) {
        std::array<YModule*, 4> seen{};
        std::vector<std::jthread> threads;
        // Each thread writes only its own element, and the array is read after the join, so it
        // needs no lock.
        for (YModule*& module : seen)
            threads.emplace_back([&module] {
                EnsureModuleInstance();
                module = YModule::Find();
            });
        threads.clear();
        for (YModule* module : seen) EXPECT_EQ(module, &YModule::Instance());
        EXPECT_EQ(seen[0]->GetDocumentationName(), u"DocEffects");
        EXPECT_EQ(seen[0]->ExtraDocumentationFiles().Count(), 1);
        YDestroyModuleInstance();
        EXPECT_EQ(YModule::Find(), nullptr);
    }
}

TEST(ModuleInstance, OutlivesEveryUseWhileOthersComeAndGo) {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([] {
            for (int round = 0; round < 20; ++round) {
                const ModuleUse use;
                const YModule* const module = YModule::Find();
                // Gives other threads a chance to end their uses between the two lookups, which
                // must still find the same module.
                std::this_thread::yield();
                // A failed assertion returns from the lambda only: this thread stops its rounds,
                // and its use ends with the scope.
                ASSERT_TRUE(module && module == YModule::Find());
                EXPECT_EQ(module->GetDocumentationName(), u"DocEffects");
            }
        });
    threads.clear();
    EXPECT_EQ(YModule::Find(), nullptr);
}

TEST(ModuleInstance, ASecondParentGetsTheSameModuleAndStillReplacesLockAndMemory) {
    YLock firstLock, secondLock;
    const YMemoryFunctions standard;
    const YMemoryFunctions hooked{.firstHook = [] { ADD_FAILURE() << "Nothing calls the hooks."; }};
    const YModule& first = EnsureModuleInstance({&standard, &firstLock, "Child", 5, ParentRecord::kNarrowName});
    EXPECT_EQ(&EnsureModuleInstance({&hooked, &secondLock}), &first);
    EXPECT_EQ(&GlobalLock(), &secondLock);
    EXPECT_EQ(MemoryFunctions().firstHook, hooked.firstHook);

    YDestroyModuleInstance();
    // The second lock lives on this test's stack, so the global lock must not refer to it
    // afterwards.
    SetGlobalLock(nullptr);
    MemoryFunctions() = standard;
}

}  // namespace
}  // namespace ondrima

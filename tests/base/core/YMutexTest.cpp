// Apart from the other tests of locks, because ThreadSanitizer objects to a thread that ends holding one.

#include "base/core/YMutex.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/core/YLocker.h"

namespace ondrima {
namespace {

TEST(YMutex, CanBeTakenFromAThreadThatEnded) {
    YMutex mutex;
    std::thread([&] { mutex.Lock(); }).join();
    EXPECT_TRUE(YTryLocker(mutex, 5000));
}

}  // namespace
}  // namespace ondrima

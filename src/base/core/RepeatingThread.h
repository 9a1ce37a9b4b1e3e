#pragma once

#include <functional>

#include "base/core/Guarded.h"
#include "base/core/YThread.h"

namespace ondrima {

/// Once started, runs `pass` and rests for `period` milliseconds, over and over until it is destroyed.
class RepeatingThread final : public YThread {
public:
    RepeatingThread(Priority priority, int period, std::function<void()> pass) : period(period), pass(std::move(pass)) {
        SetPriority(priority);
    }
    ~RepeatingThread() override {
        Guarded("RepeatingThread::~RepeatingThread", [this] { Stop(); });
    }

private:
    int Thread() override { return RepeatUntilStopped(period, pass); }

    const int period;
    const std::function<void()> pass;
};

}  // namespace ondrima

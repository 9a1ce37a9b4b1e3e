#pragma once

#include <cstdint>

namespace ondrima {

/// Time-outs are in milliseconds; this one waits without limit.
constexpr int kNoTimeout = -1;

enum class LockResult : int32_t { Acquired = 0, Failed = 1 };

/// Something that can be locked. A parent module hands us its lock through this interface, so the two virtual
/// functions, their order and the lack of a virtual destructor are fixed.
class YSynchronizer {
public:
    YSynchronizer(const YSynchronizer&) = delete;
    YSynchronizer& operator=(const YSynchronizer&) = delete;

    virtual LockResult Lock(int timeout = kNoTimeout) = 0;
    virtual void Unlock() = 0;

protected:
    YSynchronizer() = default;
    ~YSynchronizer() = default;

    static LockResult ResultOf(bool acquired) { return acquired ? LockResult::Acquired : LockResult::Failed; }
};

}  // namespace ondrima

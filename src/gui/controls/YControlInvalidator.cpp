#include "gui/controls/YControlInvalidator.h"

#include <utility>
#include <vector>

#include "base/core/Guarded.h"
#include "base/core/YLocker.h"
#include "gui/controls/YControl.h"

namespace ondrima {
namespace {

/// Every live invalidator. The lock is held for a whole pass, and is taken before an invalidator's own.
struct Invalidators {
    YLock lock;
    std::vector<YControlInvalidator*> list;
} invalidators;

}  // namespace

YControlInvalidator::YControlInvalidator(YControl* control) : control(control) {
    notify.Connect(this, &YControlInvalidator::OnInvalidateHandler);
    const YLocker locker(invalidators.lock);
    invalidators.list.push_back(this);
}

YControlInvalidator::~YControlInvalidator() {
    const YLocker locker(invalidators.lock);
    std::erase(invalidators.list, this);
}

void YControlInvalidator::Invalidate(const YRect& rect) {
    const YLocker locker(lock);
    dirty = dirty.Union(rect);
}

void YControlInvalidator::ProcessAll() {
    const YLocker locker(invalidators.lock);
    for (YControlInvalidator* invalidator : invalidators.list)
        Guarded("YControlInvalidator::Process", [&] { invalidator->Process(); });
}

void YControlInvalidator::Process() {
    if (const YLocker locker(lock); dirty.IsEmpty()) return;
    notify.PostAndWake();
}

void YControlInvalidator::OnInvalidateHandler() {
    if (!control) return;
    Guarded("YControlInvalidator::OnInvalidateHandler", [&] {
        YLocker locker(lock);
        const YRect taken = std::exchange(dirty, {});
        locker.Release();
        if (!taken.IsEmpty()) control->InvalidateRect(taken);
    });
}

}  // namespace ondrima

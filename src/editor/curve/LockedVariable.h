#pragma once

#include "base/core/YLocker.h"
#include "base/values/YVariable.h"

namespace ondrima {

/// A link to a variable that `lock` guards, if there is one. Both must outlive it.
template <class T>
YVariable<T> LockedVariable(T& variable, YSynchronizer* lock) {
    return {[&variable, lock] {
                const YLocker locker(lock);
                return variable;
            },
            [&variable, lock](T value) {
                const YLocker locker(lock);
                variable = value;
            }};
}

}  // namespace ondrima

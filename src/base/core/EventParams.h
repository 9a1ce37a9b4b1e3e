#pragma once

// The parameter records that events of many kinds share. Any copyable type will do as a record.

#include "base/core/YObject.h"
#include "base/core/YString.h"

namespace ondrima {

struct YOnNotifyParams {
    YObject* sender = nullptr;
};

/// The position is in window coordinates.
struct YOnClickParams {
    YObject* sender = nullptr;
    int x = 0;
    int y = 0;
};

template <class Item>
struct YOnItemParams {
    YObject* sender = nullptr;
    Item item{};
};

struct YOnStringParams {
    YObject* sender = nullptr;
    YString text;
};

}  // namespace ondrima

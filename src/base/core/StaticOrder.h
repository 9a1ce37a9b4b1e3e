#pragma once

namespace ondrima {

/// For [[gnu::init_priority]]: the objects that any static object may use. They are built in this order before all
/// others and destroyed after them, whatever the order of linking.
constexpr int kGlobalLockOrder = 101;
constexpr int kGlobalEventProcessorOrder = 102;

}  // namespace ondrima

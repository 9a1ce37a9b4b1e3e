#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <memory>

#include "base/core/YLock.h"

namespace ondrima {

/// The process's one `Table(size)` for a power-of-two size. The first call for a size locks and allocates, so it
/// belongs outside the audio thread; every later call is one atomic load.
template <class Table>
const Table& SharedBySize(int size) {
    struct Slot {
        std::atomic<const Table*> ready;
        std::unique_ptr<const Table> table;
    };
    static std::array<Slot, 32> slots;
    static YLock making;  // The standard mutex would keep what it takes of the system until the process ends.

    Slot& slot = slots[std::countr_zero(static_cast<unsigned>(size))];
    if (const Table* table = slot.ready.load(std::memory_order_acquire)) return *table;

    const YLocker locker(making);
    if (!slot.table) slot.table = std::make_unique<const Table>(size);
    slot.ready.store(slot.table.get(), std::memory_order_release);
    return *slot.table;
}

}  // namespace ondrima

#include "audio/plugin/HeldChanges.h"

#include <algorithm>

namespace ondrima {

HeldChanges::HeldChanges() {
    MakeRoom(0);
}

HeldChanges::~HeldChanges() = default;

void HeldChanges::MakeRoom(int count) {
    count = std::max(count, 0);
    Room* const current = room.load(std::memory_order_relaxed);
    if (current && current->size >= count) return Drop();
    rooms.push_back(std::make_unique<Room>(count));
    taking.reserve(count);
    room.store(rooms.back().get(), std::memory_order_release);
}

HeldChanges::Entry* HeldChanges::EntryOf(int index) const {
    Room& current = *room.load(std::memory_order_acquire);
    return index >= 0 && index < current.size ? &current.entries[index] : nullptr;
}

bool HeldChanges::Note(int index, double value, bool byTaker) {
    Room& current = *room.load(std::memory_order_acquire);
    if (index < 0 || index >= current.size) return false;
    Entry& entry = current.entries[index];
    entry.value.store(value, std::memory_order_release);
    entry.byTaker.store(byTaker, std::memory_order_release);
    // The value first, so that whoever sees the arrival sees the value too.
    const std::uint64_t arrival = arrivals.fetch_add(1, std::memory_order_relaxed) + 1;
    if (entry.arrival.exchange(arrival, std::memory_order_acq_rel) == 0)
        current.held.fetch_add(1, std::memory_order_acq_rel);
    return true;
}

std::optional<double> HeldChanges::Find(int index) const {
    const Entry* const entry = EntryOf(index);
    if (!entry || entry->arrival.load(std::memory_order_acquire) == 0) return std::nullopt;
    return entry->value.load(std::memory_order_acquire);
}

void HeldChanges::Drop(Mark upTo) {
    Room& current = *room.load(std::memory_order_relaxed);
    for (int index = 0; index < current.size; ++index) {
        Entry& entry = current.entries[index];
        const std::uint64_t arrival = entry.arrival.load(std::memory_order_acquire);
        // A change that another thread notes again meanwhile came after the mark, and stays.
        if (arrival != 0 && IsUpTo(entry, arrival, upTo) && Claim(entry, arrival))
            current.held.fetch_sub(1, std::memory_order_acq_rel);
    }
}

bool HeldChanges::ListHeld(Mark upTo) {
    const Room& current = *room.load(std::memory_order_relaxed);
    taking.clear();
    for (int index = 0; index < current.size; ++index) {
        const Entry& entry = current.entries[index];
        const std::uint64_t arrival = entry.arrival.load(std::memory_order_acquire);
        if (arrival != 0 && IsUpTo(entry, arrival, upTo)) taking.emplace_back(arrival, index);
    }
    std::ranges::sort(taking);
    return !taking.empty();
}

void HeldChanges::Know(int index, double value) {
    if (Entry* const entry = EntryOf(index)) entry->known.store(value, std::memory_order_release);
}

double HeldChanges::Known(int index) const {
    const Entry* const entry = EntryOf(index);
    return entry ? entry->known.load(std::memory_order_acquire) : 0;
}

}  // namespace ondrima

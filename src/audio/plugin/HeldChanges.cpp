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
    taking.reserve(2 * static_cast<std::size_t>(count));
    room.store(rooms.back().get(), std::memory_order_release);
}

HeldChanges::Entry* HeldChanges::EntryOf(int index) const {
    Room& current = *room.load(std::memory_order_acquire);
    return index >= 0 && index < current.size ? &current.entries[index] : nullptr;
}

bool HeldChanges::Note(int index, double value, bool byTaker) {
    Room& current = *room.load(std::memory_order_acquire);
    if (index < 0 || index >= current.size) return false;
    Held& held = byTaker ? current.entries[index].own : current.entries[index].foreign;
    if (held.Hold(value, [&] { return Arrive(); })) current.held.fetch_add(1, std::memory_order_acq_rel);
    return true;
}

std::optional<double> HeldChanges::Find(int index) const {
    const Entry* const entry = EntryOf(index);
    if (!entry) return std::nullopt;
    const std::uint64_t foreign = entry->foreign.word.load(std::memory_order_acquire);
    const std::uint64_t own = entry->own.word.load(std::memory_order_acquire);
    if (foreign == 0 && own == 0) return std::nullopt;
    return (foreign > own ? entry->foreign : entry->own).value.load(std::memory_order_acquire);
}

void HeldChanges::Drop(Mark upTo) {
    Room& current = *room.load(std::memory_order_relaxed);
    for (int index = 0; index < current.size; ++index) {
        Entry& entry = current.entries[index];
        const std::uint64_t foreign = entry.foreign.word.load(std::memory_order_acquire);
        const std::uint64_t own = entry.own.word.load(std::memory_order_acquire);
        // The later one last, so that its value stays known. A change that another thread notes again meanwhile came
        // after the mark, and stays.
        for (const bool ofTaker : {foreign > own, foreign <= own}) {
            Held& held = ofTaker ? entry.own : entry.foreign;
            const std::uint64_t arrival = ofTaker ? own : foreign;
            if (arrival == 0 || (!ofTaker && arrival > upTo)) continue;
            entry.known.store(held.value.load(std::memory_order_acquire), std::memory_order_release);
            if (held.Claim(arrival)) current.held.fetch_sub(1, std::memory_order_acq_rel);
        }
    }
}

bool HeldChanges::ListHeld(Mark upTo) {
    const Room& current = *room.load(std::memory_order_relaxed);
    taking.clear();
    for (int index = 0; index < current.size; ++index) {
        const Entry& entry = current.entries[index];
        const std::uint64_t foreign = entry.foreign.word.load(std::memory_order_acquire);
        if (foreign != 0 && foreign <= upTo) taking.emplace_back(foreign, 2 * index);
        const std::uint64_t own = entry.own.word.load(std::memory_order_acquire);
        if (own != 0) taking.emplace_back(own, 2 * index + 1);
    }
    std::ranges::sort(taking);
    return !taking.empty();
}

HeldChanges::Mark HeldChanges::MakeMark() {
    constexpr std::uint64_t kMaking = (std::uint64_t{1} << kMarkingBits) - 1;
    // In the making before the arrivals are read; every change of theirs is an exchange, so one who arrives after the
    // read also sees that a mark is in the making, or the mark itself.
    marks.fetch_add(1, std::memory_order_acq_rel);
    const Mark mark = arrivals.fetch_add(0, std::memory_order_acq_rel);
    std::uint64_t seen = marks.load(std::memory_order_acquire);
    std::uint64_t next = 0;
    do {
        // Two made side by side leave the later of the two, whichever ends first.
        const Mark latest = std::max(seen >> kMarkingBits, mark);
        next = (latest << kMarkingBits) | ((seen & kMaking) - 1);
    } while (!marks.compare_exchange_weak(seen, next, std::memory_order_acq_rel, std::memory_order_acquire));
    return mark;
}

HeldChanges::Mark HeldChanges::LastMark() const {
    constexpr std::uint64_t kMaking = (std::uint64_t{1} << kMarkingBits) - 1;
    const std::uint64_t word = marks.load(std::memory_order_acquire);
    return (word & kMaking) != 0 ? kEveryChange : word >> kMarkingBits;
}

void HeldChanges::Know(int index, double value) {
    if (Entry* const entry = EntryOf(index)) entry->known.store(value, std::memory_order_release);
}

double HeldChanges::Known(int index) const {
    const Entry* const entry = EntryOf(index);
    return entry ? entry->known.load(std::memory_order_acquire) : 0;
}

}  // namespace ondrima

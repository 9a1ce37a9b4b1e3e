#include "audio/plugin/HeldChanges.h"

#include <algorithm>

#include "base/core/Checked.h"

namespace ondrima {

HeldChanges::HeldChanges() {
    taking.reserve(HeldMessages::kRoom);
    MakeRoom(0);
}

HeldChanges::~HeldChanges() = default;

void HeldChanges::MakeRoom(int count) {
    count = std::max(count, 0);
    Room* const current = room.load(std::memory_order_relaxed);
    if (current && current->size >= count) return DropAll(*current);
    rooms.push_back(std::make_unique<Room>(count));
    taking.reserve(2 * static_cast<std::size_t>(count) + HeldMessages::kRoom);
    room.store(rooms.back().get(), std::memory_order_seq_cst);
    // One who notes into the old room after this sees that it is no longer in use, and takes its change back.
    if (current) DropAll(*current);
}

void HeldChanges::DropAll(Room& old) {
    for (int index = 0; index < old.size; ++index)
        for (Held* const slot : {&old.entries[index].foreign, &old.entries[index].own})
            if (const std::uint64_t word = slot->word.load(std::memory_order_acquire); word != 0 && slot->Claim(word))
                Uncount();
}

HeldChanges::Entry* HeldChanges::EntryOf(int index) const {
    Room& current = *room.load(std::memory_order_acquire);
    return index >= 0 && index < current.size ? &current.entries[index] : nullptr;
}

bool HeldChanges::Note(int index, double value, bool byTaker) {
    Room& current = *room.load(std::memory_order_seq_cst);
    if (index < 0 || index >= current.size) return false;
    Held& slot = byTaker ? current.entries[index].own : current.entries[index].foreign;
    Count();
    std::uint64_t arrival = 0;
    if (!slot.Hold(value, [&] { return arrival = Arrive(); })) Uncount();
    // The parameters were renumbered meanwhile, and what is left in the old room is for no one.
    if (room.load(std::memory_order_seq_cst) != &current && slot.Claim(arrival)) Uncount();
    return true;
}

void HeldChanges::Note(ControllerDecoder& decoder, const ControllerMessage& message) {
    messages.Note(decoder, message, *this);
}

void HeldChanges::Note(ControllerDecoder& decoder, const NoteMessage& message) {
    messages.Note(decoder, message, *this);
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
            Held& slot = ofTaker ? entry.own : entry.foreign;
            const std::uint64_t arrival = ofTaker ? own : foreign;
            if (arrival == 0 || (!ofTaker && arrival > upTo)) continue;
            entry.known.store(slot.value.load(std::memory_order_acquire), std::memory_order_release);
            if (slot.Claim(arrival)) Uncount();
        }
    }
    messages.ForEachHeld([&](int place, std::uint64_t arrival) {
        if (arrival <= upTo) messages.Claim(place, arrival, *this);
    });
}

bool HeldChanges::ListHeld(const Room& current, Mark bound) {
    taking.clear();
    for (int index = 0; index < current.size; ++index) {
        const Entry& entry = current.entries[index];
        const std::uint64_t foreign = entry.foreign.word.load(std::memory_order_acquire);
        if (foreign != 0 && foreign <= bound) taking.emplace_back(foreign, 2 * index);
        const std::uint64_t own = entry.own.word.load(std::memory_order_acquire);
        if (own != 0) taking.emplace_back(own, 2 * index + 1);
    }
    messages.ForEachHeld([&](int place, std::uint64_t arrival) {
        if (arrival <= bound) taking.emplace_back(arrival, -1 - place);
    });
    std::ranges::sort(taking);
    return !taking.empty();
}

// Every step here and in BeginMark is sequentially consistent: a taker that has listed an arrival before it reads the
// marks, and finds a place free, reads it before that place is taken, and so before the mark is made of the arrivals,
// which then include the one listed.
std::optional<HeldChanges::Mark> HeldChanges::Bound() const {
    if (!AnyMarkUnderWay()) return kEveryChange;
    Mark bound = kEveryChange;
    for (const std::atomic<std::uint64_t>& place : marks) {
        const std::uint64_t word = place.load(std::memory_order_seq_cst);
        if (word == kBeingMade) return std::nullopt;
        if (word != 0) bound = std::min(bound, word - 1);
    }
    return bound;
}

bool HeldChanges::MarkBetween(std::uint64_t earlier, std::uint64_t later) const {
    if (!AnyMarkUnderWay()) return false;
    return std::ranges::any_of(marks, [&](const std::atomic<std::uint64_t>& place) {
        const std::uint64_t word = place.load(std::memory_order_seq_cst);
        return word == kBeingMade || (word != 0 && earlier <= word - 1 && word - 1 < later);
    });
}

int HeldChanges::BeginMark(Marker marker) {
    const bool lockHolder = marker == Marker::LockHolder;
    underWay.fetch_add(1, std::memory_order_seq_cst);
    for (;;) {
        for (int place = lockHolder ? 0 : 1; place < (lockHolder ? 1 : kMarkPlaces); ++place) {
            std::uint64_t free = 0;
            if (!marks[place].compare_exchange_strong(free, kBeingMade, std::memory_order_seq_cst)) continue;
            markThreads[place].store(platform::CurrentThreadId(), std::memory_order_relaxed);
            marks[place].store(arrivals.load(std::memory_order_seq_cst) + 1, std::memory_order_seq_cst);
            return place;
        }
        // The lock holder's place is free whenever it asks, since it ends its mark before it lets go of the lock.
        ONDRIMA_EXPECT(!lockHolder);
        platform::YieldThread();
    }
}

void HeldChanges::EndMark(int place) {
    markThreads[place].store(0, std::memory_order_relaxed);
    marks[place].store(0, std::memory_order_seq_cst);
    underWay.fetch_sub(1, std::memory_order_seq_cst);
}

HeldChanges::Mark HeldChanges::MarkAt(int place) const {
    return marks[place].load(std::memory_order_seq_cst) - 1;
}

std::optional<int> HeldChanges::LatestMarkOfThisThread() const {
    std::optional<int> latest;
    for (int place = 0; place < kMarkPlaces; ++place)
        if (markThreads[place].load(std::memory_order_relaxed) == platform::CurrentThreadId() &&
            (!latest || MarkAt(place) > MarkAt(*latest)))
            latest = place;
    return latest;
}

void HeldChanges::Know(int index, double value) {
    if (Entry* const entry = EntryOf(index)) entry->known.store(value, std::memory_order_release);
}

double HeldChanges::Known(int index) const {
    const Entry* const entry = EntryOf(index);
    return entry ? entry->known.load(std::memory_order_acquire) : 0;
}

}  // namespace ondrima

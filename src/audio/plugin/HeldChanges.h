#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "audio/plugin/HeldSlot.h"

namespace ondrima {

/// Parameter changes that could not reach the plug-in at once, by parameter index: of each the last value, in the
/// order of its last arrival. Beside them it keeps the last value known of every parameter, for a read that cannot
/// wait for the adapter.
///
/// Noting, finding and the values known take no lock and no memory, on any thread. Taking and dropping are for one
/// thread at a time, the one that holds the plug-in's processing lock.
class HeldChanges {
public:
    HeldChanges();
    ~HeldChanges();
    HeldChanges(const HeldChanges&) = delete;
    HeldChanges& operator=(const HeldChanges&) = delete;

    /// Room for the indexes from 0 to `count` - 1, with nothing held. Under the processing lock; a thread that is
    /// noting meanwhile notes into room that is kept until the end, where nothing takes it.
    void MakeRoom(int count);

    /// False, with nothing noted, for an index beyond the room. The taker marks what it notes itself while it takes
    /// (`byTaker`), as a handler of a change that it applies does: a take up to a mark takes and drops that too. Each
    /// index holds one change of the taker's beside one from another thread, so that neither overwrites the other.
    bool Note(int index, double value, bool byTaker = false);
    /// May say so a moment before a change that another thread is noting shows.
    bool IsEmpty() const { return room.load(std::memory_order_acquire)->held.load(std::memory_order_acquire) <= 0; }
    /// The later of the changes held for the index.
    std::optional<double> Find(int index) const;

    /// The arrivals so far, which part what came before from what comes after. Held changes and whatever else is held
    /// beside them count their arrivals in one order, so that the mark parts them all.
    using Mark = std::uint64_t;
    static constexpr Mark kEveryChange = std::numeric_limits<Mark>::max();
    /// A mark that those who note see: whoever arrives after it and then asks for the last mark is given this one or a
    /// later one, or kEveryChange while one is being made, so that what it notes never joins what came before it.
    Mark MakeMark();
    /// The latest mark made so far, 0 before the first, or kEveryChange while one is being made. Ask after arriving.
    Mark LastMark() const;
    /// The number of a new arrival, after the mark that was made before.
    Mark Arrive() { return arrivals.fetch_add(1, std::memory_order_acq_rel) + 1; }

    /// Calls `apply(index, value)` for each held change up to the mark, and each of the taker's own, oldest first.
    /// What `apply` or another thread notes meanwhile is taken after them in the same way, for a few rounds; a change
    /// noted again before its turn comes in its new place. A value is known before its change is no longer held, so
    /// that a read never goes back to the one before. Takes no memory.
    template <class Apply>
    void Take(Apply apply, Mark upTo = kEveryChange);
    /// Forgets every held change up to the mark, and the taker's own; their values stay known until another is.
    void Drop(Mark upTo = kEveryChange);

    void Know(int index, double value);
    /// 0 for an index beyond the room.
    double Known(int index) const;

private:
    /// One held change: its value, and as its word its arrival.
    using Held = HeldSlot;
    struct Entry {
        Held foreign;  ///< From any thread but the taker's while it takes
        Held own;      ///< The taker's own, which only it notes
        std::atomic<double> known = 0;
    };
    struct Room {
        explicit Room(int count) : size(count), entries(std::make_unique<Entry[]>(count)) {}
        const int size;
        const std::unique_ptr<Entry[]> entries;
        std::atomic<int> held = 0;  ///< Counted by whoever starts or ends a hold
    };
    /// A listed change: its arrival, and its index twice over, plus 1 for the taker's own.
    using Listed = std::pair<std::uint64_t, int>;

    Entry* EntryOf(int index) const;
    static Held& HeldOf(Entry& entry, int listed) { return listed % 2 ? entry.own : entry.foreign; }
    /// Lists what is held up to the mark, and the taker's own, by arrival, oldest first. False if nothing is.
    bool ListHeld(Mark upTo);

    std::atomic<Room*> room;
    std::vector<std::unique_ptr<Room>> rooms;  ///< The current one last.
    std::atomic<std::uint64_t> arrivals = 0;
    /// The latest mark made, in the high bits, and the marks being made, in the low ones: in one word, so that whoever
    /// sees none being made sees the last one.
    std::atomic<std::uint64_t> marks = 0;
    static constexpr int kMarkingBits = 8;
    std::vector<Listed> taking;  ///< With room for two of every index
};

template <class Apply>
void HeldChanges::Take(Apply apply, Mark upTo) {
    // Changes that apply one another could otherwise keep the taker for ever.
    constexpr int kMostRounds = 4;
    for (int round = 0; round < kMostRounds && !IsEmpty() && ListHeld(upTo); ++round) {
        Room* const current = room.load(std::memory_order_relaxed);
        for (std::size_t place = 0; place < taking.size(); ++place) {
            // A change may renumber the parameters, and the rest would then mean others.
            if (room.load(std::memory_order_relaxed) != current) return;
            const auto [arrival, listed] = taking[place];
            Entry& entry = current->entries[listed / 2];
            Held& held = HeldOf(entry, listed);
            const double value = held.value.load(std::memory_order_acquire);
            // A change noted again meanwhile keeps its entry held, and a read answers that.
            entry.known.store(value, std::memory_order_release);
            if (!held.Claim(arrival)) continue;
            current->held.fetch_sub(1, std::memory_order_acq_rel);
            apply(listed / 2, value);
        }
    }
}

}  // namespace ondrima

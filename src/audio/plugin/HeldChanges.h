#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "audio/plugin/HeldMessages.h"
#include "audio/plugin/HeldSlot.h"
#include "base/platform/SystemThread.h"

namespace ondrima {

/// What could not reach the plug-in at once: parameter changes, by index, of each the last value, and MIDI messages
/// for the controllers (HeldMessages). Beside them it keeps the last value known of every parameter, for a read that
/// cannot wait for the adapter.
///
/// The rule, which lives here alone: every change and every held message takes an arrival number as it is noted. A
/// replacement of the whole state takes its own mark (the arrivals so far) as it begins: its first take applies what
/// arrived up to its mark, its drop forgets what is left up to it and what that take set off. Any other take claims an
/// arrival only if no replacement still under way has an older mark, read at each claim; it never claims an arrival
/// younger than one that it has passed over, but for what its own handlers note, which comes of what it applies. Each
/// change and message counts as held before anyone can see it. One that is being noted as a mark is made may take a
/// number within the mark and yet show only after that replacement's first take and drop: it then applies after the
/// replacement, as one noted just after the mark would, since the two calls overlap and neither came first. A host's
/// state load takes its mark as the host hands the state over; what such a load guarantees, `docs/architecture.md`
/// lists.
///
/// Noting, finding, the values known and the marks take no lock and no memory, on any thread; only a hand-over's
/// beginning may wait, for a place among the marks (BeginMark). Taking and dropping are for one thread at a time, the
/// one that holds the plug-in's processing lock.
class HeldChanges {
public:
    HeldChanges();
    ~HeldChanges();
    HeldChanges(const HeldChanges&) = delete;
    HeldChanges& operator=(const HeldChanges&) = delete;

    /// Room for the indexes from 0 to `count` - 1, with no change held: the room in use if it is large enough, else new
    /// room, the old kept until the end for a thread that still notes into it. Under the processing lock. A change that
    /// another thread notes meanwhile is forgotten, or held under the new numbering as one noted just after.
    void MakeRoom(int count);

    /// False, with nothing noted, for an index beyond the room. The taker marks what it notes itself while it takes
    /// (`byTaker`), as a handler of a change that it applies does: its take takes that too, and a drop drops it. Each
    /// index holds one change of the taker's beside one from another thread, so that neither overwrites the other.
    bool Note(int index, double value, bool byTaker = false);
    /// A message beyond the channels, keys or sources of MIDI is ignored. The decoder is the same for every message.
    void Note(ControllerDecoder& decoder, const ControllerMessage& message);
    void Note(ControllerDecoder& decoder, const NoteMessage& message);
    /// False from the moment that a change or a message is being noted.
    bool IsEmpty() const { return held.load(std::memory_order_seq_cst) <= 0; }
    /// The later of the changes held for the index.
    std::optional<double> Find(int index) const;

    void Know(int index, double value);
    /// 0 for an index beyond the room.
    double Known(int index) const;

    /// The arrivals so far: whatever arrived up to it came before.
    using Mark = std::uint64_t;
    static constexpr Mark kEveryChange = std::numeric_limits<Mark>::max();

    /// Who begins a mark.
    enum class Marker {
        LockHolder,  ///< A replacement that holds the processing lock
        HandOver,    ///< The hand-over of one that is to follow (YAudioPlugin::ReplacementAhead)
    };
    /// The hand-overs that may be under way at once.
    static constexpr int kHandOvers = 15;
    /// A replacement's place among the marks under way, from its beginning to its end. The replacement that holds the
    /// processing lock, of which there is one at a time, has a place of its own and never waits. Hand-overs share the
    /// other places and wait while all are taken, so a hand-over begins without the plug-in's locks, for which the
    /// loads of those under way may wait, and never on the audio thread.
    int BeginMark(Marker marker);
    void EndMark(int place);
    Mark MarkAt(int place) const;
    /// The place of the latest mark that this thread began and has not ended.
    std::optional<int> LatestMarkOfThisThread() const;
    bool AnyMarkUnderWay() const { return underWay.load(std::memory_order_seq_cst) > 0; }

    /// Takes what is held, oldest first, in rounds of one pass each over the changes and the messages merged by
    /// arrival: up to `upTo` for a replacement's first take, else, of what arrived before the round began, as the marks
    /// under way allow at each claim and at every claim before it in the round; the taker's own changes at any arrival.
    /// `apply(index, value)` applies a change and `decode(decoder, message)` a message. What they or other threads note
    /// meanwhile is taken in the same way in the next round, for a few rounds, or by a later take; a change or a
    /// message noted again before its turn comes in its new place. While a mark is being made, the take ends. A value
    /// is known before its change is no longer held, so that a read never goes back to the one before. Takes no memory.
    /// A callback that throws ends the take: what it was given counts as taken, and the rest stays held as it was.
    template <class Apply, class Decode>
    void Take(Apply apply, Decode decode, std::optional<Mark> upTo = std::nullopt);
    /// Forgets every held change and message up to the mark, and the taker's own changes; the values of the changes
    /// stay known until others are.
    void Drop(Mark upTo = kEveryChange);

private:
    friend class HeldMessages;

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
    };
    /// A listed change or message: its arrival, and for a change its index twice over, plus 1 for the taker's own, or
    /// for a message -1 - its place.
    using Listed = std::pair<std::uint64_t, int>;

    Entry* EntryOf(int index) const;
    /// Lists what is held up to the bound, and the taker's own changes, by arrival, oldest first. False if nothing is.
    bool ListHeld(const Room& current, Mark bound);
    /// The arrivals that a take other than a replacement's first may claim now: up to the oldest mark under way; none
    /// while a mark is being made, when it also claims none of the taker's own changes.
    std::optional<Mark> Bound() const;
    /// Whether a mark under way parts an arrival from a later one, or one is being made.
    bool MarkBetween(std::uint64_t earlier, std::uint64_t later) const;
    /// For what is about to be held, before anyone can see it; Uncount when that replaced something held or nothing
    /// came of it, and when it is claimed.
    void Count() { held.fetch_add(1, std::memory_order_seq_cst); }
    void Uncount() { held.fetch_sub(1, std::memory_order_seq_cst); }
    std::uint64_t Arrive() { return arrivals.fetch_add(1, std::memory_order_seq_cst) + 1; }
    /// Forgets the changes held in room that is no longer in use.
    void DropAll(Room& old);

    std::atomic<Room*> room;
    std::vector<std::unique_ptr<Room>> rooms;  ///< The current one last.
    HeldMessages messages;
    std::atomic<std::uint64_t> arrivals = 0;
    std::atomic<int> held = 0;   ///< Changes and messages
    std::vector<Listed> taking;  ///< With room for two of every index and every message

    /// The marks under way, each as the mark plus 1 in a place of its own; 0 for a free place. The lock holder's first.
    static constexpr int kMarkPlaces = 1 + kHandOvers;
    static constexpr std::uint64_t kBeingMade = std::numeric_limits<std::uint64_t>::max();
    std::array<std::atomic<std::uint64_t>, kMarkPlaces> marks{};
    std::array<std::atomic<platform::ThreadId>, kMarkPlaces> markThreads{};
    std::atomic<int> underWay = 0;  ///< Raised before a place is taken, lowered after it is free
};

template <class Apply, class Decode>
void HeldChanges::Take(Apply apply, Decode decode, std::optional<Mark> upTo) {
    // Changes that apply one another could otherwise keep the taker for ever.
    constexpr int kMostRounds = 4;
    for (int round = 0; round < kMostRounds && !IsEmpty(); ++round) {
        Room* const current = room.load(std::memory_order_acquire);
        std::optional<Mark> bound = upTo ? upTo : Bound();
        if (!bound) return;
        // The listing reads the places one after another: a change noted after it has passed its place, and then a
        // younger one at a place still to come, would be missed while the younger is listed. So a round claims only
        // what arrived before it began; whatever was noted before any of that was noted before the listing began, and
        // so is listed too. No test reaches that moment either, inside the listing.
        bound = std::min(*bound, Mark{arrivals.load(std::memory_order_seq_cst)});
        if (!ListHeld(*current, *bound)) return;
        for (const auto& [arrival, listed] : taking) {
            // A change may renumber the parameters, and the rest would then mean others.
            if (room.load(std::memory_order_relaxed) != current) return;
            // The bound never rises within a round, so that once an arrival is passed over, nothing younger is claimed
            // before it: a mark that ends meanwhile would let a younger arrival go first. While another thread makes a
            // mark, its value is unknown and may lie below arrivals already listed, so that neither claiming nor
            // passing over them is safe: the take ends there, with the taker's own changes too, and what is left comes
            // in its order in the next take. No test reaches that moment: it lies between two steps of another thread's
            // BeginMark, and a mark that a callback below begins is whole before the callback returns.
            if (!upTo) {
                const std::optional<Mark> now = Bound();
                if (!now) return;
                bound = std::min(*bound, *now);
            }
            const bool own = listed >= 0 && listed % 2 != 0;
            if (!own && arrival > *bound) continue;
            if (listed < 0) {
                // One noted again since comes in its new place.
                if (const std::optional<HeldMessages::Message> message = messages.Claim(-1 - listed, arrival, *this))
                    decode(*messages.Decoder(), *message);
                continue;
            }
            Entry& entry = current->entries[listed / 2];
            Held& slot = own ? entry.own : entry.foreign;
            const double value = slot.value.load(std::memory_order_acquire);
            // A change noted again meanwhile keeps its entry held, and a read answers that.
            entry.known.store(value, std::memory_order_release);
            if (!slot.Claim(arrival)) continue;
            Uncount();
            apply(listed / 2, value);
        }
    }
}

}  // namespace ondrima

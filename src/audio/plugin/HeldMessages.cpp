#include "audio/plugin/HeldMessages.h"

#include <algorithm>
#include <tuple>

#include "audio/plugin/YController.h"

namespace ondrima {

static_assert(kNoteOnVelocitySource == kVelocitySource + 1, "The two velocities close the sources of a channel");

HeldMessages::HeldMessages() : entries(std::make_unique<Entry[]>(kRoom)) {
    listed.reserve(kRoom);
}

template <class Visit>
void HeldMessages::ForEachHeld(Visit visit) const {
    for (const auto& [first, end, held] :
         {std::tuple{kFirstController, kFirstPress, &heldControllers}, std::tuple{kFirstPress, kRoom, &heldNotes}}) {
        if (held->load(std::memory_order_acquire) <= 0) continue;
        for (int place = first; place < end; ++place)
            if (const std::uint64_t word = entries[place].word.load(std::memory_order_acquire); word != 0)
                visit(place, word);
    }
}

void HeldMessages::NoteLast(int place, double value, bool noteOn, HeldChanges& arrivals) {
    const auto word = [&] { return (arrivals.Arrive() << kLowBits) | (noteOn ? kNoteOn : 0); };
    if (entries[place].Hold(value, word)) HeldOf(place).fetch_add(1, std::memory_order_acq_rel);
}

void HeldMessages::Note(ControllerDecoder& owner, const ControllerMessage& message, HeldChanges& arrivals) {
    const int channel = message.channel - 1;
    if (channel < 0 || channel >= kChannels || message.source < 0 || message.source > kNoteOnVelocitySource) return;
    decoder.store(&owner, std::memory_order_release);
    const int first = kFirstController + channel * kSourcesPerChannel;
    // A note-on also drives what hears only note-ons; the last note, noted after it, drives both again.
    if (message.source == kVelocitySource && message.noteOn)
        NoteLast(first + kNoteOnVelocitySource, message.position, true, arrivals);
    NoteLast(first + message.source, message.position, message.noteOn, arrivals);
}

void HeldMessages::Note(ControllerDecoder& owner, const NoteMessage& message, HeldChanges& arrivals) {
    const int channel = message.channel - 1;
    if (channel < 0 || channel >= kChannels) return;
    if (message.kind != NoteMessage::Kind::Bend && (message.key < 0 || message.key >= kKeys)) return;
    decoder.store(&owner, std::memory_order_release);
    switch (message.kind) {
        case NoteMessage::Kind::Press: return NotePress(channel, message.key, message.bend, arrivals);
        case NoteMessage::Kind::Release:
            return NoteLast(kFirstRelease + channel * kKeys + message.key, 0, false, arrivals);
        case NoteMessage::Kind::Bend: return NoteLast(kFirstBend + channel, message.bend, false, arrivals);
    }
}

void HeldMessages::NotePress(int channel, int key, double bend, HeldChanges& arrivals) {
    const int first = kFirstPress + (channel * kKeys + key) * kPressRecords;
    for (;;) {
        const std::uint64_t arrival = arrivals.Arrive();
        // Asked after arriving, so that a mark made before the arrival shows, or shows as being made.
        const HeldChanges::Mark mark = arrivals.LastMark();
        const bool afterMark = arrival > mark;
        const auto sideOf = [&](std::uint64_t word) { return ArrivalOf(word) > mark; };
        int place = -1;
        std::uint64_t seen = 0;
        const auto choose = [&](auto fits) {
            for (int each = first; place < 0 && each < first + kPressRecords; ++each)
                if (const std::uint64_t word = entries[each].word.load(std::memory_order_acquire); fits(word)) {
                    place = each;
                    seen = word;
                }
        };
        // While a mark is being made, no side is known, and the press joins none.
        if (mark != HeldChanges::kEveryChange)
            choose([&](std::uint64_t word) { return word != 0 && sideOf(word) == afterMark; });
        choose([](std::uint64_t word) { return word == 0; });
        static_assert(kPressRecords == 2, "A press that finds no record to join chooses between two");
        if (place < 0) {  // Both came before a mark that this one may come after: it joins the later.
            const std::uint64_t one = entries[first].word.load(std::memory_order_acquire);
            const std::uint64_t other = entries[first + 1].word.load(std::memory_order_acquire);
            place = ArrivalOf(other) > ArrivalOf(one) ? first + 1 : first;
            seen = place == first ? one : other;
        }
        // One press, or one more than those held: an even number after an odd one, and after an even one an odd
        // number of at least three.
        const std::uint64_t tally = seen == 0 ? kOnePress : TallyOf(seen) == kEvenPresses ? kOddPresses : kEvenPresses;
        if (entries[place].Replace(seen, bend, (arrival << kLowBits) | tally)) {
            if (seen == 0) heldNotes.fetch_add(1, std::memory_order_acq_rel);
            return;
        }
        // Another thread noted or claimed it meanwhile: choose again, with a new arrival.
    }
}

std::span<const HeldMessages::Listed> HeldMessages::List(HeldChanges::Mark upTo) {
    listed.clear();
    ForEachHeld([&](int place, std::uint64_t word) {
        if (ArrivalOf(word) <= upTo) listed.emplace_back(ArrivalOf(word), place);
    });
    std::ranges::sort(listed);
    return listed;
}

HeldMessages::Message HeldMessages::MessageAt(int place, const Entry& entry, std::uint64_t word) const {
    const double value = entry.value.load(std::memory_order_acquire);
    if (place < kFirstPress)
        return ControllerMessage{.channel = place / kSourcesPerChannel + 1,
                                 .source = place % kSourcesPerChannel,
                                 .position = value,
                                 .noteOn = (word & kNoteOn) != 0};
    if (place >= kFirstBend)
        return NoteMessage{.kind = NoteMessage::Kind::Bend, .channel = place - kFirstBend + 1, .bend = value};
    const bool press = place < kFirstRelease;
    const int key = press ? (place - kFirstPress) / kPressRecords : place - kFirstRelease;
    return NoteMessage{.kind = press ? NoteMessage::Kind::Press : NoteMessage::Kind::Release,
                       .channel = key / kKeys + 1,
                       .key = key % kKeys,
                       .bend = value,
                       .presses = press ? TallyOf(word) : 1};
}

std::optional<HeldMessages::Message> HeldMessages::Claim(const Listed& which) {
    const auto [arrival, place] = which;
    const std::uint64_t word = entries[place].word.load(std::memory_order_acquire);
    if (word == 0 || ArrivalOf(word) != arrival) return std::nullopt;
    const Message message = MessageAt(place, entries[place], word);
    if (!Release(place, word)) return std::nullopt;
    return message;
}

bool HeldMessages::Release(int place, std::uint64_t word) {
    if (!entries[place].Claim(word)) return false;
    HeldOf(place).fetch_sub(1, std::memory_order_acq_rel);
    return true;
}

HeldChanges::Mark HeldMessages::Oldest() const {
    HeldChanges::Mark oldest = HeldChanges::kEveryChange;
    ForEachHeld([&](int, std::uint64_t word) { oldest = std::min(oldest, ArrivalOf(word)); });
    return oldest;
}

void HeldMessages::Drop(HeldChanges::Mark upTo) {
    ForEachHeld([&](int place, std::uint64_t word) {
        if (ArrivalOf(word) <= upTo) Release(place, word);
    });
}

}  // namespace ondrima

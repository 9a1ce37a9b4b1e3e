#include "audio/plugin/HeldMessages.h"

#include <algorithm>

#include "audio/plugin/YController.h"

namespace ondrima {

static_assert(kNoteOnVelocitySource == kVelocitySource + 1, "The two velocities close the sources of a channel");

HeldMessages::HeldMessages() : entries(std::make_unique<Entry[]>(kRoom)) {
    listed.reserve(kRoom);
}

void HeldMessages::Note(ControllerDecoder& owner, const ControllerMessage& message, HeldChanges& arrivals) {
    const int channel = message.channel - 1;
    if (channel < 0 || channel >= kChannels || message.source < 0 || message.source > kNoteOnVelocitySource) return;
    decoder.store(&owner, std::memory_order_release);
    Entry* const first = &entries[channel * kSourcesPerChannel];
    const auto note = [&](int source) {
        Entry& entry = first[source];
        // The position first, so that whoever sees the arrival sees the position too. A message of the same source
        // that another thread notes at the same time may write between the two: it then finds the arrival changed,
        // and writes its own again with a later one.
        std::uint64_t seen = entry.arrival.load(std::memory_order_acquire);
        do {
            entry.position.store(message.position, std::memory_order_release);
            entry.noteOn.store(message.noteOn, std::memory_order_release);
        } while (!entry.arrival.compare_exchange_weak(seen, arrivals.Arrive(), std::memory_order_acq_rel,
                                                      std::memory_order_acquire));
        if (seen == 0) held.fetch_add(1, std::memory_order_acq_rel);
    };
    // A note-on also drives what hears only note-ons; the last note, noted after it, drives both again.
    if (message.source == kVelocitySource && message.noteOn) note(kNoteOnVelocitySource);
    note(message.source);
}

std::span<const HeldMessages::Listed> HeldMessages::List(HeldChanges::Mark upTo) {
    listed.clear();
    for (int place = 0; place < kRoom; ++place) {
        const std::uint64_t arrival = entries[place].arrival.load(std::memory_order_acquire);
        if (arrival != 0 && arrival <= upTo) listed.emplace_back(arrival, place);
    }
    std::ranges::sort(listed);
    return listed;
}

std::optional<ControllerMessage> HeldMessages::Claim(const Listed& which) {
    const auto [arrival, place] = which;
    Entry& entry = entries[place];
    const ControllerMessage message{.channel = place / kSourcesPerChannel + 1,
                                    .source = place % kSourcesPerChannel,
                                    .position = entry.position.load(std::memory_order_acquire),
                                    .noteOn = entry.noteOn.load(std::memory_order_acquire)};
    if (!Release(entry, arrival)) return std::nullopt;
    return message;
}

bool HeldMessages::Release(Entry& entry, std::uint64_t arrival) {
    if (!entry.arrival.compare_exchange_strong(arrival, 0, std::memory_order_acq_rel)) return false;
    held.fetch_sub(1, std::memory_order_acq_rel);
    return true;
}

HeldChanges::Mark HeldMessages::Oldest() const {
    HeldChanges::Mark oldest = HeldChanges::kEveryChange;
    if (IsEmpty()) return oldest;
    for (int place = 0; place < kRoom; ++place)
        if (const std::uint64_t arrival = entries[place].arrival.load(std::memory_order_acquire); arrival != 0)
            oldest = std::min(oldest, arrival);
    return oldest;
}

void HeldMessages::Drop(HeldChanges::Mark upTo) {
    if (IsEmpty()) return;
    for (int place = 0; place < kRoom; ++place) {
        Entry& entry = entries[place];
        const std::uint64_t arrival = entry.arrival.load(std::memory_order_acquire);
        if (arrival != 0 && arrival <= upTo) Release(entry, arrival);
    }
}

}  // namespace ondrima

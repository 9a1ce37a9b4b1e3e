#include "audio/plugin/PendingRequests.h"

#include <algorithm>

namespace ondrima {

std::uint64_t PendingRequests::Pack(std::uint64_t number, int value) {
    const int limited = std::clamp(value, -kLargestValue, kLargestValue);
    return (number << kValueBits) | (static_cast<std::uint32_t>(limited) & ((1u << kValueBits) - 1));
}

PendingRequest PendingRequests::Unpack(std::uint64_t word) {
    if (word == 0) return {};
    // The value's sign is the highest of its bits.
    const auto bits = static_cast<std::uint32_t>(word & ((1u << kValueBits) - 1));
    const int value = static_cast<int>(bits ^ (1u << (kValueBits - 1))) - (1 << (kValueBits - 1));
    return {value, word >> kValueBits};
}

void PendingRequests::Replace(Entry& entry, int value) {
    const std::uint64_t number = Next();
    std::uint64_t word = entry.word;
    // A later one that another thread has noted meanwhile stays.
    while (number > lastStateLoad && Unpack(word).number < number &&
           !entry.word.compare_exchange_weak(word, Pack(number, value))) {
    }
}

void PendingRequests::Add(Entry& entry, int amount) {
    const std::uint64_t number = Next();
    std::uint64_t word = entry.word;
    for (;;) {
        const std::uint64_t lastLoad = lastStateLoad;
        if (number <= lastLoad) return;  // Overtaken by a load before it was noted.
        const PendingRequest noted = Unpack(word);
        const int base = noted.number > lastLoad ? noted.value : 0;
        if (entry.word.compare_exchange_weak(word, Pack(std::max(number, noted.number), base + amount))) return;
    }
}

void PendingRequests::DropBeforeStateLoad(Entry& entry) {
    std::uint64_t word = entry.word;
    while (word != 0 && !IsCurrent(Unpack(word)) && !entry.word.compare_exchange_weak(word, 0)) {
    }
}

std::optional<PendingRequest> PendingRequests::Take(Entry& entry) {
    const std::uint64_t word = entry.word.exchange(0);
    if (word == 0) return std::nullopt;
    return Unpack(word);
}

void PendingRequests::BeginStateLoad() {
    // Marked before it is counted, so that a request numbered after the load cannot miss the mark.
    std::uint64_t last = count;
    do {
        lastStateLoad = last + 1;
    } while (!count.compare_exchange_weak(last, last + 1));
}

}  // namespace ondrima

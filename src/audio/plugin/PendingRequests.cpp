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
    entry.word = Pack(Next(), value);
}

void PendingRequests::Add(Entry& entry, int amount) {
    const std::uint64_t number = Next();
    std::uint64_t word = entry.word;
    while (!entry.word.compare_exchange_weak(word, Pack(number, Unpack(word).value + amount))) {
    }
}

std::optional<PendingRequest> PendingRequests::Take(Entry& entry) {
    const std::uint64_t word = entry.word.exchange(0);
    if (word == 0) return std::nullopt;
    return Unpack(word);
}

}  // namespace ondrima

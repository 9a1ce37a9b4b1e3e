#pragma once

#include <atomic>
#include <cstdint>

namespace ondrima {

/// One thing held for the holder of the processing lock to take: a value, and a word that is 0 while nothing is held
/// and otherwise the thing's arrival, with whatever its owner keeps beside the arrival in the low bits. Any thread
/// holds into it without a lock, a wait or memory; one thread at a time claims what it holds.
///
/// A claimer reads the value before it claims the word, and a later hold may write its value between the two: the
/// claimer then takes that later value under the word that it claims, and the later hold, finding the word claimed,
/// holds its value again under a word of its own. So the low bits keep only what need not stay with the value; what
/// must belongs in the value or in the slot's place, and then a value taken early is a later whole thing, which comes
/// again in its own place.
struct HeldSlot {
    std::atomic<double> value = 0;
    std::atomic<std::uint64_t> word = 0;

    /// Holds the value under the word that `next()` makes, over whatever was held; true if nothing was. Another thread
    /// that holds into the slot at the same time may write its value between this one's value and word: this one then
    /// finds the word changed, and writes its value again under a newer word, so that the newest word has its value.
    template <class Next>
    bool Hold(double held, Next next) {
        std::uint64_t seen = word.load(std::memory_order_acquire);
        while (!Replace(seen, held, next())) {
        }
        return seen == 0;
    }

    /// Holds the value under the word if the slot still holds `seen`; otherwise false, and `seen` becomes what it
    /// holds. The value goes first, so that whoever sees the word sees that value or a later one.
    bool Replace(std::uint64_t& seen, double held, std::uint64_t next) {
        value.store(held, std::memory_order_release);
        return word.compare_exchange_strong(seen, next, std::memory_order_acq_rel, std::memory_order_acquire);
    }

    /// True if the slot still held the word, and now holds nothing.
    bool Claim(std::uint64_t held) { return word.compare_exchange_strong(held, 0, std::memory_order_acq_rel); }
};

}  // namespace ondrima

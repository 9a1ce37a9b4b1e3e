#pragma once

#include <algorithm>
#include <bit>
#include <span>
#include <vector>

#include "base/core/YAllocator.h"
#include "base/core/YException.h"

namespace ondrima {

/// A first-in first-out queue of samples, and with Write a delay line. Its ring grows to what it needs and then stays,
/// so steady processing allocates nothing. Not synchronised. A count of 0 or less does nothing.
template <class T>
class YArrayQueue {
public:
    int Count() const { return static_cast<int>(fill); }
    int Capacity() const { return static_cast<int>(ring.size()); }

    /// Keeps the memory.
    void Clear() { head = fill = 0; }

    /// Makes room for so many samples in all.
    void Reserve(int count) { Grow(std::max(count, 0)); }

    /// Replaces the contents with so much silence.
    void SetDelay(int samples) {
        Clear();
        AppendZeros(samples);
    }

    /// Keeps the newest `count` samples, and with fewer adds silence after them, so that a delay line takes a new
    /// length and plays out what it holds. Allocates only beyond the capacity.
    void Fit(int count) {
        Drop(Count() - count);
        AppendZeros(count - Count());
    }

    void AppendZeros(int count) {
        Extend(count, [](std::span<T> run, std::size_t) { std::ranges::fill(run, T{}); });
    }

    void Append(const T* source, int count) {
        Extend(count, [&](std::span<T> run, std::size_t done) { std::copy_n(source + done, run.size(), run.begin()); });
    }

    /// Takes the oldest samples out. If there are too few it throws, and takes none.
    void Read(T* destination, int count) {
        if (count > Count()) throw YException(Translate(u"Not enough data in the queue."));
        if (count <= 0) return;
        CopyOldest(destination, count);
        Drop(count);
    }

    /// Forgets the oldest samples, or all if there are fewer.
    void Drop(int count) {
        const int dropped = std::clamp(count, 0, Count());
        head = Wrap(head + dropped);
        fill -= dropped;
    }

    /// Delays `source` by Count() samples. The two arrays may be the same one. Never allocates.
    void Write(T* destination, const T* source, int count) {
        if (count <= 0) return;
        if (fill == 0) {
            if (destination != source) std::copy_n(source, count, destination);
            return;
        }
        for (int index = 0; index < count; ++index) {
            const T oldest = ring[head];
            ring[Wrap(head + fill)] = source[index];
            head = Wrap(head + 1);
            destination[index] = oldest;
        }
    }

private:
    using Ring = std::vector<T, YAllocator<T>>;

    std::size_t Wrap(std::size_t position) const { return position & (ring.size() - 1); }

    /// Calls `visit(run, samplesBeforeIt)` for the two runs in which a stretch of the ring lies.
    template <class Visit>
    void ForEachRun(std::size_t start, std::size_t count, Visit visit) {
        const std::size_t beforeWrap = std::min(count, ring.size() - start);
        visit(std::span(ring).subspan(start, beforeWrap), 0);
        visit(std::span(ring).first(count - beforeWrap), beforeWrap);
    }

    void CopyOldest(T* destination, std::size_t count) {
        ForEachRun(head, count,
                   [&](std::span<T> run, std::size_t done) { std::ranges::copy(run, destination + done); });
    }

    template <class Visit>
    void Extend(int count, Visit fillRun) {
        if (count <= 0) return;
        Grow(fill + count);
        ForEachRun(Wrap(head + fill), count, fillRun);
        fill += count;
    }

    void Grow(std::size_t needed) {
        if (needed <= ring.size()) return;
        Ring larger(std::bit_ceil(needed));
        CopyOldest(larger.data(), fill);
        ring = std::move(larger);
        head = 0;
    }

    Ring ring;  ///< Empty, or a power of two long.
    std::size_t head = 0;
    std::size_t fill = 0;
};

}  // namespace ondrima

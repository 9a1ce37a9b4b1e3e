#include "audio/dsp/MovingSum.h"

#include <algorithm>
#include <utility>

#include "audio/dsp/VectorKernels.h"

namespace ondrima {

void MovingSum::Reset(int length) {
    ring.assign(std::max(1, length), 0);
    oldest = 0;
    sum = lapSum = 0;
}

void MovingSum::Add(std::span<const float> values) {
    if (values.size() >= ring.size()) {
        std::ranges::copy(values.last(ring.size()), ring.begin());
        oldest = 0;
        sum = VectorSum(ring);
        lapSum = 0;
        return;
    }
    for (const float value : values) {
        sum = sum - ring[oldest] + value;
        lapSum += value;
        ring[oldest] = value;
        if (++oldest < ring.size()) continue;
        // Subtracting cannot take back a NaN, nor the digits that a huge value has cost; starting afresh does.
        sum = std::exchange(lapSum, 0);
        oldest = 0;
    }
}

}  // namespace ondrima

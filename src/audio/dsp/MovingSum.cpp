#include "audio/dsp/MovingSum.h"

#include <algorithm>

#include "audio/dsp/VectorKernels.h"

namespace ondrima {

void MovingSum::Reset(int length) {
    ring.assign(std::max(1, length), 0);
    oldest = 0;
    sum = 0;
}

void MovingSum::Add(std::span<const float> values) {
    if (values.size() >= ring.size()) {
        std::ranges::copy(values.last(ring.size()), ring.begin());
        oldest = 0;
        sum = VectorSum(ring);
        return;
    }
    for (const float value : values) {
        sum = sum - ring[oldest] + value;
        ring[oldest] = value;
        if (++oldest == ring.size()) oldest = 0;
    }
}

}  // namespace ondrima

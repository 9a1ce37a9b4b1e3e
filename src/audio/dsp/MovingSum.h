#pragma once

#include <span>

#include "audio/dsp/FloatBuffer.h"

namespace ondrima {

/// The mean of the latest values of a stream, counting zeros before its start. Allocates in Reset alone.
class MovingSum {
public:
    /// The length is at least 1.
    void Reset(int length);
    void Add(std::span<const float> values);

    /// Rounding can leave it a little off 0, on either side, after values that were all zero.
    double GetMean() const { return sum / ring.size(); }

private:
    FloatBuffer ring = FloatBuffer(1);
    std::size_t oldest = 0;
    double sum = 0;
    double lapSum = 0;  ///< Of the values before `oldest`.
};

}  // namespace ondrima

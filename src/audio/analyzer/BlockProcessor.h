#pragma once

#include <array>
#include <memory>
#include <span>

#include "audio/analyzer/AnalyzerSettings.h"

namespace ondrima {

/// Combines successive spectra into the one that a graph shows. All values are natural logarithms of magnitudes, so an
/// average is a geometric mean. One thread at a time; only Resize allocates.
class BlockProcessor {
public:
    static std::unique_ptr<BlockProcessor> Create(AnalyzerGraph kind);
    virtual ~BlockProcessor() = default;

    /// For spectra of `binCount` values, of which a moving average covers `averageCount`. What has been gathered stays
    /// if it still fits. After a failure the processor is good only for destroying.
    virtual void Resize(int averageCount, int binCount, double framesPerSecond) = 0;
    virtual void Reset() = 0;
    virtual void AddBlock(std::span<const float> spectrum) = 0;
    virtual void GetResult(std::span<float> result) const = 0;
};

/// One for each AnalyzerGraph; null where the graph is not needed.
using BlockProcessorSet = std::array<std::unique_ptr<BlockProcessor>, kAnalyzerGraphCount>;

}  // namespace ondrima

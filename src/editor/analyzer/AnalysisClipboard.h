#pragma once

// Carries a spectrum from one analyzer to the comparison of another, in any process. User-interface thread. Both throw
// when the clipboard fails or holds no spectrum, and then change nothing.

#include <optional>

#include "audio/analyzer/AnalyzerSettings.h"

namespace ondrima {

class YSpectralAnalyzerAdvanced;

/// Copies the first channel of that graph, or of the first one that is enabled. One that is off copies nothing.
void CopyAnalyzerResults(YSpectralAnalyzerAdvanced& analyzer, std::optional<AnalyzerGraph> graph = {});

/// Also switches the comparison on.
void PasteAnalyzerResults(YSpectralAnalyzerAdvanced& analyzer);

}  // namespace ondrima

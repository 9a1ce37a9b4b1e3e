#pragma once

#include "audio/plugin/AutomationAdapter.h"

namespace ondrima {

struct YCompoundParameterInfo;
class YPlugin;
class YSignalGenerator;

/// The adapters of a signal generator, each for one area of its settings, with their order keys set: the shape (4 host
/// parameters), the steps' values (32) and types (32), the transformations (4), the added harmonics (14) and, if the
/// record exposes them, the harmonics generator with the first 64 harmonics (138).
///
/// A change only stores the setting and sets the generator's flags. It is the effect that renders.
AutomationAdapters CreateGeneratorAdapters(YCompoundParameterInfo& record, YPlugin& effect,
                                           YSignalGenerator& generator);

}  // namespace ondrima

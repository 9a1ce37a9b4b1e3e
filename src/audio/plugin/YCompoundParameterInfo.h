#pragma once

#include <atomic>
#include <variant>

#include "base/core/YCallback.h"
#include "base/core/YString.h"

namespace ondrima {

class AutomationAdapter;
class CompoundEditor;
class YADSR;
struct YEnvelope;
class YSignalGenerator;

/// An object of an effect that the host automates as a run of parameters. The effect owns the record and the object,
/// and guards the object with its synchronizer.
struct YCompoundParameterInfo {
    /// Nothing, which the host does not see; an object; or an adapter of the effect's own making.
    using Object = std::variant<std::monostate, YSignalGenerator*, YADSR*, YEnvelope*, AutomationAdapter*>;

    YString name;
    YString innerPath, outerPath;
    Object object;
    int orderKey = 0;  ///< Lower keys get the lower numbers with the host.

    // For a signal generator.
    bool exposesHarmonics = false;  ///< Whether the host also sees the settings of its Harmonics mode.
    int chanceDivisor = 1;          ///< Fully random settings mix its presets once in this many times.

    /// Fired when automation has moved a point of an envelope: at once, on the automating thread, with the synchronizer
    /// held. The effect connects to it before it is loaded.
    YCallback<> OnChange;

    /// Set by the object's editor for as long as it exists. Other threads only ask whether there is one.
    std::atomic<CompoundEditor*> editor = nullptr;
};

}  // namespace ondrima

#pragma once

#include <atomic>
#include <limits>
#include <span>
#include <vector>

#include "audio/plugin/EditorMode.h"
#include "audio/plugin/YParameterInfo.h"

namespace ondrima {

struct YCompoundParameterInfo;
class YMIDIProcessor;

/// What an effect may know about its surroundings. The plug-in writes it, and any thread may read it.
struct YProcessingContext {
    std::atomic<int> version = 0;         ///< Of the state being loaded or saved: 0x70a00 is 7.10.0.
    std::atomic<bool> midSide = false;    ///< The channels are mid and side, not left and right.
    std::atomic<bool> editorOpen = true;  ///< False only once an editor has been closed.
    std::atomic<EditorMode> editorMode = EditorMode::Sliders;
};

/// What an effect tells its host about itself. It fills this in before it is connected; later only the atomic fields
/// change.
struct YPluginInfo {
    /// How the automatic editor arranges itself.
    struct EditorLayout {
        bool noScrolling = false;
        bool ownArea = false;  ///< The effect's own controls get areas apart from the parameters'.
        bool rightColumnKeepsWidth = false;
        bool areasSideBySide = true;
    };

    // The records belong to the effect.
    std::span<YParameterInfo> parameters;
    std::vector<YCompoundParameterInfo*> compoundParameters;

    int inputBusCount = 1;  ///< The main bus and the side chains.
    int processedInputBusLimit = 1;
    bool wantsTransport = false;
    YMIDIProcessor* midiProcessor = nullptr;  ///< If the effect takes MIDI.
    EditorLayout editorLayout;

    /// The most frames that one call of Process may bring.
    std::atomic<int> largestBlock = std::numeric_limits<int>::max();
    /// Set by whoever changes a parameter that `needsUpdate`; OnParametersChanged follows before the next audio.
    std::atomic<bool> parametersChanged = false;

    YProcessingContext ownContext;
    /// The plug-in points this at its own context when it loads the effect.
    const YProcessingContext* context = &ownContext;
};

}  // namespace ondrima

#pragma once

#include "audio/plugin/ParameterViews.h"
#include "base/core/AttachmentTable.h"

namespace ondrima {

/// What the automation of a signal generator needs of that generator's editor. User-interface thread. Each event is
/// raised once the change is in the generator; an item counts from 0.
class GeneratorEditor : public CompoundEditor {
public:
    enum class Viewer { Waveform, StepSequencer, Harmonics };
    using ItemEvent = YEvent<YOnItemParams<int>>;

    /// On the controls of the added harmonics: twice the harmonic's index, and one more for its phase.
    static constexpr AttachmentTag kAddedHarmonicTag{"HARM"};

    /// Repaints that viewer if it exists. Follows ShowChanges.
    virtual void RefreshViewer(Viewer viewer) = 0;

    YEvent<>& GetEditEvent() final { return OnShapeChange; }

    /// Fires the event of the added harmonic's level or phase that a control with these attachments edits; none if it
    /// has no kAddedHarmonicTag.
    void DispatchByEntryParity(YObject* sender, const AttachmentTable& attachments);

    YEvent<> OnShapeChange;       ///< The shape position, one of the two depths, or the smoothness.
    YEvent<> OnPhaseChange;       ///< The phase alone, in the waveform's viewer.
    YEvent<> OnOperationsChange;  ///< The phase, a skew or the halving.
    YEvent<> OnEnvelopeChange;    ///< The drawn shape, which is not automated.
    YEvent<> OnRecipeChange;
    ItemEvent OnStepValueChange;
    ItemEvent OnStepTypeChange;
    ItemEvent OnAddedHarmonicLevelChange;
    ItemEvent OnAddedHarmonicPhaseChange;
    ItemEvent OnHarmonicLevelChange;
    ItemEvent OnHarmonicPhaseChange;

protected:
    ~GeneratorEditor() = default;
};

}  // namespace ondrima

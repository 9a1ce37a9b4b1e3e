#pragma once

#include "audio/generator/YSignalGenerator.h"
#include "editor/curve/YStepSequencerEditor.h"

namespace ondrima {

class GeneratorEditor;

/// The step sequencer of a signal generator, whose steps also have shapes. It shows the waveform of the steps in place
/// of bars. While the button of a shape is down, every step that is drawn gets that shape.
class GeneratorStepEditor : public YStepSequencerEditor {
public:
    /// Raises the step events of `owner`. Both must outlive the window, which takes the style of `shownOver`.
    GeneratorStepEditor(YSignalGenerator& edited, GeneratorEditor& owner, const YControl& shownOver);

    void Redraw() override;

    // Both leave the steps beyond the count alone.
    void RandomizeValues();
    void RandomizeShapes();

protected:
    void StoreSteps(YXmlStore store) override;
    void RestoreSteps() override;

private:
    class StepGraph;

    void AddBaseSwitch();
    void AddTypeButtons();
    void AddRandomButtons();
    void UpdateBase();

    StepSequence& steps;
    StepGraph& stepGraph;
    std::array<std::uint8_t, StepSequence::kMaxSteps> savedTypes;
};

}  // namespace ondrima

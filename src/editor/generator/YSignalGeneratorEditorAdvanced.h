#pragma once

#include <vector>

#include "audio/generator/YSignalGenerator.h"
#include "gui/controls/YWindow.h"

namespace ondrima {

class GeneratorEditor;

/// The window of a generator's rarer settings: the custom sample, the shape operations, the added harmonics and the two
/// transformations. Its controls write straight into the generator, and it is for the listeners to render.
class YSignalGeneratorEditorAdvanced : public YWindow {
public:
    /// Raises the operations event of `owner`. Both must outlive the window.
    YSignalGeneratorEditorAdvanced(YSignalGenerator& edited, GeneratorEditor& owner);

    /// Posted in place of OnNotify by the added harmonics. The sender is the tracker, which has kAddedHarmonicTag.
    YEvent<> OnHarmonicChange;

    /// Dims the parts whose settings are switched off, and wakes the others.
    void Redraw() override;

private:
    /// A part of the window that takes input only while a setting of the generator is on.
    struct SwitchedPart {
        YControl& control;
        bool& on;
    };

    void AddCustomSamplePanel(YControl& container);
    void AddShapePanel(YControl& container, GeneratorEditor& owner);
    void AddHarmonicsPanel(YControl& container);
    void AddTransformation(YLayout& row, const YString& id, const YString& caption, const YString& help,
                           YEnvelope& curve, bool& enabled);
    void OnLoadCustomSample();

    YSignalGenerator& generator;
    std::vector<SwitchedPart> switchedParts;
};

}  // namespace ondrima

#pragma once

#include <gtest/gtest.h>

#include "support/common/Printers.h"
#include "support/editor/OffScreenEditor.h"

namespace ondrima {

/// The fixture of the tests of the whole editor; see OffScreenEditor.
class EditorTest : public testing::Test, public OffScreenEditor {
protected:
    using Equalizer = YGraphicalEqualizerAudioEffectPlugin;

    ~EditorTest() override { EXPECT_FALSE(port.HasSteps()) << "A step was given for a modal window that never ran."; }
};

}  // namespace ondrima

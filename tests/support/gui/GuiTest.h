/*
 * Joins a GoogleTest fixture to an off-screen window system and gives tests typed access to its
 * default style.
 */
#pragma once

#include <gtest/gtest.h>

#include "gui/controls/YWindow.h"
#include "support/common/Printers.h"
#include "support/gui/FixedMetricStyle.h"
#include "support/gui/OffScreenGui.h"

namespace ondrima {

/// The fixture of the tests of controls; see OffScreenGui.
template <class Style>
class GuiTestWith : public testing::Test, public OffScreenGui {
protected:
    explicit GuiTestWith(std::unique_ptr<Style> defaultStyle = std::make_unique<Style>())
        : OffScreenGui(std::move(defaultStyle)), style(static_cast<Style&>(registry.GetDefaultStyle())) {}
    ~GuiTestWith() override { EXPECT_FALSE(port.HasSteps()) << "A step was given for a modal window that never ran."; }

    Style& style;
};

using GuiTest = GuiTestWith<FixedMetricStyle>;

}  // namespace ondrima

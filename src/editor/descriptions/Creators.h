#pragma once

// The kinds of controls and values that a GUI description can name, beyond those that YXmlLoader knows by itself.

#include "gui/controls/YXmlLoader.h"

namespace ondrima {

/// Each control starts from its class's defaults, and keeps its own value.
std::span<const YXmlLoader::ControlCreator> ControlCreators();

/// Each value holds its own variable, and starts from its kind's range and steps before it reads its element.
std::span<const YXmlLoader::ValueCreator> ValueCreators();

}  // namespace ondrima

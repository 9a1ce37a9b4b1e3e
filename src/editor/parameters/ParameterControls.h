#pragma once

#include "audio/plugin/EditorMode.h"

namespace ondrima {

class YControl;
struct YParameterInfo;

struct ParameterControl {
    YControl& control;
    bool needsLabel;  ///< It does not show the parameter's name itself.
};

/// Makes the control, with its help, for a number, an enumeration, a switch or a text, as a child of `parent`. All but
/// a text's edit the record directly, which must outlive them.
ParameterControl CreateParameterControl(YParameterInfo& record, YControl& parent, EditorMode mode);

}  // namespace ondrima

#pragma once

#include "base/core/NamedEnum.h"

namespace ondrima {

/// The kind of control with which the automatic editor shows the parameters.
enum class EditorMode { Sliders, Knobs, Buttons };

inline const EnumNameTable& NamesOf(EditorMode) {
    static const EnumNameTable names{u"Sliders", u"Knobs", u"Buttons"};
    return names;
}

}  // namespace ondrima

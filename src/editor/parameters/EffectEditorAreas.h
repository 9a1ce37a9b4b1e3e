#pragma once

namespace ondrima {

class YControl;

/// Where an effect builds its own controls. The panel of parameters owns both.
struct EffectEditorAreas {
    /// Unless the effect asks for areas of its own, it holds the parameters too, and its client area is free.
    YControl* user = nullptr;
    /// Null unless the effect asks for areas of its own.
    YControl* right = nullptr;
};

}  // namespace ondrima

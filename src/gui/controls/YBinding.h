#pragma once

#include "base/values/YVariable.h"

namespace ondrima {

/// A state that a control keeps itself or shares with its owner. The control hands each one that it is given to
/// YVariable::Bind, and repaints if that changed anything:
///
///     button.BindSwitchedState(&settings.solo);  // shows and changes the owner's variable from now on
///     button.BindSwitchedState(true);            // sets the state, wherever it is kept
///     button.BindSwitchedState({});              // goes back to the button's own
///
/// The variable must outlive the control: a window that is destroyed while it shows still saves its controls' states.
template <class T>
using YBinding = YVariable<T>;

}  // namespace ondrima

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
/// The variable must last as long as the control is used. A member of the window's own class does.
template <class T>
using YBinding = YVariable<T>;

}  // namespace ondrima

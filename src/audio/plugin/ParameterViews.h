#pragma once

#include "base/core/YEvent.h"

namespace ondrima {

// What the automation adapters need of the editor, which implements it. User-interface thread.

/// The panel of controls for an effect's plain parameters.
class ParameterPanel {
public:
    /// Redraws the control of the effect's parameter `index`.
    virtual void RefreshParameter(int index) = 0;
    /// Redraws everything, since a group has been switched on or off.
    virtual void RefreshPanel() = 0;

protected:
    ~ParameterPanel() = default;
};

/// The editor of a compound parameter's object.
class CompoundEditor {
public:
    /// Shows the object as it is now.
    virtual void ShowChanges() = 0;
    /// Raised whenever the user has changed the object.
    virtual YEvent<>& GetEditEvent() = 0;

protected:
    ~CompoundEditor() = default;
};

}  // namespace ondrima

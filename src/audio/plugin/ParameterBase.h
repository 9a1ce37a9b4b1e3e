#pragma once

#include "audio/plugin/AutomationAdapter.h"
#include "audio/plugin/YParameterInfo.h"
#include "base/core/YEvent.h"

namespace ondrima {

class ParameterPanel;
class YPlugin;

/// The adapter of a plain parameter: one host parameter, whose value lives in a record. It takes no lock. Its two
/// subclasses differ in whom they tell of a change; ScalarParameters.h adds the conversions for each type of record.
class ParameterMainBase : public AutomationAdapter {
public:
    YString GetParameterName(int) const override { return record.name; }
    YString GetParameterGroupName(int) const override;
    bool CanRandomize() const override { return record.randomizable; }

    YString groupName;  ///< Of the group parameter that it stands under.

protected:
    explicit ParameterMainBase(YParameterInfo& parameter) : record(parameter) {}

    YParameterInfo& record;
};

/// A plain parameter of the effect.
class ParameterBase : public ParameterMainBase {
public:
    /// `panelPlace` is where the plug-in keeps its parameter panel; null if it never has one.
    ParameterBase(YParameterInfo& parameter, YPlugin& owner, ParameterPanel* const* panelPlace)
        : ParameterMainBase(parameter), effect(owner), panel(panelPlace) {}

    void UpdateEditor() override;
    /// Tells nobody.
    void Randomize(double amount) override;

protected:
    void AnnounceChange(bool quiet);
    /// Null while no editor is open.
    ParameterPanel* GetPanel() const { return panel ? *panel : nullptr; }

private:
    YPlugin& effect;
    ParameterPanel* const* panel;
};

/// A plain parameter of the plug-in itself, such as a setting of a MIDI controller.
class ParameterBaseCustom : public ParameterMainBase {
public:
    explicit ParameterBaseCustom(YParameterInfo& parameter) : ParameterMainBase(parameter) {}

    void UpdateEditor() override { OnShowChange.PostAndWake({this}); }

    /// For the controls that show it: on the user-interface thread, some time after a change that was not quiet.
    YEvent<> OnShowChange;
    /// At once after every change, on the thread that made it. Connect before the plug-in is used.
    YCallback<> OnChange;

protected:
    void AnnounceChange(bool quiet);
};

}  // namespace ondrima

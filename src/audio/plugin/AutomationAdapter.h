#pragma once

#include <memory>
#include <vector>

#include "audio/plugin/YAudioPluginAutomation.h"
#include "base/core/YEventTarget.h"

namespace ondrima {

class AutomationOwner;

/// Shows one parameter of an effect to the host, as a run of consecutive host parameters: one for a plain parameter,
/// many for a compound one. Its indexes count from the start of the run.
///
/// The fields are set before the adapter is numbered, and only read afterwards.
class AutomationAdapter : public YAudioPluginAutomation<YEventTarget> {
public:
    explicit AutomationAdapter(int valueCount = 1) : count(valueCount) {}

    YString GetParameterGroupName(int) const override { return groupPath; }

    /// Has the edits made in the parameter's editor sent to the host. User-interface thread.
    virtual void ConnectEditor() {}
    /// Shows a change that the editor did not make. User-interface thread.
    virtual void UpdateEditor() {}

    virtual bool CanRandomize() const { return true; }
    /// Quietly moves every value by up to `amount`; from 1 on, to anywhere.
    virtual void Randomize(double amount);

    // These tell the host of values. They never throw, and do nothing without a plug-in.

    void SendAutomation(int index);
    void SendAutomationValue(int index, double value);
    /// Sends a neighbouring value first, so that a host which drops repeated values still records this one.
    void SendAutomationValueWithChange(int index, double value);
    void SendAllAutomation();

    const int count;     ///< Of host parameters.
    int firstIndex = 0;  ///< The host's index of the first one.
    bool owned = true;   ///< Whether the plug-in deletes the adapter. It does not, if the effect supplied it.
    AutomationOwner* plugin = nullptr;
    YString prefix;  ///< The first part of the identifiers.
    YString groupPath;
    int orderKey = 0;      ///< Lower keys get lower indexes.
    int effectIndex = -1;  ///< The place of a plain parameter in the effect's list; -1 for any other adapter.

protected:
    /// Asks the plug-in for a call of UpdateEditor.
    void NeedUpdateEditor();
};

struct DeleteIfOwned {
    void operator()(AutomationAdapter* adapter) const {
        if (adapter->owned) delete adapter;
    }
};

using AutomationAdapterPtr = std::unique_ptr<AutomationAdapter, DeleteIfOwned>;
using AutomationAdapters = std::vector<AutomationAdapterPtr>;

}  // namespace ondrima

#pragma once

#include "audio/plugin/AutomationAdapter.h"
#include "audio/plugin/YCompoundParameterInfo.h"
#include "base/core/YLocker.h"

namespace ondrima {

class YPlugin;

/// The adapter of a compound parameter. It reads and changes the object under the effect's synchronizer, so a change
/// never falls inside another thread's block, and throws a YException if that cannot be had.
class ParameterSpecialBase : public AutomationAdapter {
public:
    YString GetParameterGroupName(int) const override { return YString::JoinWithDash(groupPath, record.name); }

    void ConnectEditor() override;
    void UpdateEditor() override;

protected:
    ParameterSpecialBase(int valueCount, YCompoundParameterInfo& parameter, YPlugin& owner)
        : AutomationAdapter(valueCount), record(parameter), effect(owner) {}

    [[nodiscard]] YLocker LockObject() const;
    /// Tells the effect, and the editor if there is one.
    void AnnounceChange();

    YCompoundParameterInfo& record;

private:
    YPlugin& effect;
};

}  // namespace ondrima

/*
 * Builds the group name of a plain parameter and passes its changes on. An effect's parameter
 * tells the effect and the panel, and says nothing of a quiet change. A custom one fires OnChange
 * even for a quiet change and holds back only the update of its controls.
 */
#include "audio/plugin/ParameterBase.h"

#include "audio/plugin/ParameterRandomization.h"
#include "audio/plugin/ParameterViews.h"
#include "audio/plugin/YPlugin.h"

namespace ondrima {

YString ParameterMainBase::GetParameterGroupName(int) const {
    const YString section = YString::JoinWithDash(record.outerGroup, record.innerGroup);
    return YString::JoinWithDash(YString::JoinWithDash(groupPath, section), groupName);
}

void ParameterBase::UpdateEditor() {
    if (ParameterPanel* open = GetPanel()) open->RefreshParameter(effectIndex);
}

void ParameterBase::Randomize(double amount) {
    RandomizeParameterValue(record, amount);
}

void ParameterBase::AnnounceChange(bool quiet) {
    if (quiet) return;
    effect.OnParameterChange(effectIndex);
    if (record.needsUpdate) effect.GetInfo().parametersChanged = true;
    // This tests for the place, which may hold null; UpdateEditor looks for an open panel itself.
    if (panel) NeedUpdateEditor();
}

void ParameterBaseCustom::AnnounceChange(bool quiet) {
    if (!quiet && OnShowChange.HasHandlers()) NeedUpdateEditor();
    OnChange.Fire({this});
}

}  // namespace ondrima

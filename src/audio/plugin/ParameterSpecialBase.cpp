/*
 * Ties a compound parameter to its editor and its effect: the user's edits go out as automation,
 * while an announced change reaches the effect first and then requests an update of the editor, if
 * there is one.
 */
#include "audio/plugin/ParameterSpecialBase.h"

#include "audio/plugin/ParameterViews.h"
#include "audio/plugin/YPlugin.h"

namespace ondrima {

void ParameterSpecialBase::ConnectEditor() {
    CompoundEditor* editor = record.editor;
    if (!editor) return;
    YEvent<>& edited = editor->GetEditEvent();
    edited.Disconnect(this);  // It may be the same editor as last time.
    edited.Connect(this, &AutomationAdapter::SendAllAutomation);
}

void ParameterSpecialBase::UpdateEditor() {
    if (CompoundEditor* editor = record.editor) editor->ShowChanges();
}

YLocker ParameterSpecialBase::LockObject() const {
    return YLocker(effect.GetSynchronizer());
}

void ParameterSpecialBase::AnnounceChange() {
    effect.OnParameterChange(-1);
    if (record.editor) NeedUpdateEditor();
}

}  // namespace ondrima

/*
 * Shows the assignments as rows of names with check boxes, and reads both from the live
 * assignments each time a row is asked for, so that a change made elsewhere appears with the next
 * redraw.
 */
#include "editor/parameters/AssignmentListBox.h"

#include "audio/plugin/YAudioPlugin.h"
#include "audio/plugin/YController.h"
#include "gui/controls/YCheckBox.h"

namespace ondrima {

YString NameTarget(const MIDIAssignment& assignment, const YAudioPlugin& plugin) {
    const YString stored = assignment.target.GetParameterName();
    return stored.IsEmpty() ? plugin.GetParameterID(assignment.target.GetIndex()) : stored;
}

AssignmentListBox::AssignmentListBox(YControl* parent, const YString& id, const YAudioPlugin& owner, Table table,
                                     int rowCount)
    : YListBoxBase(parent, id), plugin(owner), assignments(std::move(table)), rowFlags(rowCount) {
    listFlags.itemChecks = true;
    Redraw();
}

YListItemFlags AssignmentListBox::GetItemFlags(int index) const {
    YListItemFlags itemFlags = rowFlags[index];
    itemFlags.check = CheckStateOf(assignments(index).enabled.toggle.on.load());
    return itemFlags;
}

YContentDataRef AssignmentListBox::GetItemContent(int index) const {
    return CreateTextContent(GetItemText(index));
}

void AssignmentListBox::StoreItemFlags(int index, YListItemFlags itemFlags) {
    rowFlags[index] = itemFlags;
    // The switch is written with every store, even when another flag has changed, so the flags
    // passed in must carry the current check state, as those from GetItemFlags do.
    assignments(index).enabled.toggle.on = itemFlags.IsChecked();
}

}  // namespace ondrima

#include "editor/parameters/AssignmentListBox.h"

#include "audio/plugin/YController.h"
#include "gui/controls/YCheckBox.h"

namespace ondrima {

AssignmentListBox::AssignmentListBox(YControl* parent, const YString& id, Table table, int rowCount)
    : YListBoxBase(parent, id), assignments(std::move(table)), rowFlags(rowCount) {
    listFlags.itemChecks = true;
    Redraw();
}

YListItemFlags AssignmentListBox::GetItemFlags(int index) const {
    YListItemFlags itemFlags = rowFlags[index];
    itemFlags.check = CheckStateOf(assignments(index).enabled.toggle.on.load());
    return itemFlags;
}

YContentDataRef AssignmentListBox::GetItemContent(int index) const {
    return CreateTextContent(assignments(index).target.GetParameterName());
}

void AssignmentListBox::StoreItemFlags(int index, YListItemFlags itemFlags) {
    rowFlags[index] = itemFlags;
    assignments(index).enabled.toggle.on = itemFlags.IsChecked();
}

}  // namespace ondrima

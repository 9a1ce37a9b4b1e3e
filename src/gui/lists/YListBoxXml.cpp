// A list box in a GUI description, and in its window's saved state, where items go by their texts.

#include "base/text/YXmlItem.h"
#include "gui/lists/YListBoxBase.h"

namespace ondrima {

// Reads the settings of a list box from its description, and writes and restores the user's
// choices as a separate saved state. That state names items by text, so it survives a change of
// their order. Restoring first clears all the marks and then applies the saved ones through the
// ordinary setters, with notification.
void YListBoxBase::LoadXml(const YXmlItem& element) {
    YControl::LoadXml(element);
    const auto lock = LockExclusive();
    const auto read = [&](const YString& key, bool& flag) { flag = element.GetAttributeInt(key, flag) != 0; };
    read(u"multiselect", listFlags.multiSelect);
    read(u"selectonmove", listFlags.selectOnMove);
    read(u"itemchecks", listFlags.itemChecks);
    read(u"itemmovable", listFlags.itemMovable);
    // Only an attribute that is present replaces the style's height. It is stored directly, so
    // that an open window redraws once, after all the settings are read.
    if (element.FindAttribute(u"itemheight")) itemHeight = element.GetAttributeInt(u"itemheight");
    SetColumnCount(element.GetAttributeInt(u"columncount", columnCount));
    SetColumnWidth(element.GetAttributeInt(u"columnwidth", columnWidth));
    read(u"computecolumncount", listFlags.computeColumnCount);
    SetMinVisibleRows(element.GetAttributeInt(u"minvisiblerows", minVisibleRows));
    if (IsWindowOpen()) Redraw();
    // Without the attribute the index is -1, which is ignored.
    SetSelectedIndex(element.GetAttributeInt(u"selected", -1));
}

bool YListBoxBase::SaveXmlState(YXmlItem& element) {
    const auto lock = LockShared();
    bool saved = YControl::SaveXmlState(element);
    if (IsValidIndex(selectedIndex) && !GetItemText(selectedIndex).IsEmpty()) {
        element.SetAttribute(u"selected", GetItemText(selectedIndex));
        saved = true;
    }
    for (int index = 0; index < GetItemCount(); ++index) saved |= SaveItemState(index, element);
    return saved;
}

bool YListBoxBase::SaveItemState(int index, YXmlItem& element) const {
    const YListItemFlags marks = GetItemFlags(index);
    const int check = listFlags.itemChecks ? static_cast<int>(marks.check) : 0;
    const bool selected = listFlags.multiSelect && marks.selected;
    // An item without marks is left out, which is why LoadXmlState has to clear every item first.
    if ((check == 0 && !selected) || GetItemText(index).IsEmpty()) return false;

    YXmlItem& item = element.AddSubItem(u"item");
    item.SetAttribute(u"id", GetItemText(index));
    item.SetAttributeInt(u"check", check, 0);
    item.SetAttributeBool(u"selected", selected, false);
    return true;
}

void YListBoxBase::LoadXmlState(const YXmlItem& element) {
    // The control may be gone after the base class has loaded its state, so this is checked before
    // any member is used.
    const ControlRef self(this);
    YControl::LoadXmlState(element);
    if (!self) return;

    const auto lock = LockExclusive();
    for (int index = 0; index < GetItemCount(); ++index) ClearItemMarks(index);
    SetSelectedIndex(FindItemByText(element.GetAttributeDefault(u"selected")), true);
    for (const YXmlItem& item : element.SubItems(u"item")) LoadItemState(item);
    Invalidate();
}

void YListBoxBase::LoadItemState(const YXmlItem& item) {
    // A text that is no longer in the list gives -1, which the setters ignore. Among items with
    // the same text, the first one gets the marks.
    const int index = FindItemByText(item.GetAttributeDefault(u"id"));
    if (ShowsCheckBox(index)) SetItemCheckState(index, CheckStateOf(item.GetAttributeInt(u"check")), true);
    SetItemSelected(index, item.GetAttributeInt(u"selected") != 0, true);
}

}  // namespace ondrima

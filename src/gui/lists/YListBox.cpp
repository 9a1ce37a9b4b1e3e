/*
 * Fills a list box from XML: the base reads the control's own attributes, then each "item" element
 * becomes a row, and the selected row is set last.
 */
#include "gui/lists/YListBox.h"

#include "base/text/YXmlItem.h"

namespace ondrima {

YListBoxItem::YListBoxItem() {
    YContentData& empty = content.Edit();
    empty.alignment = YAlignment::Left;
    empty.textFlags = kLabelTextFlags;
}

void YListBoxItem::LoadXml(const YXmlItem& element) {
    content.Edit().LoadXml(element);
    // Each flag's present value is the fallback, so a missing attribute leaves it as it was.
    flags.check = CheckStateOf(element.GetAttributeInt(u"check", static_cast<int>(flags.check)));
    flags.hasCheckBox = element.GetAttributeInt(u"hascheckbox", flags.hasCheckBox) != 0;
    flags.enabled = element.GetAttributeInt(u"enabled", flags.enabled) != 0;
    flags.selected = element.GetAttributeInt(u"selected", flags.selected) != 0;
}

// Without a "selected" attribute the index is -1, which SetSelectedIndex ignores.
void YListBox::LoadXml(const YXmlItem& element) {
    YListBoxT::LoadXml(element);
    for (const YXmlItem& row : element.SubItems(u"item")) {
        auto item = std::make_unique<YListBoxItem>();
        item->LoadXml(row);
        AddItem(std::move(item));
    }
    // The base has read this too, but before there were items.
    SetSelectedIndex(element.GetAttributeInt(u"selected", -1));
}

}  // namespace ondrima

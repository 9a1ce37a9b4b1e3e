/*
 * Extends an edit with a button that opens a menu of texts. The constructor connects the button to
 * ShowMenu and the closing of the menu to OnItemChosen, which puts the chosen item's text into the
 * edit. SetItems replaces the menu's rows, and LoadXml ends by calling it.
 */
#include "gui/inputs/YComboEdit.h"

#include "base/text/YXmlItem.h"
#include "gui/controls/UsageHelp.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YLayoutSide.h"

namespace ondrima {

YComboEdit::YComboEdit(YControl* parent, const YString& id) : YEdit(parent, id) {
    CreateMenuButton();
}

void YComboEdit::CreateMenuButton() {
    auto& button = AddLayout<YLayoutRight>().Add<YButton>(u"Menu", CreateIconContent(YStdIcon::Down));
    button.flags.useParentHelp = true;
    button.OnClick.Connect(this, &YComboEdit::ShowMenu);
    menu.OnClose.Connect(this, &YComboEdit::OnItemChosen);
}

YComboEdit::~YComboEdit() {
    DisconnectAll();  // A menu that is still open closes as it dies.
}

void YComboEdit::SetItems(std::span<const YString> texts) {
    menu.EditItems([&](YMenu::ItemList& rows) {
        rows.Clear();
        for (const YString& itemText : texts) rows.Append(std::make_unique<YMenuItem>(CreateTextContent(itemText), 0));
    });
}

void YComboEdit::ShowMenu() {
    menu.Show(this);
}

void YComboEdit::OnItemChosen() {
    // The menu can also close without a choice, and the text then stays as it is.
    if (menu.GetResult() != YMenu::kNoChoice) SetText(menu.GetChosenItem()->content->GetText());
}

bool YComboEdit::ProcessEvent(YSystemEvent& event) {
    if (event.key != YKey::Up && event.key != YKey::Down) return YEdit::ProcessEvent(event);
    // Other events of these two keys, such as their release, are consumed as well, so YEdit does
    // not get them.
    if (event.type == YSystemEvent::Type::KeyDown) ShowMenu();
    return true;
}

void YComboEdit::LoadXml(const YXmlItem& element) {
    YEdit::LoadXml(element);
    std::vector<YString> texts;
    if (const YXmlItem* items = element.FindSubItem("items"))
        for (const YXmlItem& item : items->SubItems("item")) texts.push_back(item.GetRequiredAttribute("text"));
    // Runs even if the element has no items, so loading such a description empties the menu.
    SetItems(texts);
}

void YComboEdit::GetUsageHelp(YXmlItem& element) const {
    const auto lock = LockShared();
    YEdit::GetUsageHelp(element);
    WriteUsageHelp(element, "Combo-edit",
                   "A combo-edit is editable like a normal edit. The button on its right side shows a menu of "
                   "predefined values.",
                   {"<control>Up, Down or Space key</control> or a click on the button shows the menu."});
}

}  // namespace ondrima

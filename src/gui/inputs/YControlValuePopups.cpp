// The ways to set a value without dragging: picking an item, and typing.

#include "base/core/YException.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/controls/YWindowMenu.h"
#include "gui/controls/YWindows.h"
#include "gui/inputs/ItemColumns.h"
#include "gui/inputs/YControlValue.h"
#include "gui/lists/YMenu.h"

namespace ondrima {
namespace {

/// The modal value of the first item's button; the standard ones lie below it.
constexpr int kFirstItemResult = 100;

/// A value's items, the one that its position stands for and the menu's columns, read at one moment; no items where
/// the control has no list to offer.
struct ValueItems {
    std::vector<YValueContent> items;
    int shown = -1;
    int columns = 0;
};

ValueItems ReadItems(const YControlValue& control) {
    const auto lock = control.LockShared();
    ValueItems read;
    if (!control.HasItemList()) return read;
    const YValue& value = *control.GetValue();
    for (int index = 0, count = value.GetItemCount(); index < count; ++index)
        read.items.push_back(value.GetItemContent(index));
    read.shown = value.GetItemIndex();
    read.columns = value.GetMenuColumnCount();
    return read;
}

}  // namespace

bool YControlValue::HasItemList() const {
    const auto lock = LockShared();
    return value && !maxValue && value->GetItemCount() > 0;
}

void YControlValue::ShowValueMenu() {
    if (!menuAllowed) return;
    const ValueItems read = ReadItems(*this);
    if (read.items.empty()) return;
    const std::vector<int> columnStarts = FindColumnStarts(read.items);
    columnStarts.empty() ? ShowPlainMenu(read.items, read.shown, read.columns)
                         : RunColumnWindow(read.items, columnStarts);
}

void YControlValue::ShowPlainMenu(std::span<const YValueContent> items, int shown, int columns) {
    popupMenu = std::make_unique<YMenu>();
    popupMenu->EditItems([&](YMenu::ItemList& rows) {
        for (const YValueContent& item : items)
            rows.Append(std::make_unique<YMenuItem>(CreateValueContent(item), rows.Count()));
    });
    if (columns > 0) popupMenu->SetColumnCount(columns);
    // So that the menu opens on what the control shows, and Enter at once keeps it; for a value that names no item,
    // on the nearest, which Enter then sets.
    popupMenu->SetSelectedIndex(shown);
    popupMenu->OnClose.Connect(this, &YControlValue::OnValueMenuChoice);
    popupMenu->Show(this);
}

void YControlValue::RunColumnWindow(std::span<const YValueContent> items, std::span<const int> columnStarts) {
    YWindowMenu popup(GetId() + "Menu");
    popup.InheritStyle(this);
    // If the first button had the focus, the release of the Enter that opened the popup would click it.
    popup.flags.focusable = true;
    for (int index = 0; index < std::ssize(items); ++index) {
        if (std::ranges::binary_search(columnStarts, index)) popup.AddLayout<YLayoutLeft>();
        auto& button =
            popup.GetLastLayout()->Add<YButton>(YString::FromInteger(index), CreateValueContent(items[index]));
        button.modalValue = static_cast<YModalValue>(kFirstItemResult + index);
    }
    popup.UpdateLayout();
    popup.MoveWindowOnScreen(GetCursorScreenPosition());

    const ControlRef self(this);
    const int chosen = static_cast<int>(popup.ShowModal(this)) - kFirstItemResult;
    if (self) ChooseItem(chosen);
}

void YControlValue::OnValueMenuChoice() {
    if (popupMenu) ChooseItem(SaturatingInt(popupMenu->GetResult()));
}

void YControlValue::ChooseItem(int index) {
    const auto lock = LockExclusive();
    if (index < 0 || !value) return;
    value->SetItemIndex(index);
    FireClick();
    Refresh();
}

void YControlValue::EnterValue(bool onMaximum) {
    const YValue* target = GetTarget(onMaximum);
    const auto& createDialog = YWindows::Instance().createTextEntry;
    if (!target || !createDialog) return;

    const OverrideCursorScope ordinaryCursor(std::nullopt);
    entryDialog = createDialog({.owner = *this,
                                .prompt = Translate(onMaximum ? u"Enter a new maximum value" : u"Enter a new value"),
                                .text = target->GetDisplayText(),
                                .filter = target->GetCharFilter(),
                                .onEntered = [this, onMaximum](const YString& text) { ApplyText(text, onMaximum); }});
    entryDialog->Show(this);
}

}  // namespace ondrima

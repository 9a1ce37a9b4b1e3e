#pragma once

#include <memory>
#include <utility>

#include "base/core/YList.h"
#include "gui/lists/YListBoxBase.h"

namespace ondrima {

/// A list box with a list of items. An `Item` has a member `YListItemFlags flags`, and answers GetContent and GetText.
template <class Item>
class YListBoxT : public YListBoxBase {
public:
    using ItemList = YList<std::unique_ptr<Item>>;

    explicit YListBoxT(YControl* parent, const YString& id = {}) : YListBoxBase(parent, id) {}
    /// An item may take a window with it, and so cause events here; they must find an empty list.
    ~YListBoxT() override { ownItems.Clear(); }

    /// Posted when the user or a saved state has changed an item's check state.
    YEvent<YOnItemParams<Item*>> OnItemCheck;

    Item& AddItem(std::unique_ptr<Item> item) {
        const auto lock = LockExclusive();
        Item& added = *items->Append(std::move(item));
        Redraw();
        return added;
    }
    /// Appends `Item(arguments...)`.
    template <class... Arguments>
    Item& EmplaceItem(Arguments&&... arguments) {
        return AddItem(std::make_unique<Item>(std::forward<Arguments>(arguments)...));
    }
    void RemoveAllItems() {
        EditItems([](ItemList& list) { list.Clear(); });
    }
    /// Has `edit` change the list in any way, and then redraws once. Unlike emptying and refilling the list in steps,
    /// this keeps the selected index and the view where the new items allow it.
    template <class Edit>
    void EditItems(Edit edit) {
        const auto lock = LockExclusive();
        OnItemCheck.ClearQueue();  // It points at items.
        edit(*items);
        Redraw();
    }
    /// Shows a list that someone else owns, and keeps for as long as the list box is used.
    void SetItemList(ItemList& borrowed) {
        EditItems([&](ItemList&) { items = &borrowed; });
    }

    const ItemList& GetItems() const { return *items; }
    /// Throws for an invalid index.
    Item& GetItem(int index) const { return *items->At(index); }
    /// The item at the selected index; null in an empty list.
    Item* GetSelectedItem() const { return IsValidIndex(GetSelectedIndex()) ? &GetItem(GetSelectedIndex()) : nullptr; }

    int GetItemCount() const override { return items->Count(); }
    YListItemFlags GetItemFlags(int index) const override { return GetItem(index).flags; }
    YContentDataRef GetItemContent(int index) const override { return GetItem(index).GetContent(); }
    YString GetItemText(int index) const override { return GetItem(index).GetText(); }

protected:
    void StoreItemFlags(int index, YListItemFlags itemFlags) override { GetItem(index).flags = itemFlags; }
    void MoveItem(int from, int to) override { items->Insert(to, items->TakeAt(from)); }
    void NotifyItemCheck(int index) override { OnItemCheck.Post({this, &GetItem(index)}); }

private:
    ItemList ownItems;
    ItemList* items = &ownItems;
};

}  // namespace ondrima

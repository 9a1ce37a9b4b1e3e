/*
 * Moves the frequency areas between memory and an XML element. The same functions serve both
 * directions, and the store's mode decides which way the data goes. FrequencyAreas::Store takes
 * the lock once for the whole pass, so the item and edge functions under it take none.
 */
#include "audio/effect/FrequencyAreas.h"

#include "base/core/Numbers.h"
#include "base/text/YXmlStore.h"
#include "base/values/YValueNumber.h"

namespace ondrima {
namespace {

constexpr int kDefaultRowHeight = 20;
constexpr double kDefaultAlpha = 0.5;
constexpr int kCheckStateBits = 3;

/// In the stored form of the value that edits it.
void StoreEdge(YXmlStore store, double& edge) {
    constexpr double kDefault = FrequencyAreas::Item::kDefaultEdge;
    YValueNumber<double> value(kDefault, kDefault, kDefault);
    if (store.IsSaving()) {
        value.variable.Set(edge);
        value.SaveXml(store.GetItem());
    } else {
        value.LoadXml(store.GetItem());
        // A document's NaN or infinity becomes 2, which is 100 Hz, so the edges stay finite.
        edge = FiniteOr(value.variable.Get(), kDefault);
    }
}

void StoreItemList(YXmlStore store, std::vector<FrequencyAreas::Item>& items) {
    YXmlItem& element = store.GetItem();
    if (store.IsSaving()) {
        // The old items go first, or a second save into the same element would add to them.
        element.RemoveSubItems("Item");
        for (FrequencyAreas::Item& item : items) item.Store(store.At(element.AddSubItem("Item")));
    } else {
        items.clear();
        for (YXmlItem& child : element.SubItems("Item")) items.emplace_back().Store(store.At(child));
    }
}

}  // namespace

void FrequencyAreas::Item::Store(YXmlStore store) {
    StoreEdge(store.SubItem("Min"), minimum);
    StoreEdge(store.SubItem("Max"), maximum);

    // The colour travels as text, so it is formatted before the attributes are handled and parsed
    // only after a load.
    YString colorText = FormatColorHex(color);
    store.Attribute("Color", colorText, YString());
    store.Attribute("Enabled", checkState, 1);
    store.Attribute("Row", row);
    store.Attribute("Height", height);
    store.Attribute("Name", name);
    if (store.IsLoading()) {
        color = ParseColorHex(colorText);
        // Keeps the two low bits, and so the range 0 to 3: a stored 7 becomes 3, and a stored 4
        // becomes 0.
        checkState &= kCheckStateBits;
    }
}

void FrequencyAreas::Store(YXmlStore store) {
    const YLocker locker(lock);
    StoreItemList(store, items);
    store.OptionalAttribute("RowHeight", rowHeight, kDefaultRowHeight);
    store.OptionalAttribute("FromTop", fromTop);
    store.OptionalAttribute("InvertRows", invertRows);
    // Stored documents rely on an absent one being off, though it starts on.
    store.OptionalAttribute("MaximizeRows", maximizeRows);
    store.OptionalAttribute("Alpha", alpha, kDefaultAlpha);
    alpha = FiniteOr(alpha, kDefaultAlpha);
}

}  // namespace ondrima

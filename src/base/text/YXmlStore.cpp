/*
 * Keeps arrays of numbers in an element, one entry at a time, in the direction that the store
 * carries. Saving writes attributes straight to the element, while loading looks each entry up
 * through FindEntry, which turns to an attribute only when there is no sub-item of that name.
 */
#include "base/text/YXmlStore.h"

#include "base/core/NumberText.h"

namespace ondrima {
namespace {

constexpr int kArrayDecimals = 6;

YString EntryName(const YString& prefix, std::int64_t index) {
    return prefix + YString::FromInteger(index);
}

std::optional<YString> FindEntry(const YXmlItem& element, const YString& name) {
    // A sub-item without "value" throws, even when an attribute of the same name exists.
    if (const YXmlItem* entry = element.FindSubItem(name)) return entry->GetRequiredAttribute("value");
    if (const YString* value = element.FindAttribute(name)) return *value;
    return std::nullopt;
}

}  // namespace

std::optional<YXmlStore> YXmlStore::OptionalSubItem(const YString& name) const {
    // The check comes before SubItem, which would add the missing element to the document being
    // loaded.
    if (IsLoading() && !item->FindSubItem(name)) return std::nullopt;
    return SubItem(name);
}

void StoreFloatArrayAttributes(YXmlStore store, std::span<float> values, const YString& prefix, int firstIndex) {
    // A 64-bit index can count on from a firstIndex near the top of int without overflow.
    for (std::int64_t index = firstIndex; float& value : values) {
        const YString name = EntryName(prefix, index++);
        if (store.IsSaving())
            store.GetItem().SetAttribute(name, YString::FromDouble(value, kArrayDecimals));
        else
            value = static_cast<float>(TextToDouble(FindEntry(store.GetItem(), name).value_or(YString())));
    }
}

void StoreByteArrayAttributes(YXmlStore store, std::span<std::uint8_t> values, const YString& prefix, int firstIndex,
                              std::uint8_t fallback) {
    for (std::int64_t index = firstIndex; auto& value : values) {
        const YString name = EntryName(prefix, index++);
        if (store.IsSaving()) {
            // Both numbers become signed alike, so a value of 200 still equals a fallback of 200
            // once each is -56, and is left out.
            store.GetItem().SetAttributeInt(name, static_cast<std::int8_t>(value), static_cast<std::int8_t>(fallback));
        } else {
            const std::optional<YString> text = FindEntry(store.GetItem(), name);
            // The cast keeps the low eight bits, so -56 and 200 both load as 200.
            value = text ? static_cast<std::uint8_t>(text->ToInteger()) : fallback;
        }
    }
}

}  // namespace ondrima

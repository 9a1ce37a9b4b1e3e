#include "base/text/YXmlItem.h"

#include <algorithm>
#include <cmath>

#include "base/core/NumberText.h"
#include "base/core/SortedByName.h"
#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "base/core/YList.h"

namespace ondrima {
namespace {

constexpr int kSignificantDigits = 12;
constexpr double kSmallestStoredDifference = 1e-50;

}  // namespace

YXmlItem::YXmlItem(YString itemName, YString itemText) : name(std::move(itemName)), text(std::move(itemText)) {}

YXmlItem::YXmlItem(const YXmlItem& source) : name(source.name), text(source.text), attributes(source.attributes) {
    CopyTree(source);
}

YXmlItem::YXmlItem(YXmlItem&& source) noexcept
    : name(std::move(source.name)),
      text(std::move(source.text)),
      attributes(std::move(source.attributes)),
      subItems(std::move(source.subItems)) {
    source.Clear();
    AdoptSubItems(0);
}

YXmlItem& YXmlItem::operator=(const YXmlItem& source) {
    return *this = YXmlItem(source);
}

YXmlItem& YXmlItem::operator=(YXmlItem&& source) noexcept {
    YXmlItem contents(std::move(source));  // Clearing may delete the source.
    Clear();
    name = std::move(contents.name);
    text = std::move(contents.text);
    attributes = std::move(contents.attributes);
    subItems = std::move(contents.subItems);
    AdoptSubItems(0);
    return *this;
}

bool YXmlItem::IsNamed(const YString& otherName) const {
    return EqualsNoCase(name, otherName);
}

void YXmlItem::Clear() {
    ClearAttributes();
    text.Clear();
    ClearSubItems();
}

int YXmlItem::FindAttributeIndex(const YString& key) const {
    return BinarySearchNoCase(attributes, key, &YAttribute::name);
}

const YString* YXmlItem::FindAttribute(const YString& key) const {
    const int index = FindAttributeIndex(key);
    return index < 0 ? nullptr : &attributes[index].value;
}

YString YXmlItem::GetAttributeDefault(const YString& key, const YString& fallback) const {
    const YString* value = FindAttribute(key);
    return value ? *value : fallback;
}

YString YXmlItem::GetRequiredAttribute(const YString& key) const {
    if (const YString* value = FindAttribute(key)) return *value;
    throw YException(Format(Translate("Could not find required attribute ({0})."), key));
}

bool YXmlItem::GetAttributeBool(const YString& key, bool fallback) const {
    return GetAttributeInt64(key, fallback) != 0;
}

int YXmlItem::GetAttributeInt(const YString& key, int fallback) const {
    return static_cast<int>(GetAttributeInt64(key, fallback));
}

std::int64_t YXmlItem::GetAttributeInt64(const YString& key, std::int64_t fallback) const {
    const YString* value = FindAttribute(key);
    return value ? value->ToInteger() : fallback;
}

std::uint64_t YXmlItem::GetAttributeUInt64(const YString& key, std::uint64_t fallback) const {
    return static_cast<std::uint64_t>(GetAttributeInt64(key, static_cast<std::int64_t>(fallback)));
}

double YXmlItem::GetAttributeDouble(const YString& key, double fallback) const {
    const YString* value = FindAttribute(key);
    return value ? TextToDouble(*value) : fallback;
}

bool YXmlItem::HasAttribute(const YString& key) const {
    foundAttribute = FindAttributeIndex(key);
    return foundAttribute >= 0;
}

YString YXmlItem::GetAttribute() const {
    if (foundAttribute >= 0) return attributes[foundAttribute].value;
    throw YException("There is no attribute in the cache. Previous call to HasAttribute probably did not succeed.");
}

void YXmlItem::SetAttribute(const YString& key, YString value, const std::optional<YString>& omitted) {
    if (omitted && value == *omitted) return RemoveAttribute(key);

    if (const int index = FindAttributeIndex(key); index >= 0) {
        attributes[index].value = std::move(value);
        return;
    }
    const auto place = std::ranges::lower_bound(attributes, key, LessNoCase(), &YAttribute::name);
    const auto added = attributes.insert(place, {key, std::move(value)});
    if (foundAttribute >= added - attributes.begin()) ++foundAttribute;
}

void YXmlItem::SetAttributeBool(const YString& key, bool value, std::optional<bool> omitted) {
    SetAttributeInt64(key, value, omitted);
}

void YXmlItem::SetAttributeInt(const YString& key, int value, std::optional<int> omitted) {
    SetAttributeInt64(key, value, omitted);
}

void YXmlItem::SetAttributeInt64(const YString& key, std::int64_t value, std::optional<std::int64_t> omitted) {
    if (value == omitted) return RemoveAttribute(key);
    SetAttribute(key, YString::FromInteger(value));
}

void YXmlItem::SetAttributeUInt64(const YString& key, std::uint64_t value, std::optional<std::uint64_t> omitted) {
    if (value == omitted) return RemoveAttribute(key);
    SetAttribute(key, YString::FromUnsigned(value));
}

void YXmlItem::SetAttributeDouble(const YString& key, double value, std::optional<double> omitted) {
    if (omitted && std::abs(value - *omitted) < kSmallestStoredDifference) return RemoveAttribute(key);
    SetAttribute(key, YString::FromDouble(value, kSignificantDigits));
}

void YXmlItem::RemoveAttribute(const YString& key) {
    const int index = FindAttributeIndex(key);
    if (index < 0) return;
    attributes.erase(attributes.begin() + index);
    if (foundAttribute == index) foundAttribute = -1;
    if (foundAttribute > index) --foundAttribute;
}

void YXmlItem::ClearAttributes() {
    attributes.clear();
    foundAttribute = -1;
}

void YXmlItem::CopyAttributes(const YXmlItem& source) {
    foundAttribute = -1;
    attributes = source.attributes;
}

YXmlItem& YXmlItem::GetSubItem(int index) {
    return const_cast<YXmlItem&>(std::as_const(*this).GetSubItem(index));
}

const YXmlItem& YXmlItem::GetSubItem(int index) const {
    if (index < 0 || index >= GetSubItemCount()) ThrowIndexOutOfRange();
    return *subItems[index];
}

YXmlItem* YXmlItem::FindSubItem(const YString& itemName) {
    return const_cast<YXmlItem*>(std::as_const(*this).FindSubItem(itemName));
}

const YXmlItem* YXmlItem::FindSubItem(const YString& itemName) const {
    for (const auto& item : subItems)
        if (item->IsNamed(itemName)) return item.get();
    return nullptr;
}

YXmlItem* YXmlItem::FindSubItemByAttribute(const YString& itemName, const YString& key, const YString& value) {
    return const_cast<YXmlItem*>(std::as_const(*this).FindSubItemByAttribute(itemName, key, value));
}

const YXmlItem* YXmlItem::FindSubItemByAttribute(const YString& itemName, const YString& key,
                                                 const YString& value) const {
    for (const YXmlItem& item : SubItems(itemName))
        if (const YString* found = item.FindAttribute(key); found && EqualsNoCase(*found, value)) return &item;
    return nullptr;
}

YXmlItem& YXmlItem::GetRequiredSubItem(const YString& itemName) {
    return const_cast<YXmlItem&>(std::as_const(*this).GetRequiredSubItem(itemName));
}

const YXmlItem& YXmlItem::GetRequiredSubItem(const YString& itemName) const {
    if (const YXmlItem* item = FindSubItem(itemName)) return *item;
    throw YException(Format(Translate("Could not find required subitem ({0})."), itemName));
}

bool YXmlItem::HasSubItem(const YString& itemName) const {
    foundSubItem = FindSubItem(itemName);
    return foundSubItem != nullptr;
}

YXmlItem& YXmlItem::GetSubItem() {
    return const_cast<YXmlItem&>(std::as_const(*this).GetSubItem());
}

const YXmlItem& YXmlItem::GetSubItem() const {
    if (foundSubItem) return *foundSubItem;
    throw YException("There is no subitem in the cache. Previous call to HasSubItem probably did not succeed.");
}

YXmlItem& YXmlItem::AddSubItem(YString itemName, YString itemText) {
    return AddSubItem(YXmlItem(std::move(itemName), std::move(itemText)));
}

YXmlItem& YXmlItem::AddSubItem(YXmlItem item) {
    subItems.push_back(std::make_unique<YXmlItem>(std::move(item)));
    AdoptSubItems(GetSubItemCount() - 1);
    return *subItems.back();
}

YXmlItem& YXmlItem::ObtainSubItem(const YString& itemName) {
    YXmlItem* item = FindSubItem(itemName);
    return item ? *item : AddSubItem(itemName);
}

void YXmlItem::CopyTree(const YXmlItem& source) {
    // All are copied before any is added, since this element may be part of the source.
    std::vector<std::unique_ptr<YXmlItem>> copies;
    for (const auto& item : source.subItems) copies.push_back(std::make_unique<YXmlItem>(*item));

    const int first = GetSubItemCount();
    subItems.insert(subItems.end(), std::move_iterator(copies.begin()), std::move_iterator(copies.end()));
    AdoptSubItems(first);
}

std::unique_ptr<YXmlItem> YXmlItem::DetachSubItemAt(int index) {
    if (&GetSubItem(index) == foundSubItem) foundSubItem = nullptr;
    std::unique_ptr<YXmlItem> item = std::move(subItems[index]);
    subItems.erase(subItems.begin() + index);
    AdoptSubItems(index);
    item->parent = nullptr;
    return item;
}

void YXmlItem::RemoveSubItems(const YString& itemName) {
    for (int index = GetSubItemCount() - 1; index >= 0; --index)
        if (subItems[index]->IsNamed(itemName)) RemoveSubItemAt(index);
}

void YXmlItem::ClearSubItems() {
    subItems.clear();
    foundSubItem = nullptr;
}

int YXmlItem::GetDepth() const {
    return parent ? parent->GetDepth() + 1 : 0;
}

YXmlItem* YXmlItem::GetSibling(int offset) const {
    const int index = indexInParent + offset;
    return parent && index >= 0 && index < parent->GetSubItemCount() ? &parent->GetSubItem(index) : nullptr;
}

void YXmlItem::AdoptSubItems(int first) {
    for (int index = first; index < GetSubItemCount(); ++index) {
        subItems[index]->parent = this;
        subItems[index]->indexInParent = index;
    }
}

}  // namespace ondrima

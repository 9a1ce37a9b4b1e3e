#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/core/YString.h"
#include "base/text/XmlItemRange.h"
#include "base/text/YAttribute.h"

namespace ondrima {

/// One element of an XML document: a name, a text, attributes sorted by name, and sub-items in document order.
/// Names compare without regard to case and accents. A sub-item keeps its address for as long as it lives.
/// A tree belongs to one thread at a time.
///
///     for (const YXmlItem& point : curve.SubItems("Point"))
///         Add(point.GetAttributeDouble("X"), point.GetAttributeDouble("Y", 0.5));
class YXmlItem {
public:
    YXmlItem() = default;
    explicit YXmlItem(YString itemName, YString itemText = {});

    // Copying and moving carry the name, the text, the attributes and the sub-items. A new element is the top of its
    // own tree; one that is assigned to keeps its place. The source may be a descendant of the target.
    YXmlItem(const YXmlItem& source);
    YXmlItem(YXmlItem&& source) noexcept;
    YXmlItem& operator=(const YXmlItem& source);
    YXmlItem& operator=(YXmlItem&& source) noexcept;
    void Assign(const YXmlItem& source) { *this = source; }

    const YString& GetName() const { return name; }
    void SetName(YString newName) { name = std::move(newName); }
    bool IsNamed(const YString& otherName) const;

    const YString& GetText() const { return text; }
    void SetText(YString newText) { text = std::move(newText); }

    /// Drops the attributes, the text and the sub-items. The name stays.
    void Clear();

    // Reading attributes. The fallback stands for an absent attribute only: of one that is there, the number at its
    // start counts, and text that is no number reads as 0.

    std::span<const YAttribute> Attributes() const { return attributes; }
    /// The value, or null. Valid until the attributes change.
    const YString* FindAttribute(const YString& key) const;
    YString GetAttributeDefault(const YString& key, const YString& fallback = {}) const;
    /// Throws when the attribute is absent.
    YString GetRequiredAttribute(const YString& key) const;
    bool GetAttributeBool(const YString& key, bool fallback = false) const;
    int GetAttributeInt(const YString& key, int fallback = 0) const;
    std::int64_t GetAttributeInt64(const YString& key, std::int64_t fallback = 0) const;
    std::uint64_t GetAttributeUInt64(const YString& key, std::uint64_t fallback = 0) const;
    /// Stored text can give any number, an infinite one too.
    double GetAttributeDouble(const YString& key, double fallback = 0) const;

    /// Remembers what it finds for GetAttribute, and so writes to the element: threads that share a constant tree
    /// use FindAttribute.
    bool HasAttribute(const YString& key) const;
    /// The value that the last HasAttribute found; throws if it found none or the attribute has gone.
    YString GetAttribute() const;

    // Writing attributes. An attribute that exists keeps the spelling of its name. A value equal to `omitted` removes
    // the attribute, which is how stored documents leave out their defaults.

    void SetAttribute(const YString& key, YString value, const std::optional<YString>& omitted = std::nullopt);
    /// Writes 1 or 0.
    void SetAttributeBool(const YString& key, bool value, std::optional<bool> omitted = std::nullopt);
    void SetAttributeInt(const YString& key, int value, std::optional<int> omitted = std::nullopt);
    void SetAttributeInt64(const YString& key, std::int64_t value, std::optional<std::int64_t> omitted = std::nullopt);
    void SetAttributeUInt64(const YString& key, std::uint64_t value,
                            std::optional<std::uint64_t> omitted = std::nullopt);
    /// Writes 12 significant digits. Values less than 1e-50 apart count as equal.
    void SetAttributeDouble(const YString& key, double value, std::optional<double> omitted = std::nullopt);

    void RemoveAttribute(const YString& key);
    void ClearAttributes();
    /// Replaces the attributes with those of `source`.
    void CopyAttributes(const YXmlItem& source);

    // Finding sub-items. A search by name gives the first of that name among the direct sub-items.

    /// For a range-based loop over the sub-items, all or those of one name.
    XmlItemRange<YXmlItem> SubItems() { return {*this, std::nullopt}; }
    XmlItemRange<const YXmlItem> SubItems() const { return {*this, std::nullopt}; }
    XmlItemRange<YXmlItem> SubItems(const YString& itemName) { return {*this, itemName}; }
    XmlItemRange<const YXmlItem> SubItems(const YString& itemName) const { return {*this, itemName}; }

    int GetSubItemCount() const { return static_cast<int>(subItems.size()); }
    /// Throws "Index out of range." for a bad index.
    YXmlItem& GetSubItem(int index);
    const YXmlItem& GetSubItem(int index) const;

    YXmlItem* FindSubItem(const YString& itemName);
    const YXmlItem* FindSubItem(const YString& itemName) const;
    /// The value too compares without regard to case and accents.
    YXmlItem* FindSubItemByAttribute(const YString& itemName, const YString& key, const YString& value);
    const YXmlItem* FindSubItemByAttribute(const YString& itemName, const YString& key, const YString& value) const;
    /// Throws when there is none.
    YXmlItem& GetRequiredSubItem(const YString& itemName);
    const YXmlItem& GetRequiredSubItem(const YString& itemName) const;

    /// Remembers what it finds for GetSubItem, as HasAttribute does.
    bool HasSubItem(const YString& itemName) const;
    /// The sub-item that the last HasSubItem found; throws if it found none or the sub-item has gone.
    YXmlItem& GetSubItem();
    const YXmlItem& GetSubItem() const;

    // Adding and removing sub-items.

    /// Appends a new sub-item.
    YXmlItem& AddSubItem(YString itemName, YString itemText = {});
    /// Appends a whole tree, copied or moved.
    YXmlItem& AddSubItem(YXmlItem item);
    /// The first sub-item of that name, appended if there was none.
    YXmlItem& ObtainSubItem(const YString& itemName);
    /// Appends copies of the sub-items of `source`.
    void CopyTree(const YXmlItem& source);

    /// These throw "Index out of range." for a bad index, and for an element that is not a sub-item of this one.
    void RemoveSubItemAt(int index) { DetachSubItemAt(index); }
    void RemoveSubItem(const YXmlItem& item) { DetachSubItemAt(IndexOf(item)); }
    std::unique_ptr<YXmlItem> DetachSubItemAt(int index);
    /// All of that name, if there are any.
    void RemoveSubItems(const YString& itemName);
    void ClearSubItems();

    // The place in the tree. Null where there is no such element.

    YXmlItem* GetParent() const { return parent; }
    YXmlItem* GetPreviousSibling() const { return GetSibling(-1); }
    YXmlItem* GetNextSibling() const { return GetSibling(1); }
    /// The number of ancestors.
    int GetDepth() const;
    /// -1 for an element that is not a sub-item of this one.
    int IndexOf(const YXmlItem& item) const { return item.parent == this ? item.indexInParent : -1; }

private:
    friend class YXMLParser;  // Hands over whole attribute lists, which may hold a name twice.

    int FindAttributeIndex(const YString& key) const;
    YXmlItem* GetSibling(int offset) const;
    /// Tells the sub-items from `first` on where they stand.
    void AdoptSubItems(int first);

    YString name;
    YString text;
    std::vector<YAttribute> attributes;
    std::vector<std::unique_ptr<YXmlItem>> subItems;
    YXmlItem* parent = nullptr;
    int indexInParent = 0;
    mutable int foundAttribute = -1;
    mutable const YXmlItem* foundSubItem = nullptr;
};

}  // namespace ondrima

#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

#include "base/core/NamedEnum.h"
#include "base/text/YXmlItem.h"

namespace ondrima {

/// What YXmlStore can keep in an attribute. A named enumeration is kept by name. Any other goes through an int, which
/// its owner checks, since a stored number may be anything.
template <class T>
concept XmlAttributeValue = std::is_arithmetic_v<T> || std::same_as<T, YString> || NamedEnum<T>;

/// An element and a direction, so that one routine describes a document for both saving and loading. Passed by value.
///
///     void Controller::Store(YXmlStore store) {
///         store.Attribute("ParameterName", parameterName);
///         store.OptionalAttribute("Range", range, 1.0);
///         if (auto step = store.OptionalSubItem("Step")) StoreFloatArrayAttributes(*step, steps, "Item");
///     }
class YXmlStore {
public:
    static YXmlStore Saving(YXmlItem& element) { return {element, true}; }
    static YXmlStore Loading(YXmlItem& element) { return {element, false}; }

    bool IsSaving() const { return saving; }
    bool IsLoading() const { return !saving; }
    YXmlItem& GetItem() const { return *item; }

    /// The same direction on another element.
    YXmlStore At(YXmlItem& element) const { return {element, saving}; }

    /// The first sub-item of that name, made in either direction if there is none.
    YXmlStore SubItem(const YString& name) const { return At(item->ObtainSubItem(name)); }

    /// As SubItem, but loading gives nothing if there is none.
    std::optional<YXmlStore> OptionalSubItem(const YString& name) const;

    /// Always written. An absent attribute leaves the variable as it is.
    template <XmlAttributeValue T>
    void Attribute(const YString& key, T& variable) const {
        Transfer<T>(key, variable, variable, std::nullopt);
    }

    /// Always written. An absent attribute reads as `fallback`.
    template <XmlAttributeValue T>
    void Attribute(const YString& key, T& variable, const std::type_identity_t<T>& fallback) const {
        Transfer<T>(key, variable, fallback, std::nullopt);
    }

    /// Left out of the document when it equals `fallback`, which an absent attribute reads as.
    template <XmlAttributeValue T>
    void OptionalAttribute(const YString& key, T& variable, const std::type_identity_t<T>& fallback = {}) const {
        Transfer<T>(key, variable, fallback, fallback);
    }

    /// The same three for a variable that threads share. Saving does not write to it.
    template <XmlAttributeValue T>
    void Attribute(const YString& key, std::atomic<T>& variable) const {
        TransferShared<T>(key, variable, variable, std::nullopt);
    }
    template <XmlAttributeValue T>
    void Attribute(const YString& key, std::atomic<T>& variable, const std::type_identity_t<T>& fallback) const {
        TransferShared<T>(key, variable, fallback, std::nullopt);
    }
    template <XmlAttributeValue T>
    void OptionalAttribute(const YString& key, std::atomic<T>& variable,
                           const std::type_identity_t<T>& fallback = {}) const {
        TransferShared<T>(key, variable, fallback, fallback);
    }

private:
    YXmlStore(YXmlItem& element, bool save) : item(&element), saving(save) {}

    template <class T>
    void Transfer(const YString& key, T& variable, const T& fallback, const std::optional<T>& omitted) const {
        if (saving)
            Write(key, variable, omitted);
        else
            variable = Read(key, fallback);
    }

    template <class T>
    void TransferShared(const YString& key, std::atomic<T>& variable, T fallback, std::optional<T> omitted) const {
        T value = variable;
        Transfer<T>(key, value, fallback, omitted);
        if (!saving) variable = value;
    }

    template <class T>
    void Write(const YString& key, const T& value, const std::optional<T>& omitted) const {
        if constexpr (std::same_as<T, YString>)
            item->SetAttribute(key, value, omitted);
        else if constexpr (NamedEnum<T>)
            value == omitted ? item->RemoveAttribute(key) : item->SetAttribute(key, GetEnumName(value));
        else if constexpr (std::floating_point<T>)
            item->SetAttributeDouble(key, value, omitted);
        else if constexpr (std::is_signed_v<T>)
            item->SetAttributeInt64(key, value, omitted);
        else
            item->SetAttributeUInt64(key, value, omitted);
    }

    template <class T>
    T Read(const YString& key, const T& fallback) const {
        if constexpr (std::same_as<T, YString>)
            return item->GetAttributeDefault(key, fallback);
        else if constexpr (NamedEnum<T>)
            return ParseEnum<T>(item->GetAttributeDefault(key, GetEnumName(fallback)));
        else if constexpr (std::floating_point<T>)
            return static_cast<T>(item->GetAttributeDouble(key, fallback));
        else  // A narrow integer keeps the low bits; a switch is on unless the number is 0.
            return static_cast<T>(item->GetAttributeUInt64(key, static_cast<std::uint64_t>(fallback)));
    }

    YXmlItem* item;
    bool saving;
};

// Arrays are kept as one attribute an entry, named by a prefix and the entry's index counted from `firstIndex`: Item0,
// Item1 and so on. Loading prefers a sub-item of such a name, which must have the number in its attribute "value".

/// Writes six decimals. An absent entry reads as 0.
void StoreFloatArrayAttributes(YXmlStore store, std::span<float> values, const YString& prefix, int firstIndex = 0);

inline void StoreCountedFloatArrayAttributes(YXmlStore store, std::span<float, 32> values, const YString& prefix,
                                             int firstIndex = 0) {
    StoreFloatArrayAttributes(store, values, prefix, firstIndex);
}

/// Writes signed numbers (200 as -56), and leaves out the entries that equal `fallback`.
void StoreByteArrayAttributes(YXmlStore store, std::span<std::uint8_t> values, const YString& prefix,
                              int firstIndex = 0, std::uint8_t fallback = 0);

}  // namespace ondrima

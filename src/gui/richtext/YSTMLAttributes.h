#pragma once

#include <concepts>
#include <span>

#include "base/core/NamedEnum.h"
#include "base/core/YColor.h"
#include "base/text/YAttribute.h"
#include "gui/richtext/YSTMLSize.h"

namespace ondrima {

/// The attributes of a tag, borrowed. Each Read leaves its variable alone if the attribute is absent, and none fails:
/// a text that is no number reads as 0, and an unknown identifier as the first of its list.
class YSTMLAttributes {
public:
    explicit YSTMLAttributes(std::span<const YAttribute> attributes = {}) : list(attributes) {}

    std::span<const YAttribute> GetList() const { return list; }
    /// Null if there is none; of two with one name, the one written first.
    const YString* Find(std::u16string_view name) const;

    /// A narrow integer keeps the low bits; a switch is on unless the number is 0.
    template <std::integral Integer>
    void Read(std::u16string_view name, Integer& variable, int radix = 10) const {
        if (const YString* text = Find(name)) variable = static_cast<Integer>(text->ToInteger(radix));
    }
    template <NamedEnum Enum>
    void Read(std::u16string_view name, Enum& variable) const {
        if (const YString* text = Find(name)) variable = ParseEnum<Enum>(*text);
    }
    void Read(std::u16string_view name, double& variable) const;
    void Read(std::u16string_view name, YColor& variable) const;
    void Read(std::u16string_view name, YSTMLSize& variable) const;
    void ReadHex(std::u16string_view name, std::uint8_t& variable) const { Read(name, variable, 16); }

private:
    std::span<const YAttribute> list;
};

}  // namespace ondrima

#pragma once

#include "base/core/NamedEnum.h"
#include "base/values/YValueChoice.h"

namespace ondrima {

/// All of YValueEnum that does not depend on the enumeration's type.
class YValueEnumBase : public YValueChoice {
public:
    /// The stored text is the displayed one, so a text function decides both.
    YString ToText() const override { return GetDisplayText(); }
    void FromText(const YString& text) override { SetDisplayText(text); }
    /// Reads "id", and the identifiers "default" and "value".
    void LoadDefinition(const YXmlItem& element) override;
    /// A text that names nothing selects the enumeration's fallback.
    bool ParseDisplayText(const YString& text) override { return SetItemIndex(Parse(text)); }

protected:
    YValueEnumBase(YVariable<int> binding, const EnumNameTable& identifiers, int fallbackIndex);

private:
    YString GetItemName(int index) const override { return names->Name(index); }
    int Parse(const YString& text) const { return names->Parse(text, fallback); }

    const EnumNameTable* names;
    int fallback;
};

/// A choice among the identifiers of an enumeration. The variable may be an Enum or an int.
template <NamedEnum Enum>
class YValueEnum : public YValueEnumBase {
public:
    explicit YValueEnum(YVariable<int> binding = 0)
        : YValueEnumBase(std::move(binding), NamesOf(Enum{}), static_cast<int>(FallbackOf(Enum{}))) {}
};

}  // namespace ondrima

#pragma once

#include <span>
#include <string_view>

#include "base/values/YValueChoice.h"

namespace ondrima {

class YStringList;

/// A choice among the owner's names, which must outlive the value. Their number is taken at construction.
class YValueList : public YValueChoice {
public:
    YValueList(YVariable<int> binding, std::span<const std::u16string_view> names);
    YValueList(YVariable<int> binding, const YStringList& names);
    YValueList(YVariable<int> binding, YStringList&& names) = delete;

    /// The stored text is the name itself, whatever a text function shows.
    YString ToText() const override { return GetDisplayTextFormatted(); }
    void FromText(const YString& text) override { ParseDisplayText(text); }
    /// Selects the first name that is equal ignoring case and accents. Any other text changes nothing.
    bool ParseDisplayText(const YString& text) override;

private:
    YString GetItemName(int index) const override;

    std::span<const std::u16string_view> table;
    const YStringList* list = nullptr;  ///< If set, it holds the names in place of the table.
};

}  // namespace ondrima

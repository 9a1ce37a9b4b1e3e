#pragma once

#include "base/values/YValue.h"
#include "base/values/YVariable.h"

namespace ondrima {

/// One of several names, kept as its index and stored as the name: what YValueEnum and YValueList have in common.
/// Steps stop at both ends. An index that names nothing shows the empty text.
class YValueChoice : public YValue {
public:
    bool ResetToDefault() override { return SetItemIndex(defaultIndex); }
    void LoadXml(const YXmlItem& element) override;

    const YCharFilter::Interface& GetCharFilter() const override { return YCharFilter::AllFilter; }
    YString GetDisplayTextFormatted() const override { return GetItemName(variable.Get()); }
    YValueContent GetDisplayContentAt(double position) const override { return GetItemContent(ItemAt(position)); }

    void Clamp() override;
    bool Step(int direction, int /*level*/) override { return StepBy(direction); }
    bool StepBy(int count) override;
    double Get01() const override { return PositionOfItem(variable.Get()); }
    bool Set01(double position) override { return SetItemIndex(ItemAt(position)); }

    int GetItemCount() const override { return itemCount; }
    YValueContent GetItemContent(int index) const override { return {GetItemName(index)}; }
    /// Clamps the index.
    bool SetItemIndex(int index) override { return variable.Set(Constrain(index)); }

    YVariable<int> variable;
    int defaultIndex;

protected:
    /// Clamps the variable and takes it as the default.
    YValueChoice(YVariable<int> binding, int count);

private:
    /// Empty for an index out of range.
    virtual YString GetItemName(int index) const = 0;

    int ItemAt(double position) const;
    int Constrain(int index) const;

    int itemCount;
};

}  // namespace ondrima

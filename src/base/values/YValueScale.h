#pragma once

#include <cmath>
#include <memory>

#include "base/values/YValue.h"

namespace ondrima {

/// Gives a control more resolution at the bottom of a range: its position p is the inner value's position p squared.
/// Texts, key steps, items and storage remain the inner value's, and so do the name and the text function that count.
class YValueScaleSqr : public YValue {
public:
    explicit YValueScaleSqr(std::unique_ptr<YValue> value) : owned(std::move(value)), inner(*owned) {}
    /// The value must outlive the scale.
    explicit YValueScaleSqr(YValue& value) : inner(value) {}

    YString ToText() const override { return inner.ToText(); }
    void FromText(const YString& text) override { inner.FromText(text); }
    bool ResetToDefault() override { return inner.ResetToDefault(); }
    bool SaveXml(YXmlItem& element) const override { return inner.SaveXml(element); }
    void LoadXml(const YXmlItem& element) override { inner.LoadXml(element); }
    void LoadDefinition(const YXmlItem& element) override { inner.LoadDefinition(element); }

    const YCharFilter::Interface& GetCharFilter() const override { return inner.GetCharFilter(); }
    YString GetDisplayText() const override { return inner.GetDisplayText(); }
    YString GetDisplayTextFormatted() const override { return inner.GetDisplayText(); }
    YValueContent GetDisplayContentAt(double position) const override {
        return inner.GetDisplayContentAt(ToInner(position));
    }
    bool SetDisplayText(const YString& text) override { return inner.SetDisplayText(text); }
    bool ParseDisplayText(const YString& text) override { return inner.SetDisplayText(text); }

    void Clamp() override { inner.Clamp(); }
    bool Step(int direction, int level) override { return inner.Step(direction, level); }
    bool StepBy(int count) override { return StepAlongPosition(count); }
    double Get01() const override { return FromInner(inner.Get01()); }
    bool Set01(double position) override { return inner.Set01(ToInner(position)); }

    int GetItemCount() const override { return inner.GetItemCount(); }
    YValueContent GetItemContent(int index) const override { return inner.GetItemContent(index); }
    bool SetItemIndex(int index) override { return inner.SetItemIndex(index); }
    int GetItemIndex() const override { return inner.GetItemIndex(); }

private:
    virtual double ToInner(double position) const { return position * position; }
    virtual double FromInner(double position) const { return std::sqrt(position); }

    std::unique_ptr<YValue> owned;
    YValue& inner;
};

/// The same with another power.
template <int kExponent>
class YValueScalePower : public YValueScaleSqr {
public:
    using YValueScaleSqr::YValueScaleSqr;

private:
    double ToInner(double position) const override { return std::pow(position, kExponent); }
    double FromInner(double position) const override { return std::pow(position, 1.0 / kExponent); }
};

}  // namespace ondrima

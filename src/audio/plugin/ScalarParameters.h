/*
 * Adapts each type of plain parameter to the host's positions from 0 to 1. Getters turn the
 * record's value into a position, and setters turn a position into a value, store it in the record
 * and then announce the change. The text methods convert between positions and display texts
 * without changing the record. Floats and integers share a base that also handles ramps, and a
 * group's switch reuses the adapter for switches with another place for its state.
 */
#pragma once

#include "audio/plugin/ParameterBase.h"
#include "audio/plugin/ParameterPositions.h"
#include "audio/plugin/ParameterTexts.h"
#include "audio/plugin/ParameterViews.h"

namespace ondrima {

// The adapters for each type of plain parameter. `Base` is ParameterBase or ParameterBaseCustom.

/// What floats and integers share: they have a range, and can be ramped. `kNumber` is the record's part for the type.
template <class Base, auto kNumber>
class ParameterNumberT : public Base {
public:
    using Base::Base;

    // Reads the settled value even during a ramp, so a position set while interpolating does not
    // show here.
    double GetParameter(int) const override { return PositionOf(Number(), Number().value); }
    double GetParameterDefaultValue(int) const override { return PositionOf(Number(), Number().defaultValue); }

    // During a ramp the new position goes into the processing value only, and the settled value
    // stays as it was.
    void SetParameter(int, double position, bool quiet) override {
        (this->record.interpolating ? Number().processingValue : Number().value) = ValueAt(Number(), position);
        // Comes after the store, so that whoever is told finds the new value.
        this->AnnounceChange(quiet);
    }

    bool IsParameterInterpolated(int) const override { return this->record.interpolated; }
    void SetParameterInterpolation(int, bool on) override {
        // The processing value is brought level before the flag is raised; in the other order,
        // processing could see the flag with a value left from an earlier ramp. Switching off also
        // levels it, which discards what the ramp had reached.
        Number().processingValue = Number().value;
        this->record.interpolating = on;
    }

protected:
    // Const, yet it gives a part that can be written, because the setters use it as well as the
    // getters.
    auto& Number() const { return this->record.*kNumber; }
};

template <class Base>
class ParameterFloatT final : public ParameterNumberT<Base, &YParameterInfo::real> {
public:
    using ParameterNumberT<Base, &YParameterInfo::real>::ParameterNumberT;

    YString GetParameterValueName(int) const override { return FloatParameterText(this->record, this->Number().value); }
    YString GetParameterValueNameFrom01(int, double position) const override {
        return FloatParameterText(this->record, ValueAt(this->Number(), position));
    }
    // The parsed value belongs to the parameter's own range, so it still has to be turned into a
    // position.
    double ParseParameterValueName(int, const YString& text) const override {
        return PositionOf(this->Number(), ParseFloatParameter(this->record, text));
    }
};

template <class Base>
class ParameterIntT final : public ParameterNumberT<Base, &YParameterInfo::integer> {
public:
    using ParameterNumberT<Base, &YParameterInfo::integer>::ParameterNumberT;

    AutomationType GetParameterType(int) const override { return AutomationType::Integer; }

    YString GetParameterValueName(int) const override {
        return IntegerParameterText(this->record, this->Number().value);
    }
    YString GetParameterValueNameFrom01(int, double position) const override {
        return IntegerParameterText(this->record, ValueAt(this->Number(), position));
    }
    double ParseParameterValueName(int, const YString& text) const override {
        return PositionOf(this->Number(), ParseIntegerParameter(this->record, text));
    }
};

// Built directly on the base and not on the number adapter, so it takes no part in the handling of
// ramps here. What it stores is the item's index.
template <class Base>
class ParameterEnumT final : public Base {
public:
    using Base::Base;

    AutomationType GetParameterType(int) const override { return AutomationType::Enumeration; }
    double GetParameter(int) const override { return PositionOf(Items(), Items().index); }
    double GetParameterDefaultValue(int) const override { return PositionOf(Items(), Items().defaultIndex); }

    void SetParameter(int, double position, bool quiet) override {
        Items().index = ValueAt(Items(), position);
        this->AnnounceChange(quiet);
    }

    YString GetParameterValueName(int) const override { return EnumerationParameterText(this->record, Items().index); }
    YString GetParameterValueNameFrom01(int, double position) const override {
        return EnumerationParameterText(this->record, ValueAt(Items(), position));
    }
    double ParseParameterValueName(int, const YString& text) const override {
        return PositionOf(Items(), ParseEnumerationParameter(this->record, text));
    }

private:
    YParameterInfo::EnumerationValue& Items() const { return this->record.choice; }
};

// The public methods reach the state only through Switch() and DefaultOn(), so a derived class can
// keep it elsewhere by overriding these two.
template <class Base>
class ParameterBoolT : public Base {
public:
    using Base::Base;

    AutomationType GetParameterType(int) const override { return AutomationType::Switch; }
    double GetParameter(int) const override { return Switch() ? 1 : 0; }
    /// A host's reset to the default gives a switch the state that a new instance has.
    double GetParameterDefaultValue(int) const override { return DefaultOn() ? 1 : 0; }

    void SetParameter(int, double position, bool quiet) override {
        Switch() = IsOn(position);
        this->AnnounceChange(quiet);
    }

    YString GetParameterValueName(int) const override { return SwitchText(Switch()); }
    YString GetParameterValueNameFrom01(int, double position) const override { return SwitchText(IsOn(position)); }
    // The result need not be exactly 0 or 1: "0.7" gives 0.7, which SetParameter then takes as on.
    double ParseParameterValueName(int, const YString& text) const override { return ParseSwitch(text); }

private:
    // One half itself counts as on. Setting a position and naming it share this test, so the text
    // shown for a position matches the state it would set.
    static bool IsOn(double position) { return position >= 0.5; }
    virtual std::atomic<bool>& Switch() const { return this->record.toggle.on; }
    virtual bool DefaultOn() const { return this->record.toggle.defaultOn; }
};

/// The switch of a group that has one.
class ParameterGroup final : public ParameterBoolT<ParameterBase> {
public:
    using ParameterBoolT::ParameterBoolT;

    void UpdateEditor() override {
        // There may be no open panel, and then nothing needs redrawing.
        if (ParameterPanel* open = GetPanel()) open->RefreshPanel();
    }

private:
    // The state lives outside the record, which holds only a pointer to it. The pointer is not
    // checked, so this adapter may be used only for a group whose pointer is set and stays valid.
    std::atomic<bool>& Switch() const override { return *record.group.on; }
    bool DefaultOn() const override { return record.group.defaultOn; }
};

}  // namespace ondrima

/*
 * Turns a parameter's record into a control, and tells the caller whether a label has to stand
 * beside it. The record's type decides the kind of control, and for numbers the editor's mode does
 * too. Numbers and enumerations first become a value object that points into the record and is
 * then handed over to the control; a switch is bound to the record's flag. The help is composed
 * last and set on the finished control.
 */
#include "editor/parameters/ParameterControls.h"

#include <algorithm>

#include "audio/plugin/ParameterTexts.h"
#include "base/core/StringFormatter.h"
#include "base/core/YStringList.h"
#include "base/values/YValueList.h"
#include "base/values/YValueNumber.h"
#include "base/values/YValueScale.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YCheckBox.h"
#include "gui/controls/YSelector.h"
#include "gui/inputs/YEdit.h"
#include "gui/inputs/YKnob.h"
#include "gui/inputs/YSwitcher.h"
#include "gui/inputs/YTracker.h"
#include "gui/inputs/YValueButton.h"

namespace ondrima {
namespace {

// As fractions of the range.
constexpr double kFineStep = 0.0005, kCoarseStep = 0.005;
constexpr int kSelectorHeight = 24;

// A base of EnumerationValue rather than a member: bases are built in the order of declaration, so
// the names are filled before YValueList's constructor receives them.
struct ItemNames {
    explicit ItemNames(const YParameterInfo::EnumerationValue& choice) {
        for (int item = 0; item < choice.Count(); ++item) names.Add(choice.Name(item));
    }

    YStringList names;
};

/// A list value that keeps its names.
class EnumerationValue final : private ItemNames, public YValueList {
public:
    explicit EnumerationValue(YParameterInfo::EnumerationValue& choice)
        : ItemNames(choice), YValueList(&choice.index, names) {
        defaultIndex = choice.defaultIndex;
    }
};

// A record without a text function leaves the value's own display text in place.
void UseTextFunction(YValue& value, YParameterInfo& record) {
    if (record.textFunction) value.textFunction = ForwardDisplayText(record);
}

// `number` is the record's own part for its type. The value keeps a pointer into it, so it must
// not be a copy.
template <class T, class Number>
std::unique_ptr<YValueNumber<T>> CreateNumberValue(YParameterInfo& record, Number& number) {
    auto value = std::make_unique<YValueNumber<T>>(&number.value, number.minimum, number.maximum);
    value->defaultValue = number.defaultValue;
    if (!record.format.IsEmpty()) value->format = record.format;
    UseTextFunction(*value, record);
    return value;
}

std::unique_ptr<YValue> CreateFloatValue(YParameterInfo& record) {
    auto value = CreateNumberValue<double>(record, record.real);
    const double range = record.real.maximum - record.real.minimum;
    // A range of 0 to 20 gives steps of 0.01 and 0.1. The maximum matters only for a negative
    // range, where the coarse product would be the smaller one.
    SetIncrements(*value, kFineStep * range, std::max(kCoarseStep * range, kFineStep * range));
    switch (record.real.curve) {
        case ParameterCurve::Square: return std::make_unique<YValueScaleSqr>(std::move(value));
        case ParameterCurve::FourthPower: return std::make_unique<YValueScalePower<4>>(std::move(value));
        default: return value;
    }
}

ParameterControl CreateNumberControl(const YParameterInfo& record, YControl& parent, EditorMode mode,
                                     std::unique_ptr<YValue> value) {
    const YString& id = record.identifier;
    // An integer's wish for a switcher outranks the mode; a float ignores that flag.
    if (record.type == ParameterType::Integer && record.layout.asSwitcher)
        return {parent.Add<YSwitcher>(id, std::move(value)), true};
    if (mode == EditorMode::Sliders) return {parent.Add<YTracker>(id, std::move(value)), true};
    if (mode == EditorMode::Buttons) return {parent.Add<YValueButton>(id, std::move(value)), true};
    // What remains is the knob, which carries the name as its title and so needs no label.
    auto& knob = parent.Add<YKnob>(id, std::move(value));
    knob.SetTitleContent(CreateTextContent(record.name));
    return {knob, false};
}

YControl& CreateEnumerationControl(YParameterInfo& record, YControl& parent) {
    std::unique_ptr<YValue> value = std::make_unique<EnumerationValue>(record.choice);
    UseTextFunction(*value, record);
    if (!record.layout.asSelector) return parent.Add<YSwitcher>(record.identifier, std::move(value));
    auto& selector = parent.Add<YSelector>(record.identifier, std::move(value));
    selector.markerStyle = true;
    selector.layoutHints.minClientSize.height = kSelectorHeight;
    return selector;
}

// Check box and button both display the name, which is why CreateControl asks for no label.
YControl& CreateSwitchControl(YParameterInfo& record, YControl& parent) {
    const YContentDataRef name = CreateTextContent(record.name);
    if (!record.layout.asSwitchButton) return parent.Add<YCheckBox>(record.identifier, name, &record.toggle.on);
    auto& button = parent.Add<YButton>(record.identifier, name);
    button.switchable = true;
    button.BindSwitchedState(&record.toggle.on);
    return button;
}

ParameterControl CreateControl(YParameterInfo& record, YControl& parent, EditorMode mode) {
    switch (record.type) {
        case ParameterType::Float: return CreateNumberControl(record, parent, mode, CreateFloatValue(record));
        case ParameterType::Integer:
            return CreateNumberControl(record, parent, mode, CreateNumberValue<int>(record, record.integer));
        case ParameterType::Enumeration: return {CreateEnumerationControl(record, parent), true};
        case ParameterType::Switch: return {CreateSwitchControl(record, parent), false};
        // Catches every remaining type, so the caller must deal with groups, push buttons and None
        // beforehand. The edit only starts from the record's text;
        // YPluginParameters::OnControlChange copies changes back.
        default: return {parent.Add<YEdit>(record.identifier, record.text), true};
    }
}

template <class Number, class TextOf>
YString HelpWithRange(const YParameterInfo& record, const Number& number, TextOf textOf) {
    return record.help + Format(u"<p><range>Range: {0} to {1}, default {2}</range>", textOf(record, number.minimum),
                                textOf(record, number.maximum), textOf(record, number.defaultValue));
}

YString ComposeHelp(const YParameterInfo& record) {
    // A parameter without help stays without: the range alone is not shown.
    if (record.help.IsEmpty()) return {};
    if (record.type == ParameterType::Float) return HelpWithRange(record, record.real, FloatParameterText);
    if (record.type == ParameterType::Integer) return HelpWithRange(record, record.integer, IntegerParameterText);
    return record.help;
}

}  // namespace

ParameterControl CreateParameterControl(YParameterInfo& record, YControl& parent, EditorMode mode) {
    const ParameterControl made = CreateControl(record, parent, mode);
    made.control.SetHelp(ComposeHelp(record));
    return made;
}

}  // namespace ondrima

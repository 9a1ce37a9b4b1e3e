/*
 * Writes one parameter's value to an attribute of an XML element and reads it back, in a form
 * chosen by the record's type. Saving and loading build the attribute's name in the same way, so
 * both have to use a key form that gives the same name. Saving can work from a copy of the value
 * taken earlier, while loading writes straight into the record and announces nothing.
 */
#include "audio/plugin/ParameterState.h"

#include <algorithm>

#include "base/core/NumberText.h"
#include "base/core/Numbers.h"
#include "base/text/YXmlItem.h"

namespace ondrima {
namespace {

constexpr char16_t kByNameSuffix[] = u"Enum";

// Trimming takes digits, spaces and control characters off the end only: "Band 2 Gain 10" gives
// "parameterBand 2 Gain". An identifier made of nothing else leaves the bare prefix.
YString KeyOf(const YParameterInfo& record, ParameterKey form) {
    std::u16string_view id = record.identifier;
    const auto isTrimmed = [](char16_t unit) { return unit <= u' ' || (unit >= u'0' && unit <= u'9'); };
    while (form == ParameterKey::Trimmed && !id.empty() && isTrimmed(id.back())) id.remove_suffix(1);
    return YString(u"parameter").Append(id);
}

// The number is limited while it still has 64 bits and narrowed afterwards, so 3000000000 with a
// maximum of 100 gives 100 instead of wrapping to a negative number.
int ReadInteger(const YXmlItem& element, const YString& key, int fallback, int minimum, int maximum) {
    return static_cast<int>(Limited<std::int64_t>(element.GetAttributeInt64(key, fallback), minimum, maximum));
}

// Only the lowest eight bits count: -1 reads as on, but 256 as off.
bool ReadSwitch(const YXmlItem& element, const YString& key, bool fallback) {
    return static_cast<std::uint8_t>(element.GetAttributeInt(key, fallback)) != 0;
}

void LoadFloat(const YXmlItem& element, const YString& key, YParameterInfo::FloatValue& real) {
    // The default takes the same way through text as a stored value, so it is limited to the range
    // too.
    const YString text = element.GetAttributeDefault(key, YString::FromDouble(real.defaultValue, 6));
    real.value = Limited(TextToDouble(text), real.minimum, real.maximum);
}

// A stored name wins over a stored number. A name that is not among the items gives the default,
// while a number beyond the last item gives the last.
void LoadEnumeration(const YXmlItem& element, const YString& key, YParameterInfo::EnumerationValue& choice) {
    const YString* name = element.FindAttribute(key + kByNameSuffix);
    choice.loadedByName = name != nullptr;
    choice.index = name ? choice.Find(*name, choice.defaultIndex)
                        : ReadInteger(element, key, choice.defaultIndex, 0, choice.Count() - 1);
}

}  // namespace

ParameterValueCopy CopyParameterValue(const YParameterInfo& record) {
    switch (record.type) {
        case ParameterType::Float: return {.real = record.real.value};
        case ParameterType::Integer: return {.integer = record.integer.value};
        case ParameterType::Enumeration: return {.choice = record.choice.index};
        case ParameterType::Switch: return {.on = record.toggle.on};
        // A group need not have a switch; without one the copy says off, and saving then writes no
        // attribute.
        case ParameterType::Group: return {.on = record.group.on && *record.group.on};
        case ParameterType::Text:
        case ParameterType::None:
        case ParameterType::PushButton: break;
    }
    return {};
}

void SaveParameter(YXmlItem& element, const YParameterInfo& record, ParameterKey form) {
    SaveParameter(element, record, form, CopyParameterValue(record));
}

// An enumeration is saved by name alone, so it still loads correctly when its items have changed
// places. A text is not part of the copy and is taken from the record as it is now.
void SaveParameter(YXmlItem& element, const YParameterInfo& record, ParameterKey form,
                   const ParameterValueCopy& value) {
    const YString key = KeyOf(record, form);
    switch (record.type) {
        case ParameterType::Float: element.SetAttributeDouble(key, value.real); break;
        case ParameterType::Integer: element.SetAttributeInt(key, value.integer); break;
        case ParameterType::Enumeration:
            element.SetAttribute(key + kByNameSuffix, record.choice.Name(value.choice));
            break;
        case ParameterType::Switch: element.SetAttributeBool(key, value.on); break;
        case ParameterType::Group:
            if (record.group.on) element.SetAttributeBool(key, value.on);
            break;
        case ParameterType::Text: element.SetAttribute(key, record.text); break;
        case ParameterType::None:
        case ParameterType::PushButton: break;
    }
}

void LoadParameter(const YXmlItem& element, YParameterInfo& record, ParameterKey form) {
    const YString key = KeyOf(record, form);
    YParameterInfo::IntegerValue& integer = record.integer;
    switch (record.type) {
        case ParameterType::Float: LoadFloat(element, key, record.real); break;
        case ParameterType::Integer:
            integer.value = ReadInteger(element, key, integer.defaultValue, integer.minimum, integer.maximum);
            break;
        case ParameterType::Enumeration: LoadEnumeration(element, key, record.choice); break;
        case ParameterType::Switch: record.toggle.on = ReadSwitch(element, key, record.toggle.defaultOn); break;
        case ParameterType::Group:
            if (record.group.on) *record.group.on = ReadSwitch(element, key, record.group.defaultOn);
            break;
        case ParameterType::Text: record.text = element.GetAttributeDefault(key); break;
        case ParameterType::None:
        case ParameterType::PushButton: break;
    }
}

}  // namespace ondrima

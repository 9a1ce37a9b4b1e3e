/*
 * Builds parameter records, with one builder for each of five types, and looks up the items of an
 * enumeration. Each builder has Named set the type and the texts, then fills in the value record
 * of that type, while the other fields keep their declared defaults. Ranges and defaults are not
 * checked here, so the caller must pass sound ones.
 */
#include "audio/plugin/YParameterInfo.h"

namespace ondrima {
namespace {

YParameterInfo Named(ParameterType type, YString name, YString id) {
    YParameterInfo record;
    record.type = type;
    record.name = std::move(name);
    record.identifier = std::move(id);
    return record;
}

}  // namespace

YString YParameterInfo::EnumerationValue::Name(int item) const {
    return item >= 0 && item < Count() ? YString(names[item]) : YString();
}

// Tries the items in order, so the first of two equal names wins. An empty list gives the
// fallback, which is returned as it is, even if it lies outside the list.
int YParameterInfo::EnumerationValue::Find(std::u16string_view itemName, int fallback) const {
    for (int item = 0; item < Count(); ++item)
        if (EqualsNoCase(Name(item), itemName)) return item;
    return fallback;
}

YParameterInfo YParameterInfo::Float(YString name, YString id, double minimum, double maximum, double defaultValue) {
    YParameterInfo record = Named(ParameterType::Float, std::move(name), std::move(id));
    // The value, the ramp's position and the committed value start out equal.
    record.real = {minimum, maximum, defaultValue, ParameterCurve::Linear, defaultValue, defaultValue, defaultValue};
    return record;
}

YParameterInfo YParameterInfo::Integer(YString name, YString id, int minimum, int maximum, int defaultValue) {
    YParameterInfo record = Named(ParameterType::Integer, std::move(name), std::move(id));
    record.integer = {minimum, maximum, defaultValue, defaultValue, defaultValue};
    return record;
}

YParameterInfo YParameterInfo::Enumeration(YString name, YString id, std::span<const char* const> names,
                                           int defaultIndex) {
    YParameterInfo record = Named(ParameterType::Enumeration, std::move(name), std::move(id));
    record.choice = {names, defaultIndex, defaultIndex, false};
    return record;
}

YParameterInfo YParameterInfo::Switch(YString name, YString id, bool defaultOn) {
    YParameterInfo record = Named(ParameterType::Switch, std::move(name), std::move(id));
    record.toggle = {defaultOn, defaultOn};
    return record;
}

YParameterInfo YParameterInfo::Group(YString name, YString id, std::atomic<bool>* on) {
    YParameterInfo record = Named(ParameterType::Group, std::move(name), std::move(id));
    // A group without a switch gets false as its default; the null test must precede the read.
    record.group = {on, on && *on, nullptr};
    return record;
}

}  // namespace ondrima

/*
 * Maps the type names of a GUI description to functions that create the matching values. A small
 * maker function builds each value with its initial number, range and steps; Create wraps the
 * maker and then lets the XML element refine the result. Numbers and enumerations without special
 * defaults share the maker Plain.
 */
#include <cmath>

#include "base/values/DisplayKinds.h"
#include "base/values/ThreadPriorityNames.h"
#include "base/values/YLocale.h"
#include "base/values/YValueEnum.h"
#include "editor/descriptions/Creators.h"
#include "gui/controls/YControlType.h"
#include "gui/controls/YModalValue.h"
#include "gui/graphics/Alignment.h"
#include "gui/graphics/StyleNames.h"

namespace ondrima {
namespace {

constexpr double kLowestHertz = 20;
constexpr double kHighestHertz = 20000;

/// Zero, from 0 to 100 or among all the names of an enumeration.
template <class Value>
std::unique_ptr<YValue> Plain() {
    return std::make_unique<Value>();
}

// Returns the concrete type rather than YValue, so that a caller can still set members of that
// class, as Pitch does with the format.
template <class Value>
auto Ranged(double initial, double minimum, double maximum) {
    return std::make_unique<Value>(initial, minimum, maximum);
}

// Takes the pointer over and hands it back, so that it can wrap Ranged in one expression.
auto WithSteps(auto value, float increment, float maxIncrement) {
    SetIncrements(*value, increment, maxIncrement);
    return value;
}

auto Percents() {
    return Ranged<YValuePercents>(0, 0, 1);
}

auto Shape() {
    return Ranged<YValueSignalGeneratorShape>(5, 0, 15);
}

auto Frequency() {
    return WithSteps(Ranged<YValueFrequency>(1000, kLowestHertz, kHighestHertz), 1, 100);
}

// Holds the base-10 logarithm of the frequency: the initial 2 is 100 Hz, and the limits are about
// 1.3 and 4.3. The kinds before and after it hold hertz and start at 1000.
auto FrequencyLog() {
    return Ranged<YValueFrequencyLog>(2, std::log10(kLowestHertz), std::log10(kHighestHertz));
}

auto FrequencyLinear() {
    return Ranged<YValueFrequencyLinear>(1000, kLowestHertz, kHighestHertz);
}

auto Volume() {
    return WithSteps(Ranged<YValueVolume>(1, 0, 1), 0.0004f, 0.1f);
}

auto Panorama() {
    return WithSteps(Ranged<YValuePan>(0, -1, 1), 0.01f, 0.1f);
}

// Seen as ratios, the limits lie equally far from the initial 1: a quarter and four times.
auto Pitch() {
    auto value = WithSteps(Ranged<YValuePitch>(1, 0.25, 4), 0.1f, 1);
    value->format = u"{0;+.02}";
    return value;
}

auto Time() {
    return WithSteps(Ranged<YValueTimeMS>(1, 0, 1), 0.001f, 0.01f);
}

// The maker is a template argument, so each one yields its own plain function, which the table can
// hold without any captured state.
template <auto make>
std::unique_ptr<YValue> Create(const YXmlItem& element) {
    std::unique_ptr<YValue> value = make();
    // Comes after the maker, so that what the element defines can replace the defaults.
    value->LoadDefinition(element);
    return value;
}

template <class Number>
constexpr auto kCreateNumber = Create<&Plain<YValueNumber<Number>>>;

template <class Enum>
constexpr auto kCreateEnum = Create<&Plain<YValueEnum<Enum>>>;

// Both "int" and "int32" create the same type.
constexpr YXmlLoader::ValueCreator kValues[] = {
    {u"int", kCreateNumber<std::int32_t>},
    {u"int32", kCreateNumber<std::int32_t>},
    {u"int64", kCreateNumber<std::int64_t>},
    {u"int16", kCreateNumber<std::int16_t>},
    {u"float", kCreateNumber<float>},
    {u"double", kCreateNumber<double>},
    {u"stepdouble", Create<&Plain<YValueStepDouble>>},
    {u"percents", Create<Percents>},
    {u"signalgeneratorshape", Create<Shape>},
    {u"frequency", Create<Frequency>},
    {u"frequencylog", Create<FrequencyLog>},
    {u"frequencylinear", Create<FrequencyLinear>},
    {u"volume", Create<Volume>},
    {u"panorama", Create<Panorama>},
    {u"pitch", Create<Pitch>},
    {u"timems", Create<Time>},
    {u"stdicon", kCreateEnum<YStdIcon>},
    {u"stdbitmap", kCreateEnum<YStdBitmap>},
    {u"stdcursor", kCreateEnum<YStdCursor>},
    {u"stdfont", kCreateEnum<YStdFont>},
    {u"stdcolor", kCreateEnum<YStdColor>},
    {u"horizontalobjectlayout", kCreateEnum<YHorizontalObjectLayout>},
    {u"verticalobjectlayout", kCreateEnum<YVerticalObjectLayout>},
    {u"language", kCreateEnum<YLocale::Language>},
    {u"country", kCreateEnum<YLocale::Country>},
    {u"threadpriority", kCreateEnum<YThread::Priority>},
    {u"controltype", kCreateEnum<YControlType>},
    {u"captiontype", kCreateEnum<YCaptionType>},
    {u"modalvalue", kCreateEnum<YModalValue>},
    {u"checkboxstate", kCreateEnum<YCheckBoxState>},
};

}  // namespace

std::span<const YXmlLoader::ValueCreator> ValueCreators() {
    return kValues;
}

}  // namespace ondrima

/*
 * Presents an envelope's settings as parameters with positions that a table of scales converts.
 * The envelope holds each value in its own unit, such as seconds, and positions are worked out
 * from it on reading. Changes are made under the object's lock, followed by UpdateEnvelope and
 * then AnnounceChange.
 */
#include "audio/plugin/ParameterADSR.h"

#include <algorithm>
#include <cmath>

#include "audio/plugin/ParameterScale.h"
#include "audio/plugin/YADSR.h"
#include "base/core/Random.h"

namespace ondrima {
namespace {

constexpr double kLongestSeconds = 10;

constexpr ParameterScale kTime{
    [](double position) { return kLongestSeconds * (position * position) * (position * position); },
    [](double seconds) { return std::sqrt(std::sqrt(std::max(seconds, 0.0) / kLongestSeconds)); }, FormatTimeMS,
    [](const YString& milliseconds) { return TextToDouble(milliseconds) * 0.001; }};
constexpr ParameterScale kPlain{ParameterScale::Same, ParameterScale::Same,
                                [](double value) { return YString::FromDouble(value, 6); }, TextToDouble};

struct AdsrSetting {
    const char16_t* name;
    double YADSR::*field;  ///< Null for the reserved one.
    const ParameterScale& scale;
};

// A setting's place here is its parameter index, so reordering the rows would change what each
// index means.
constexpr AdsrSetting kSettings[]{
    {u"Delay", &YADSR::delay, kTime},
    {u"Attack", &YADSR::attack, kTime},
    {u"Hold", &YADSR::hold, kTime},
    {u"Decay", &YADSR::decay, kTime},
    {u"Release", &YADSR::release, kTime},
    {u"Sustain", &YADSR::sustain, kUnipolarScale},
    {u"Smoothing", &YADSR::smoothing, kUnipolarScale},
    {u"Attack shape", &YADSR::attackShape, kBipolarScale},
    {u"Decay shape", &YADSR::decayShape, kBipolarScale},
    {u"Release shape", &YADSR::releaseShape, kBipolarScale},
    {u"Reserved", nullptr, kPlain},
};

/// From 0 to 1, and mostly small.
double RandomSquare() {
    const double draw = NextRandomUnit();
    return draw * draw;
}

// The sign comes from a separate draw, so both directions are equally likely and shapes near 0 are
// favoured.
double RandomShape() {
    const double size = RandomSquare();
    return NextRandom() & 1 ? -size : size;
}

}  // namespace

ParameterADSR::ParameterADSR(YCompoundParameterInfo& parameter, YPlugin& owner, YADSR& settings)
    : ParameterSpecialBase(std::size(kSettings), parameter, owner), adsr(settings) {}

void ParameterADSR::SetParameter(int index, double position, bool) {
    const AdsrSetting& setting = kSettings[index];
    const YLocker locker = LockObject();
    // The reserved setting is only remembered; the envelope does not change and nothing is
    // announced.
    if (!setting.field) {
        reserved = position;
        return;
    }
    adsr.*setting.field = setting.scale.valueAt(position);
    adsr.UpdateEnvelope();
    AnnounceChange();
}

double ParameterADSR::GetStored(int index) const {
    const auto field = kSettings[index].field;
    const YLocker locker = LockObject();
    return field ? adsr.*field : reserved;
}

double ParameterADSR::GetParameter(int index) const {
    return kSettings[index].scale.positionOf(GetStored(index));
}

YString ParameterADSR::GetParameterName(int index) const {
    return kSettings[index].name;
}

YString ParameterADSR::GetParameterValueName(int index) const {
    return kSettings[index].scale.format(GetStored(index));
}

YString ParameterADSR::GetParameterValueNameFrom01(int index, double position) const {
    return kSettings[index].scale.TextAt(position);
}

double ParameterADSR::ParseParameterValueName(int index, const YString& text) const {
    return kSettings[index].scale.PositionOfText(text);
}

void ParameterADSR::Randomize(double) {
    const YLocker locker = LockObject();
    adsr.attack = 0.1 * RandomSquare();
    adsr.hold = 0.01 * RandomSquare();
    adsr.decay = 0.1 * RandomSquare();
    adsr.release = kLongestSeconds * RandomSquare();
    adsr.sustain = NextRandomUnit();
    adsr.smoothing = RandomSquare();
    adsr.attackShape = RandomShape();
    adsr.decayShape = RandomShape();
    adsr.releaseShape = RandomShape();
    adsr.UpdateEnvelope();
    AnnounceChange();
}

}  // namespace ondrima

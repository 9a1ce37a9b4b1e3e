// Any envelope document loads as a valid envelope, whose curve and slope are finite everywhere.

#include <algorithm>
#include <array>
#include <cmath>

#include "Fuzzing.h"
#include "audio/dsp/YEnvelopeComputer.h"

namespace ondrima {
namespace {

void CheckPoints(const YEnvelope& envelope) {
    for (const YEnvelope::Point& point : envelope.points) {
        Require(point.x <= envelope.maxX && point.y <= envelope.maxY);
        // The lower bound allows for a range that is the wrong way round. With minX 5 and maxX 4
        // it is 4, so together with the check above every point must sit at exactly x = 4. A NaN
        // fails these comparisons too.
        Require(point.x >= std::min(envelope.minX, envelope.maxX) && point.y >= std::min(envelope.minY, envelope.maxY));
        Require(std::abs(point.c) <= 1 && std::abs(point.cx) <= 1);
        for (const double smoothing : {point.smoothX1, point.smoothX2}) Require(smoothing >= 0 && smoothing <= 1);
    }
}

void CheckCurve(const YEnvelope& envelope) {
    YEnvelopeComputer curve(envelope);
    for (const YEnvelope::Point& point : envelope.points) {
        // The points are where one piece of the curve meets the next, so each is probed exactly
        // and from close by on both sides.
        for (const double offset : {-1e-3, -1e-9, 0.0, 1e-9, 1e-3}) {
            // Positions can go backwards here: the next point's x - 1e-3 may lie before this one's
            // x + 1e-3. Each probe therefore rewinds first.
            curve.Rewind(point.x + offset);
            Require(std::isfinite(curve.GetValue(point.x + offset)) && std::isfinite(curve.GetSlope(point.x + offset)));
        }
    }
    std::array<float, 256> values;
    curve.Rewind(envelope.minX);
    // 256 values span 255 steps, so the last one falls on maxX.
    curve.FillFloat(values, envelope.minX, (envelope.maxX - envelope.minX) / (values.size() - 1));
    for (const float value : values) Require(std::isfinite(value));
}

void FuzzDocument(YXmlItem& document) {
    for (const bool storeRanges : {false, true}) {
        YEnvelope envelope{.minX = 1.3, .maxX = 4.3, .minY = -1, .maxY = 1, .storeRanges = storeRanges};
        envelope.Store(YXmlStore::Loading(document));
        CheckPoints(envelope);
        CheckCurve(envelope);
    }
}

}  // namespace
}  // namespace ondrima

ONDRIMA_DOCUMENT_FUZZER(FuzzDocument)

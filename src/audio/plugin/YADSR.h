#pragma once

#include "audio/dsp/YEnvelope.h"
#include "audio/dsp/YEnvelopeComputer.h"
#include "base/core/YLock.h"

namespace ondrima {

/// The settings of a note's envelope, and the curve of level over time that follows from them.
///
/// The settings are guarded by the lock of the effect that owns them, the results by `lock`.
class YADSR {
public:
    YADSR();

    /// Makes the results from the settings. Allocates only when the custom shapes have grown.
    void UpdateEnvelope();

    // Seconds.
    double delay = 0;
    double attack = 0.01;
    double hold = 0;
    double decay = 0.1;
    double release = 0.1;
    // 0 to 1.
    double sustain = 1;
    double smoothing = 0;
    // -1 to 1.
    double attackShape = 0;
    double decayShape = 0;
    double releaseShape = 0;

    double timeScale = 1;  ///< Multiplies every time.

    /// Whether the two drawn curves, each over x from 0 to 1, take the place of all but the attack and release times.
    bool customShape = false;
    YEnvelope customAttack;
    YEnvelope customRelease;

    /// When each stage ends, in seconds. The sustain has a token length, which a player stretches.
    struct Times {
        double delay, attack, hold, decay, sustain, release;
    };

    YLock lock;
    Times ends{};
    YEnvelope envelope;
    YEnvelopeComputer computer;

private:
    Times ComputeEnds() const;
    void BuildFromSettings();
    void BuildFromCustomShapes();
};

}  // namespace ondrima

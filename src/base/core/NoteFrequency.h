#pragma once

#include <cmath>

namespace ondrima {

// The system's tuning. It lies an octave above the usual MIDI one: note 69 is 880 Hz.

inline constexpr int kReferenceNote = 60;
/// Hz: 440 * 2^(1/4), the C above the 440 Hz A.
inline constexpr double kReferencePitch = 523.2511306011972;

/// In Hz. Notes count semitones, and may have a fraction.
inline double NoteToFrequency(double note) {
    return kReferencePitch * std::exp2((note - kReferenceNote) / 12);
}

inline double FrequencyToNote(double hertz) {
    return kReferenceNote + 12 * std::log2(hertz / kReferencePitch);
}

}  // namespace ondrima

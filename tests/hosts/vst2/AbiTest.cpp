// A test host that shares our declarations cannot see a mistake in them, so the interface's numbers stand here again.

#include "hosts/vst2/Abi.h"

#include <cstddef>

namespace ondrima::Vst2 {

// All the checks here are static_assert, so a number that does not match stops the build and no
// test has to run.
static_assert(kEffectMagic == 0x56737450);

// The last field checked below, processDoubleReplacing, starts at 128 and is a pointer of 8 bytes,
// so 56 more bytes must follow it to make 192.
static_assert(sizeof(AEffect) == 192);
// These offsets hold for pointers of 8 bytes only. The steps that are wider than a field, such as
// 56 to 80 after flags, are space that must stay in the struct, or every later field would move.
static_assert(offsetof(AEffect, magic) == 0 && offsetof(AEffect, dispatcher) == 8 && offsetof(AEffect, process) == 16 &&
              offsetof(AEffect, setParameter) == 24 && offsetof(AEffect, getParameter) == 32 &&
              offsetof(AEffect, numPrograms) == 40 && offsetof(AEffect, numParams) == 44 &&
              offsetof(AEffect, numInputs) == 48 && offsetof(AEffect, numOutputs) == 52 &&
              offsetof(AEffect, flags) == 56 && offsetof(AEffect, initialDelay) == 80 &&
              offsetof(AEffect, ioRatio) == 92 && offsetof(AEffect, object) == 96 && offsetof(AEffect, user) == 104 &&
              offsetof(AEffect, uniqueID) == 112 && offsetof(AEffect, version) == 116 &&
              offsetof(AEffect, processReplacing) == 120 && offsetof(AEffect, processDoubleReplacing) == 128);

// Eight fields of 8 bytes fill 0 to 64 and six of 4 bytes fill 64 to 88, so there is no padding at
// the end.
static_assert(sizeof(VstTimeInfo) == 88);
static_assert(offsetof(VstTimeInfo, samplePos) == 0 && offsetof(VstTimeInfo, sampleRate) == 8 &&
              offsetof(VstTimeInfo, nanoSeconds) == 16 && offsetof(VstTimeInfo, ppqPos) == 24 &&
              offsetof(VstTimeInfo, tempo) == 32 && offsetof(VstTimeInfo, barStartPos) == 40 &&
              offsetof(VstTimeInfo, cycleStartPos) == 48 && offsetof(VstTimeInfo, cycleEndPos) == 56 &&
              offsetof(VstTimeInfo, timeSigNumerator) == 64 && offsetof(VstTimeInfo, timeSigDenominator) == 68 &&
              offsetof(VstTimeInfo, smpteOffset) == 72 && offsetof(VstTimeInfo, smpteFrameRate) == 76 &&
              offsetof(VstTimeInfo, samplesToNextClock) == 80 && offsetof(VstTimeInfo, flags) == 84);

// From 16 to 32 there is room for two pointers. A longer list runs on past the declared struct, so
// numEvents gives the length and sizeof does not.
static_assert(sizeof(VstEvents) == 32);
static_assert(offsetof(VstEvents, numEvents) == 0 && offsetof(VstEvents, events) == 16);

static_assert(sizeof(VstMidiEvent) == 32);
static_assert(offsetof(VstMidiEvent, type) == 0 && offsetof(VstMidiEvent, byteSize) == 4 &&
              offsetof(VstMidiEvent, deltaFrames) == 8 && offsetof(VstMidiEvent, flags) == 12 &&
              offsetof(VstMidiEvent, noteLength) == 16 && offsetof(VstMidiEvent, noteOffset) == 20 &&
              offsetof(VstMidiEvent, midiData) == 24 && offsetof(VstMidiEvent, detune) == 28 &&
              offsetof(VstMidiEvent, noteOffVelocity) == 29);

// The label has the 64 bytes before flags, and 56 bytes remain from shortLabel to the end.
static_assert(sizeof(VstPinProperties) == 128);
static_assert(offsetof(VstPinProperties, label) == 0 && offsetof(VstPinProperties, flags) == 64 &&
              offsetof(VstPinProperties, arrangementType) == 68 && offsetof(VstPinProperties, shortLabel) == 72);

// The size is the 8 bytes before speakers plus eight entries of 112 bytes: 8 + 896 = 904. A change
// to VstSpeakerProperties therefore breaks this check too.
static_assert(sizeof(VstSpeakerArrangement) == 904);
static_assert(offsetof(VstSpeakerArrangement, type) == 0 && offsetof(VstSpeakerArrangement, numChannels) == 4 &&
              offsetof(VstSpeakerArrangement, speakers) == 8);

static_assert(sizeof(VstSpeakerProperties) == 112);
static_assert(offsetof(VstSpeakerProperties, azimuth) == 0 && offsetof(VstSpeakerProperties, elevation) == 4 &&
              offsetof(VstSpeakerProperties, radius) == 8 && offsetof(VstSpeakerProperties, name) == 16 &&
              offsetof(VstSpeakerProperties, type) == 80);

// Four fields of 2 bytes, with top before left: an initializer in the order left, top would swap
// the two.
static_assert(sizeof(ERect) == 8);
static_assert(offsetof(ERect, top) == 0 && offsetof(ERect, left) == 2 && offsetof(ERect, bottom) == 4 &&
              offsetof(ERect, right) == 6);

}  // namespace ondrima::Vst2

/*
 * Declares the types and numbers that pass between the host and the adapter, with no logic beyond
 * FourCharacters. The adapter fills one AEffect and gives its address to the host, which then
 * calls through the function pointers in it; calls the other way go through the host's Dispatcher
 * with a HostOpcode. What index, value, data and option mean depends on the opcode, and value may
 * also carry an address. Both sides read the structs as raw memory, so the order, types and
 * padding of the fields are fixed.
 */
#pragma once

#include <cstdint>

/// The binary interface between a VST 2.4 host and a plug-in on Windows x64, as far as we use it.
/// tests/hosts/vst2/AbiTest.cpp pins every size and offset.
namespace ondrima::Vst2 {

struct AEffect;

/// The one signature of calls in both directions: the effect's dispatcher and the host's callback.
using Dispatcher = std::int64_t (*)(AEffect* effect, std::int32_t opcode, std::int32_t index, std::int64_t value,
                                    void* data, float option);

// Packs four characters into one number, the first in the highest byte: "VstP" gives 0x56737450.
// The parameter type takes only arrays of five, which is four characters and the final zero. They
// must be ASCII, since a negative char would also set the bits of those before it.
constexpr std::int32_t FourCharacters(const char (&code)[5]) {
    return code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3];
}

constexpr std::int32_t kEffectMagic = FourCharacters("VstP");

enum EffectFlags : std::int32_t {
    effFlagsHasEditor = 1,
    effFlagsCanReplacing = 16,
    effFlagsProgramChunks = 32,
    effFlagsIsSynth = 256,
};

// The adapter zeroes it before it sets the fields it uses, so the spare ones and numPrograms stay
// 0. On x64 four bytes of padding follow magic and four follow flags, which brings the whole to
// 192 bytes.
struct AEffect {
    std::int32_t magic;
    Dispatcher dispatcher;
    void (*process)(AEffect*, float** inputs, float** outputs, std::int32_t frames);
    void (*setParameter)(AEffect*, std::int32_t index, float value);
    float (*getParameter)(AEffect*, std::int32_t index);
    std::int32_t numPrograms;
    std::int32_t numParams;
    std::int32_t numInputs;
    std::int32_t numOutputs;
    std::int32_t flags;
    std::int64_t spare1[2];
    std::int32_t initialDelay;
    std::int32_t spare2[2];
    float ioRatio;
    void* object;  ///< The plug-in's own.
    void* user;    ///< The host's own.
    std::int32_t uniqueID;
    std::int32_t version;
    void (*processReplacing)(AEffect*, float** inputs, float** outputs, std::int32_t frames);
    void (*processDoubleReplacing)(AEffect*, double** inputs, double** outputs, std::int32_t frames);
    std::uint8_t spare3[56];
};

/// What the host asks of the effect.
enum EffectOpcode : std::int32_t {
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,
    effGetProgram = 3,
    effSetProgramName = 4,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    effIdentify = 22,
    effGetChunk = 23,
    effSetChunk = 24,
    effProcessEvents = 25,
    effCanBeAutomated = 26,
    effGetInputProperties = 33,
    effGetOutputProperties = 34,
    effGetPlugCategory = 35,
    effSetSpeakerArrangement = 42,
    effSetBypass = 44,
    effGetEffectName = 45,
    effGetVendorString = 47,
    effGetProductString = 48,
    effGetVendorVersion = 49,
    effCanDo = 51,
    effGetTailSize = 52,
    effGetVstVersion = 58,
    effEditKeyDown = 59,
    effEditKeyUp = 60,
    effGetCurrentMidiProgram = 63,
    effGetSpeakerArrangement = 69,
    effSetTotalSampleToProcess = 73,
};

/// What the effect asks of the host.
enum HostOpcode : std::int32_t {
    audioMasterAutomate = 0,
    audioMasterVersion = 1,
    audioMasterWantMidi = 6,
    audioMasterGetTime = 7,
    audioMasterProcessEvents = 8,
    audioMasterIOChanged = 13,
    audioMasterSizeWindow = 15,
};

// Version 2.4 as a number of four digits. The host tells its own version in the same form, which
// AgreeOnChannels compares with 2300.
constexpr std::int32_t kVstVersion = 2400;

enum TimeFlags : std::int32_t {
    kVstTransportChanged = 1,
    kVstTransportPlaying = 2,
    kVstTransportCycleActive = 4,
    kVstAutomationWriting = 0x40,
    kVstAutomationReading = 0x80,
    kVstPpqPosValid = 0x200,
    kVstTempoValid = 0x400,
    kVstBarsValid = 0x800,
    kVstCyclePosValid = 0x1000,
    kVstTimeSigValid = 0x2000,
};

// The host owns it and gives its address as the answer to audioMasterGetTime.
struct VstTimeInfo {
    double samplePos;
    double sampleRate;
    double nanoSeconds;
    double ppqPos;
    double tempo;
    double barStartPos;
    double cycleStartPos;
    double cycleEndPos;
    std::int32_t timeSigNumerator;
    std::int32_t timeSigDenominator;
    std::int32_t smpteOffset;
    std::int32_t smpteFrameRate;
    std::int32_t samplesToNextClock;
    std::int32_t flags;
};

constexpr std::int32_t kVstMidiType = 1;

/// Events of other types share the first four fields only.
struct VstMidiEvent {
    std::int32_t type;
    std::int32_t byteSize;
    std::int32_t deltaFrames;
    std::int32_t flags;
    std::int32_t noteLength;
    std::int32_t noteOffset;
    std::uint8_t midiData[4];
    std::int8_t detune;
    std::uint8_t noteOffVelocity;
    std::uint8_t spare[2];
};

// On x64 four bytes of padding follow numEvents, so the addresses begin at byte 16, after two
// words of 64 bits. SendPendingMIDIEvents builds its list from such words and relies on this.
struct VstEvents {
    std::int32_t numEvents;
    std::int64_t spare;
    VstMidiEvent* events[2];  ///< Really `numEvents` long: reach them through a pointer to the first.
};

enum PinFlags : std::int32_t { kVstPinIsActive = 1, kVstPinIsStereo = 2, kVstPinUseSpeaker = 4 };

enum ArrangementType : std::int32_t { kSpeakerArrMono = 0, kSpeakerArrStereo = 1, kSpeakerArr80Music = 25 };

struct VstPinProperties {
    char label[64];
    std::int32_t flags;
    std::int32_t arrangementType;
    char shortLabel[8];
    std::uint8_t spare[48];
};

struct VstSpeakerProperties {
    float azimuth;
    float elevation;
    float radius;
    float spare1;
    char name[64];
    std::int32_t type;
    std::uint8_t spare2[28];
};

struct VstSpeakerArrangement {
    std::int32_t type;
    std::int32_t numChannels;
    VstSpeakerProperties speakers[8];  ///< Really `numChannels` long.
};

// Sixteen bits a side, so a length above 32767 has to be cut before it is stored.
struct ERect {
    std::int16_t top;
    std::int16_t left;
    std::int16_t bottom;
    std::int16_t right;
};

}  // namespace ondrima::Vst2

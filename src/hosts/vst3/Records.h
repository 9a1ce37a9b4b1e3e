/*
 * Plain data for a binary boundary: the order and width of the fields, and the padding between
 * them, are fixed by the VST 3 standard and cannot be rearranged here. A host describes the
 * processing with ProcessSetup, then passes a ProcessData for a block, whose addresses lead to the
 * audio busses, the ProcessContext and the lists of parameter changes and events. The enumerations
 * state their underlying types because they are fields of these records and so decide their size.
 */
#pragma once

#include <array>
#include <cstdint>

/// The records and constants that a VST 3 host and a plug-in exchange on Windows x64, as far as we use them.
/// tests/hosts/vst3/AbiTest.cpp pins every size and offset.
namespace ondrima::Vst3 {

/// Success and "true" are both 0.
enum Result : std::uint32_t {
    // Success is zero, so a Result has to be compared with a constant: tested as a truth value,
    // kResultFalse would count as true.
    kResultOk = 0,
    kResultTrue = 0,
    kResultFalse = 1,
    // From here on the values are Windows' HRESULT codes, whose top bit marks a failure.
    kNotImplemented = 0x80004001,
    kNoInterface = 0x80004002,
    kInvalidArgument = 0x80070057,
};

/// Names an interface or a class.
using Uid = std::array<std::uint8_t, 16>;

/// Lays four words out as COM does: the first three fields of a GUID little-endian, the rest as written.
constexpr Uid MakeUid(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Index 0 is the lowest byte. A first word of 0x00112233 gives 33 22 11 00. A second of
    // 0x44556677 holds two 16-bit fields and gives 55 44 77 66. The third and fourth go highest
    // byte first.
    const auto byte = [](std::uint32_t word, int index) { return static_cast<std::uint8_t>(word >> 8 * index); };
    return {byte(a, 0), byte(a, 1), byte(a, 2), byte(a, 3), byte(b, 2), byte(b, 3), byte(b, 0), byte(b, 1),
            byte(c, 3), byte(c, 2), byte(c, 1), byte(c, 0), byte(d, 3), byte(d, 2), byte(d, 1), byte(d, 0)};
}

using ParamId = std::uint32_t;

/// The length of every text that is handed out, with its final zero.
constexpr int kTextLength = 128;

constexpr char kAudioModuleClass[] = "Audio Module Class";
constexpr char kEditorView[] = "editor";
constexpr char kPlatformTypeHwnd[] = "HWND";

constexpr std::int32_t kUnicode = 16;
constexpr std::int32_t kManyInstances = 0x7FFFFFFF;

struct PFactoryInfo {
    char vendor[64];
    char url[256];
    char email[128];
    std::int32_t flags;
};

struct PClassInfo {
    Uid cid;
    std::int32_t cardinality;
    char category[32];
    char name[64];
};

// Only some texts change width with Character: category and subCategories stay char in both forms.
// The record takes 440 bytes with char and 696 with char16_t.
template <class Character>
struct PClassInfoT {
    Uid cid;
    std::int32_t cardinality;
    char category[32];
    Character name[64];
    std::uint32_t classFlags;
    char subCategories[128];
    Character vendor[64];
    Character version[64];
    Character sdkVersion[64];
};
using PClassInfo2 = PClassInfoT<char>;
using PClassInfoW = PClassInfoT<char16_t>;

enum MediaType : std::int32_t { kAudio = 0, kEvent = 1 };
enum BusDirection : std::int32_t { kInput = 0, kOutput = 1 };
enum BusType : std::int32_t { kMain = 0, kAux = 1 };
constexpr std::uint32_t kDefaultActive = 1;

/// One bit a speaker.
using SpeakerArrangement = std::uint64_t;
// The number of set bits is the number of channels. Mono is bit 19, a speaker of its own and not
// one half of stereo, which is bits 0 and 1. 0x737 sets 3 + 2 + 3 = 8 bits.
constexpr SpeakerArrangement kMono = 0x80000;
constexpr SpeakerArrangement kStereo = 3;
constexpr SpeakerArrangement k51 = 0x3F;
constexpr SpeakerArrangement k80Music = 0x737;

struct BusInfo {
    MediaType mediaType;
    BusDirection direction;
    std::int32_t channelCount;
    char16_t name[kTextLength];
    BusType busType;
    std::uint32_t flags;
};

struct RoutingInfo {
    MediaType mediaType;
    std::int32_t busIndex;
    std::int32_t channel;
};

enum ProcessMode : std::int32_t { kRealtime = 0, kPrefetch = 1, kOffline = 2 };
enum SampleSize : std::int32_t { kSample32 = 0, kSample64 = 1 };
constexpr std::uint32_t kInfiniteTail = 0xFFFFFFFF;

struct ProcessSetup {
    ProcessMode processMode;
    SampleSize symbolicSampleSize;
    std::int32_t maxSamplesPerBlock;
    double sampleRate;
};

// silenceFlags has one bit a channel, the lowest for the first. Only 32-bit buffers are declared,
// in step with canProcessSampleSize, which accepts kSample32 alone.
struct AudioBusBuffers {
    std::int32_t numChannels;
    std::uint64_t silenceFlags;
    float** channelBuffers32;
};

// Bits of ProcessContext::state. A field that has a Valid bit means something only while that bit
// is set: tempo, for one, needs kTempoValid.
enum ContextState : std::uint32_t {
    kPlaying = 2,
    kCycleActive = 4,
    kProjectTimeMusicValid = 0x200,
    kTempoValid = 0x400,
    kBarPositionValid = 0x800,
    kTimeSigValid = 0x2000,
};

struct ProcessContext {
    std::uint32_t state;
    double sampleRate;
    std::int64_t projectTimeSamples;
    std::int64_t systemTime;
    std::int64_t continousTimeSamples;
    double projectTimeMusic;
    double barPositionMusic;
    double cycleStartMusic;
    double cycleEndMusic;
    double tempo;
    std::int32_t timeSigNumerator;
    std::int32_t timeSigDenominator;
    std::uint8_t chord[4];
    std::int32_t smpteOffsetSubframes;
    std::uint32_t frameRate[2];
    std::int32_t samplesToNextClock;
};

struct IEventList;
struct IParameterChanges;

/// The counts are of busses. Any address may be null, and inputs and outputs may share buffers.
struct ProcessData {
    ProcessMode processMode;
    SampleSize symbolicSampleSize;
    std::int32_t numSamples;
    std::int32_t numInputs;
    std::int32_t numOutputs;
    AudioBusBuffers* inputs;
    AudioBusBuffers* outputs;
    IParameterChanges* inputParameterChanges;
    IParameterChanges* outputParameterChanges;
    IEventList* inputEvents;
    IEventList* outputEvents;
    ProcessContext* processContext;
};

struct NoteOnEvent {
    std::int16_t channel;
    std::int16_t pitch;
    float tuning;
    float velocity;
    std::int32_t length;
    std::int32_t noteId;
};

// The tuning comes last here but third in NoteOnEvent, so the two agree only in channel and pitch.
struct NoteOffEvent {
    std::int16_t channel;
    std::int16_t pitch;
    float velocity;
    std::int32_t noteId;
    float tuning;
};

struct DataEvent {
    std::uint32_t size;
    std::uint32_t type;
    const std::uint8_t* bytes;
};

enum EventType : std::uint16_t { kNoteOnEvent = 0, kNoteOffEvent = 1, kDataEvent = 2 };

// The type tells which member of the union is meant and must be checked before one is read. The
// address in DataEvent aligns the union to 8, so it starts at byte 24, after 4 bytes of padding,
// and the record takes 48.
struct Event {
    std::int32_t busIndex;
    std::int32_t sampleOffset;
    double ppqPosition;
    std::uint16_t flags;
    EventType type;
    union {
        std::uint8_t payload[24];
        NoteOnEvent noteOn;
        NoteOffEvent noteOff;
        DataEvent data;
    };
};

enum ParameterFlags : std::int32_t { kCanAutomate = 1, kIsBypass = 0x10000 };
constexpr std::int32_t kRootUnitId = 0;

struct ParameterInfo {
    ParamId id;
    char16_t title[kTextLength];
    char16_t shortTitle[kTextLength];
    char16_t units[kTextLength];
    // 0 stands for a continuous parameter. Otherwise n steps make n + 1 values, so 1 is a switch.
    std::int32_t stepCount;
    double defaultNormalizedValue;
    std::int32_t unitId;
    std::int32_t flags;
};

constexpr std::int32_t kLatencyChanged = 8;

/// Controller numbers beyond MIDI's own 0 to 127.
enum ControllerNumber : std::int16_t { kAfterTouch = 128, kPitchBend = 129, kCountCtrlNumber = 130 };

enum SeekMode : std::int32_t { kIBSeekSet = 0, kIBSeekCur = 1, kIBSeekEnd = 2 };

struct ViewRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

}  // namespace ondrima::Vst3

/*
 * Turns the host's calls into dispatcher opcodes or calls of the effect's own functions, and the
 * plug-in's calls into the host's callbacks. The constructor obtains the effect, stores itself in
 * it, opens it and starts it; Callback finds the object again through that stored pointer. Start
 * switches the plug-in off, sets the format and switches it on, and resets the time that Process
 * then advances and audioMasterGetTime hands out.
 */
#include "host/Vst2Plugin.h"

#include <algorithm>
#include <stdexcept>

namespace ondrima::host {

using namespace Vst2;

namespace {

std::string NameOf(int opcode) {
    switch (opcode) {
        case audioMasterAutomate: return "audioMasterAutomate";
        case audioMasterVersion: return "audioMasterVersion";
        case audioMasterWantMidi: return "audioMasterWantMidi";
        case audioMasterGetTime: return "audioMasterGetTime";
        case audioMasterProcessEvents: return "audioMasterProcessEvents";
        case audioMasterIOChanged: return "audioMasterIOChanged";
        case audioMasterSizeWindow: return "audioMasterSizeWindow";
        default: return "audioMaster opcode " + std::to_string(opcode);
    }
}

}  // namespace

Vst2Plugin::Vst2Plugin(const EntryPoints& library) : effect(library.VSTPluginMain(Callback)) {
    // Checked before anything else in the structure is used.
    if (!effect || effect->magic != kEffectMagic) throw std::runtime_error("VSTPluginMain gave no effect.");
    // Set before effOpen, so that calls the plug-in makes while opening already reach this object.
    effect->user = this;
    Dispatch(effOpen);
    Start(44100, 1024);
}

Vst2Plugin::~Vst2Plugin() {
    // Processing is switched off first, and effClose comes last because the effect must not be
    // used after it.
    Dispatch(effMainsChanged, 0, false);
    Dispatch(effClose);
}

std::int64_t Vst2Plugin::Callback(AEffect* effect, int opcode, int index, std::int64_t value, void*, float option) {
    // Answered before the object is looked up, because a plug-in may ask for the version inside
    // VSTPluginMain. It is therefore not reported to onHostCall.
    if (opcode == audioMasterVersion) return kVstVersion;
    auto* self = effect ? static_cast<Vst2Plugin*>(effect->user) : nullptr;
    if (!self) return 0;  // Still inside VSTPluginMain.
    self->onHostCall(NameOf(opcode));
    switch (opcode) {
        // The plug-in gets the address of the member, which Process and Start update in place.
        case audioMasterGetTime: return reinterpret_cast<std::int64_t>(&self->time);
        case audioMasterAutomate: self->onAutomation(index, option); return 1;
        case audioMasterIOChanged: self->onLatencyChanged(); return 1;
        // The width arrives as the index and the height as the value.
        case audioMasterSizeWindow: self->onEditorResized({index, static_cast<int>(value)}); return 1;
        default: return 0;
    }
}

std::int64_t Vst2Plugin::Dispatch(int opcode, int index, std::int64_t value, void* data, float option) {
    return effect->dispatcher(effect, opcode, index, value, data, option);
}

std::string Vst2Plugin::Text(int opcode, int index) {
    // Zeroed, so an opcode that the plug-in ignores gives an empty text. The answer has to fit,
    // its final zero included.
    char text[256] = {};
    Dispatch(opcode, index, 0, text);
    return text;
}

void Vst2Plugin::Start(double sampleRate, int maximumFrames, int channels) {
    Dispatch(effMainsChanged, 0, false);
    // Any count but 1 and 2 is offered as the 8.0 arrangement, along with the actual number of
    // channels.
    VstSpeakerArrangement speakers{channels == 1   ? kSpeakerArrMono
                                   : channels == 2 ? kSpeakerArrStereo
                                                   : kSpeakerArr80Music,
                                   channels};
    // The input arrangement travels in the value and the output one in the data; here both are the
    // same. After a refusal the plug-in stays switched off until a later Start succeeds.
    if (!Dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<std::int64_t>(&speakers), &speakers))
        throw std::runtime_error("The plug-in refuses " + std::to_string(channels) + " channels.");
    Dispatch(effSetSampleRate, 0, 0, nullptr, static_cast<float>(sampleRate));
    Dispatch(effSetBlockSize, 0, maximumFrames);
    Dispatch(effMainsChanged, 0, true);
    // Fields not named here become 0, so each start puts the song back at its beginning.
    time = {.sampleRate = sampleRate,
            .tempo = 120,
            .timeSigNumerator = 4,
            .timeSigDenominator = 4,
            .flags = kVstTransportPlaying | kVstPpqPosValid | kVstTempoValid | kVstTimeSigValid};
}

void Vst2Plugin::Process(std::span<float* const> inputs, std::span<float* const> outputs, int frames) {
    // Every pin needs a buffer, whatever the speaker arrangement: silence in, and a place for what nobody hears.
    unusedChannel.assign(2 * frames, 0);
    // Neither the effect's pins nor the given channels may exceed 32 a side.
    std::array<float*, 32> in, out;
    // The first half of the spare buffer is the silence and the second takes unwanted output, so
    // that output cannot get into the silent inputs.
    in.fill(unusedChannel.data());
    out.fill(unusedChannel.data() + frames);
    std::ranges::copy(inputs, in.begin());
    std::ranges::copy(outputs, out.begin());
    effect->processReplacing(effect, in.data(), out.data(), frames);
    time.samplePos += frames;
    // In quarter notes: at 120 beats a minute, 44100 samples at 44100 Hz make 2.
    time.ppqPos = time.samplePos / time.sampleRate * time.tempo / 60;
}

void Vst2Plugin::SetParameter(int index, double value) {
    effect->setParameter(effect, index, static_cast<float>(value));
}

void Vst2Plugin::SendMidi(MidiMessage message) {
    // The offset into the block stays 0. Both structures last only until Dispatch returns.
    VstMidiEvent event{
        .type = kVstMidiType, .byteSize = sizeof event, .midiData = {message[0], message[1], message[2]}};
    VstEvents events{.numEvents = 1, .events = {&event}};
    Dispatch(effProcessEvents, 0, 0, &events);
}

Bytes Vst2Plugin::SaveState() {
    std::uint8_t* chunk = nullptr;
    const std::int64_t size = Dispatch(effGetChunk, 0, 0, &chunk);
    if (size <= 0) throw std::runtime_error("The plug-in gave no state.");
    // The chunk is the plug-in's memory, so it is copied at once.
    return {chunk, chunk + size};
}

bool Vst2Plugin::LoadState(std::span<const std::uint8_t> state) {
    return Dispatch(effSetChunk, 0, std::ssize(state), const_cast<std::uint8_t*>(state.data()));
}

std::optional<EditorSize> Vst2Plugin::OpenEditor(void* parentWindow) {
    // Without this flag there is no editor to ask for, which is no error; failing to open one that
    // was promised is.
    if (!(effect->flags & effFlagsHasEditor)) return std::nullopt;
    if (!Dispatch(effEditOpen, 0, 0, parentWindow)) throw std::runtime_error("The editor did not open.");
    return CurrentEditorSize();
}

EditorSize Vst2Plugin::ResizeEditor(EditorSize) {
    return CurrentEditorSize();  // In VST 2.4 only the plug-in can ask for a size.
}

bool Vst2Plugin::SendKey(char16_t character, int virtualKey) {
    const bool used = Dispatch(effEditKeyDown, character, virtualKey);
    // Sent whether or not the key was used, so that none stays down. The character goes as the
    // index and the virtual key as the value.
    Dispatch(effEditKeyUp, character, virtualKey);
    return used;
}

EditorSize Vst2Plugin::CurrentEditorSize() {
    ERect* rect = nullptr;
    if (!Dispatch(effEditGetRect, 0, 0, &rect) || !rect) throw std::runtime_error("The editor has no size.");
    // The plug-in lends its own rectangle, whose corner need not be at 0, so the size is taken
    // from the differences.
    return {rect->right - rect->left, rect->bottom - rect->top};
}

}  // namespace ondrima::host

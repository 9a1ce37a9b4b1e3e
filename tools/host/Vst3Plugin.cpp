/*
 * Drives a plug-in through its VST 3 component, processor and controller, and serves it in return
 * as component handler and as frame of its view. Parameter changes and events gather in a pending
 * block under pendingLock; Process swaps in an empty one, so each reaches the plug-in once, with
 * the next block. Edits made in the editor take the same way through performEdit. ResizeEditor and
 * SendKey need a view, so they are for the time between OpenEditor and CloseEditor.
 */
#include "host/Vst3Plugin.h"

#include <stdexcept>
#include <utility>

namespace ondrima::host {

using namespace Vst3;

namespace {

void Require(bool success, const std::string& what) {
    if (!success) throw std::runtime_error("VST 3: " + what + " failed.");
}

std::string Narrow(std::u16string_view text) {
    // Each unit is cut to one byte, so only ASCII text survives unchanged.
    return {text.begin(), text.end()};
}

SpeakerArrangement ArrangementOf(int channels) {
    // One bit a speaker, from the lowest up: 2 channels give binary 11, left and right, and 6 give
    // 111111. One channel and eight have arrangements of their own.
    return channels == 1 ? kMono : channels == 8 ? k80Music : (SpeakerArrangement{1} << channels) - 1;
}

EditorSize SizeOf(const ViewRect& rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}

Reference<IComponent> CreateFirstClass(IPluginFactory& factory) {
    PClassInfo info{};
    void* object = nullptr;
    // The component has to be the first class that the factory lists.
    Require(factory.getClassInfo(0, &info) == kResultOk, "getClassInfo");
    Require(factory.createInstance(&info.cid, &IComponent::kIid, &object) == kResultOk, "createInstance");
    return Reference<IComponent>(static_cast<IComponent*>(object));
}

}  // namespace

Vst3Plugin::Vst3Plugin(const EntryPoints& library) {
    factory.reset(library.GetPluginFactory());
    Require(factory != nullptr, "GetPluginFactory");
    component = CreateFirstClass(*factory);
    Require(component->initialize(&context) == kResultOk, "initialize");
    // Both are queried from the component itself, so a plug-in that keeps its controller in a
    // separate class is refused.
    processor = Query<IAudioProcessor>(*component);
    controller = Query<IEditController>(*component);
    Require(processor && controller, "queryInterface");
    controller->setComponentHandler(this);
    // Read once and kept in index order; performEdit searches it to turn an id back into an index.
    parameters.resize(controller->getParameterCount());
    for (int index = 0; index < ParameterCount(); ++index)
        Require(controller->getParameterInfo(index, &parameters[index]) == kResultOk, "getParameterInfo");
    Start(44100, 1024);
}

// Undoes the setup from the outside in: the view goes first, then processing stops. The handler is
// removed before terminate, so the plug-in no longer calls an object that is being destroyed.
Vst3Plugin::~Vst3Plugin() {
    CloseEditor();
    Stop();
    controller->setComponentHandler(nullptr);
    component->terminate();
}

void Vst3Plugin::Stop() {
    // The reverse of the order in Start. Results are ignored, since the first Start also comes
    // through here, with nothing running.
    processor->setProcessing(false);
    component->setActive(false);
}

void Vst3Plugin::Start(double sampleRate, int maximumFrames, int channels) {
    Stop();
    // Each audio input bus is offered the same arrangement, not just the main one.
    std::vector inputs(component->getBusCount(kAudio, kInput), ArrangementOf(channels));
    SpeakerArrangement output = ArrangementOf(channels);
    Require(processor->setBusArrangements(inputs.data(), static_cast<int>(inputs.size()), &output, 1) == kResultOk,
            "setBusArrangements");
    for (BusDirection direction : {kInput, kOutput})
        for (MediaType media : {kAudio, kEvent}) component->activateBus(media, direction, 0, true);
    ProcessSetup setup{kRealtime, kSample32, maximumFrames, sampleRate};
    // The format has to be set while the component is inactive, hence Stop above and setActive
    // only after this.
    Require(processor->setupProcessing(&setup) == kResultOk, "setupProcessing");
    Require(component->setActive(true) == kResultOk, "setActive");
    processor->setProcessing(true);
    time = {.state = kPlaying | kProjectTimeMusicValid | kTempoValid | kTimeSigValid,
            .sampleRate = sampleRate,
            .tempo = 120,
            .timeSigNumerator = 4,
            .timeSigDenominator = 4};
}

void Vst3Plugin::Process(std::span<float* const> inputs, std::span<float* const> outputs, int frames) {
    // Allocated before locking, so the lock is held just for the swap and other threads hardly
    // wait. The old block lives until the end of this call, as the plug-in reads from it during
    // process.
    auto block = std::make_unique<Pending>();
    {
        const YLocker locker(pendingLock);
        std::swap(block, pending);
    }
    const auto bus = [](std::span<float* const> channels) {
        return AudioBusBuffers{static_cast<int>(channels.size()), 0, const_cast<float**>(channels.data())};
    };
    AudioBusBuffers input = bus(inputs), output = bus(outputs);
    // Just the main bus goes in each direction. If process fails, the exception leaves the time
    // where it was, and the changes of this block are not queued again.
    ProcessData data{.numSamples = frames,
                     .numInputs = 1,
                     .numOutputs = 1,
                     .inputs = &input,
                     .outputs = &output,
                     .inputParameterChanges = &block->changes,
                     .inputEvents = &block->events,
                     .processContext = &time};
    Require(processor->process(&data) == kResultOk, "process");
    time.projectTimeSamples += frames;
    time.projectTimeMusic = time.projectTimeSamples / time.sampleRate * time.tempo / 60;
}

std::string Vst3Plugin::ParameterName(int index) {
    // An index out of range throws here instead of reaching the plug-in.
    return Narrow(parameters.at(index).title);
}

std::string Vst3Plugin::ParameterText(int index) {
    char16_t text[kTextLength] = {};
    // The result is ignored: a plug-in that writes nothing leaves the text empty.
    controller->getParamStringByValue(parameters.at(index).id, Parameter(index), text);
    return Narrow(text);
}

void Vst3Plugin::QueueChange(ParamId id, double value) {
    const YLocker locker(pendingLock);
    // Offset 0 puts the change at the start of the next block.
    pending->changes.addParameterData(&id, nullptr)->addPoint(0, value, nullptr);
}

// VST 3 has no controller events: the plug-in names a parameter for each controller.
void Vst3Plugin::SendMidi(MidiMessage message) {
    const auto [status, first, second] = message;
    // The upper four bits are the kind of message and the lower four the channel.
    switch (status & 0xF0) {
        case 0xB0: return QueueController(status & 15, first, second / 127.0);
        case 0xD0: return QueueController(status & 15, kAfterTouch, first / 127.0);
        // Fourteen bits, the second byte being the upper seven. The centre, bytes 0 and 64, is
        // 8192 / 16383, just over a half.
        case 0xE0: return QueueController(status & 15, kPitchBend, (second << 7 | first) / 16383.0);
        default: return QueueEvent(message);
    }
}

void Vst3Plugin::QueueController(int channel, int number, double value) {
    ParamId id = 0;
    const auto mapping = Query<IMidiMapping>(*controller);
    // A controller for which the plug-in names no parameter is dropped.
    if (mapping && mapping->getMidiControllerAssignment(0, channel, number, &id) == kResultOk) QueueChange(id, value);
}

void Vst3Plugin::QueueEvent(MidiMessage message) {
    const int kind = message[0] & 0xF0;
    const std::int16_t channel = message[0] & 15, pitch = message[1];
    const float velocity = message[2] / 127.0f;
    const YLocker locker(pendingLock);
    Event event{};
    // In MIDI a note-on with velocity 0 means note-off, so it falls through to the next branch.
    if (kind == 0x90 && velocity > 0) {
        event.type = kNoteOnEvent;
        // An id of -1 means none: the plug-in matches the note-off by channel and pitch.
        event.noteOn = {.channel = channel, .pitch = pitch, .velocity = velocity, .noteId = -1};
    } else if (kind == 0x90 || kind == 0x80) {
        event.type = kNoteOffEvent;
        event.noteOff = {.channel = channel, .pitch = pitch, .velocity = velocity, .noteId = -1};
    } else {
        event.type = kDataEvent;
        // The event only points at its bytes, so they are stored in the pending block, to live as
        // long as the event. Adding more must not move them.
        event.data = {.size = sizeof message, .bytes = pending->eventBytes.emplace_back(message).data()};
    }
    pending->events.addEvent(&event);
}

Bytes Vst3Plugin::SaveState() {
    ByteStream stream;
    Require(component->getState(&stream) == kResultOk, "getState");
    return stream.bytes;
}

// The controller's getState would give the component's block again, so this host restores as one that stores no
// state of the controller's: with the component's setState and the controller's setComponentState alone.
bool Vst3Plugin::LoadState(std::span<const std::uint8_t> state) {
    ByteStream stream;
    stream.bytes.assign(state.begin(), state.end());
    if (component->setState(&stream) != kResultOk) return false;
    // The component has read to the end, and the controller would otherwise find nothing left.
    stream.position = 0;
    controller->setComponentState(&stream);
    return true;
}

std::optional<EditorSize> Vst3Plugin::OpenEditor(void* parentWindow) {
    view.reset(controller->createView(kEditorView));
    if (!view) return std::nullopt;
    ViewRect size{};
    Require(view->isPlatformTypeSupported(kPlatformTypeHwnd) == kResultTrue, "isPlatformTypeSupported");
    // Comes before attached, so that a plug-in can already ask for a size while it attaches.
    view->setFrame(this);
    Require(view->getSize(&size) == kResultOk, "getSize");
    Require(view->attached(parentWindow, kPlatformTypeHwnd) == kResultOk, "attached");
    // Asked again, because attaching may have changed the size.
    view->getSize(&size);
    return SizeOf(size);
}

void Vst3Plugin::CloseEditor() {
    // Makes the call harmless without an editor, as from the destructor.
    if (!view) return;
    view->removed();
    view->setFrame(nullptr);
    view.reset();
}

EditorSize Vst3Plugin::ResizeEditor(EditorSize wanted) {
    ViewRect size{0, 0, wanted.width, wanted.height};
    // The plug-in corrects the rectangle in place, so the size passed on and returned is the one
    // it accepted, not the one wanted.
    view->checkSizeConstraint(&size);
    view->onSize(&size);
    return SizeOf(size);
}

bool Vst3Plugin::SendKey(char16_t character, int virtualKey) {
    const bool used = view->onKeyDown(character, virtualKey, 0) == kResultTrue;
    // Sent even if the key was not used, so each press has its release.
    view->onKeyUp(character, virtualKey, 0);
    return used;
}

Result Vst3Plugin::beginEdit(ParamId) {
    onHostCall("beginEdit");
    return kResultOk;
}

Result Vst3Plugin::performEdit(ParamId id, double value) {
    onHostCall("performEdit");
    const auto parameter = std::ranges::find(parameters, id, &ParameterInfo::id);
    // An unknown id is refused before anything is queued or reported.
    if (parameter == parameters.end()) return kInvalidArgument;
    QueueChange(id, value);  // As hosts do: the controller's edit goes on to the processor.
    onAutomation(static_cast<int>(parameter - parameters.begin()), value);
    return kResultOk;
}

Result Vst3Plugin::endEdit(ParamId) {
    onHostCall("endEdit");
    return kResultOk;
}

Result Vst3Plugin::restartComponent(int flags) {
    onHostCall("restartComponent");
    // Other flags are acknowledged without any action.
    if (flags & kLatencyChanged) onLatencyChanged();
    return kResultOk;
}

Result Vst3Plugin::resizeView(IPlugView* resized, ViewRect* size) {
    onHostCall("resizeView");
    // The host hears of the size first, so its window can fit before the view is told to take it.
    onEditorResized(SizeOf(*size));
    return resized->onSize(size);
}

}  // namespace ondrima::host

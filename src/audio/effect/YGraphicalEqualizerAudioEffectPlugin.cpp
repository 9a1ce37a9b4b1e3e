/*
 * Filters each channel through its own FFT processor, while all of them share one response made
 * from the curve, Range and Phase. Edits, automation, parameter changes and loads meet in
 * UpdateResponse, which notes the new setting and reshapes the processors if Quality asks for
 * another frame. It does nothing before SetProcessingFormat has given a sample rate, and a new
 * rate reaches the response only with the next UpdateResponse. A save can work from a copy of the
 * curve, for which MakeRoomForCopies, CopyState and WriteCopies run in that order.
 */
#include "audio/effect/YGraphicalEqualizerAudioEffectPlugin.h"

#include <algorithm>
#include <cmath>

#include "audio/dsp/EnvelopeCopy.h"
#include "audio/effect/EqualizerInterface.h"
#include "audio/effect/OutputGain.h"
#include "audio/plugin/ParameterTexts.h"
#include "base/core/Guarded.h"

namespace ondrima {
namespace {

struct FrameLayout {
    int size, overlap;
};

constexpr std::array<const char*, 5> kQualityNames{"Low", "Medium", "High", "Very high", "Extreme"};
// Indexed by Quality, in the order of the names above. From High up the size stays at 8192 and
// only the overlap grows, so those three share one latency.
constexpr std::array<FrameLayout, 5> kQualities{{{2048, 2}, {4096, 2}, {8192, 2}, {8192, 8}, {8192, 32}}};
static_assert(std::ranges::all_of(kQualities,
                                  [](FrameLayout quality) { return quality.size <= EqualizerResponse::kMaxSize; }),
              "The response, the processors and the latency room are made for the largest frame.");
constexpr int kDefaultQuality = 2;

constexpr int kShapeOrderKey = 61;

YParameterInfo DecibelParameter(YString name, YString id, double minimum, double maximum, double defaultValue) {
    YParameterInfo record = YParameterInfo::Float(std::move(name), std::move(id), minimum, maximum, defaultValue);
    record.format = u"{+0.2} dB";
    record.layout.boldLabel = true;
    return record;
}

}  // namespace

std::int64_t YGraphicalEqualizerAudioEffectPluginInterface(void* context, std::int32_t command,
                                                           YCommandArguments* arguments, std::int64_t) {
    return PluginInterface<YGraphicalEqualizerAudioEffectPlugin>(context, command, arguments);
}

YGraphicalEqualizerAudioEffectPlugin::YGraphicalEqualizerAudioEffectPlugin() {
    // The processors point at a member of this object, so the plugin must stay where it was
    // constructed.
    for (FFTProcessorClass& processor : processors) processor.response = &response;
    DescribeParameters();
    InitializeCurve();
    InitializeAnalyzer();
}

void YGraphicalEqualizerAudioEffectPlugin::DescribeParameters() {
    // The decibels that a curve value of 1 stands for: at 24, a point at 0.5 raises its frequency
    // by 12 dB, and at 0 the curve has no effect.
    parameters[Range] = DecibelParameter(u"Range", u"Range", 0, 64, 24);
    parameters[Range].help = u"<name>Range</name> defines the range of the equalizer in dB.";

    parameters[Gain] = DecibelParameter(u"Gain", u"gain", -24, 24, 0);
    parameters[Gain].help = u"<name>Gain</name> defines the gain applied to the outgoing signal.";
    // Gain is no part of the response's setting. Process reads it afresh for every block.
    parameters[Gain].needsUpdate = false;
    parameters[Gain].isOutputGain = true;

    parameters[Phase] = YParameterInfo::Float(u"Phase", u"phase", 0, 2, 0);
    parameters[Phase].help =
        u"<name>Phase</name> defines the phase response. At 0% the filter is linear phase: every frequency is delayed "
        u"alike, and steep curves ring before sharp attacks. At 100% it is minimum phase, as an analog equalizer is: "
        u"it rings only after an attack, and what the curve raises comes a little later than what it lowers. Above "
        u"100% those shifts in time grow, to twice at 200%, and some ringing before an attack comes back.";
    parameters[Phase].textFunction = ParameterPercentText;

    parameters[Quality] = YParameterInfo::Enumeration(u"Quality", u"quality", kQualityNames, kDefaultQuality);
    parameters[Quality].help =
        u"<name>Quality</name> defines the size of the FFT kernel, which hugely affects CPU consumption and audio "
        u"processing accuracy. The latency is that size: 2048 samples at Low, 4096 at Medium and 8192 from High up. "
        u"The host is told of every change at once, also during playback; how soon it compensates the new latency "
        u"depends on the host.";

    // The three knobs share a row, which leaves the height to the graph; the three buttons do so too, in a lower row.
    for (const EditorMode mode : {EditorMode::Knobs, EditorMode::Buttons}) {
        parameters[Range].layout.views[static_cast<int>(mode)].columns = 3;
        parameters[Quality].layout.views[static_cast<int>(mode)].columns = 1;
    }

    shape.name = u"Shape";
    shape.object = &curve;
    shape.orderKey = kShapeOrderKey;
    // Connected to OnCurveChanged and not to OnCurveEdited, because automation may come on the
    // audio thread, where making room would allocate.
    shape.OnChange.Connect(this, &YGraphicalEqualizerAudioEffectPlugin::OnCurveChanged);

    info.parameters = parameters;
    info.compoundParameters = {&shape};
    info.editorLayout.noScrolling = true;
}

void YGraphicalEqualizerAudioEffectPlugin::InitializeCurve() {
    // StoreCurve calls this again for a curve that is too short, so there may be points to remove.
    curve.points.clear();
    curve.minX = std::log10(kLowestFrequency);
    curve.maxX = std::log10(kHighestFrequency);
    curve.minY = -1;
    curve.maxY = 1;
    // Range multiplies the curve's values, so a flat 0 is 0 dB whatever Range is.
    curve.AddFlatLine(0, 0);
    curve.drawingMode = 1;
}

void YGraphicalEqualizerAudioEffectPlugin::InitializeAnalyzer() {
    analyzer.settings.Graph(AnalyzerGraph::Average).overrideColor = true;
    analyzer.settings.alpha = 0.5;
    analyzer.settings.enabled = false;
    analyzer.Reinitialize(true);
}

void YGraphicalEqualizerAudioEffectPlugin::SetView(EqualizerView* newView) {
    // ApplyRange holds the synchronizer while it calls the view. Once SetView(nullptr) returns, no
    // such call is still under way, and the view may be destroyed.
    const YLocker locker(GetSynchronizer());
    view = newView;
    analyzer.SetEditorAttached(newView != nullptr);
}

void YGraphicalEqualizerAudioEffectPlugin::OnCurveEdited() {
    // Room comes first, as OnCurveChanged does not allocate and the response would go on with the
    // old curve.
    MakeRoomForCurve();
    OnCurveChanged();
}

void YGraphicalEqualizerAudioEffectPlugin::MakeRoomForCurve() {
    // A block may wait for the synchronizer, so the room is made before it and only handed over under it, and the old
    // room goes after it.
    YEnvelopeComputer::Room room;
    // The curve may grow while the lock is released, so each pass counts the points again. With
    // 300 points and the starting room of 256, the first pass makes room for 450, and the second
    // takes it into use if the curve still fits. The spare half lets a few points arrive in
    // between without another pass.
    for (;;) {
        std::size_t points = 0;
        {
            const YLocker locker(GetSynchronizer());
            points = curve.points.size();
            if (response.HasRoomFor(points)) return;
            if (room.Fits(points)) return response.TakeRoom(room);
        }
        room = EqualizerResponse::MakeRoom(points);
    }
}

void YGraphicalEqualizerAudioEffectPlugin::OnCurveChanged() {
    CallHost(HostCommand::SettingsChanged);
    UpdateResponse();
}

void YGraphicalEqualizerAudioEffectPlugin::OnParametersChanged() {
    UpdateResponse();
    ApplyRange();  // Morphing and random settings move Range quietly, and end with this call alone.
}

void YGraphicalEqualizerAudioEffectPlugin::UpdateResponse() {
    const YLocker locker(GetSynchronizer());
    // Written as a negation so that NaN is turned away along with 0 and negative rates.
    if (!(sampleRate > 0)) return;
    // An index outside the list takes the nearest end: -1 gives Low, and 9 gives Extreme.
    const auto [size, overlap] =
        kQualities[std::clamp<int>(parameters[Quality].choice.index, 0, kQualities.size() - 1)];
    // Called even if only the curve has moved, since this is what marks the response's factors as
    // out of date. It shares one hold of the lock with SetFrameSize, because the response must
    // have the same size as the spectra that the processors hand to it.
    response.Change({size, sampleRate, parameters[Range].real.value, parameters[Phase].real.value});
    SetFrameSize(size, overlap);
}

void YGraphicalEqualizerAudioEffectPlugin::SetFrameSize(int size, int overlap) {
    // The processors are all set together, so the first speaks for the rest. Without this test,
    // every move of the curve or of Range would set up the windows again.
    if (size == processors[0].GetSize() && overlap == processors[0].GetOverlap()) return;
    // Includes the processors beyond the current channel count, so that they have the right size
    // if more channels come later.
    for (FFTProcessorClass& processor : processors) {
        processor.UpdateWindow(size);
        processor.SetOverlap(overlap);
    }
    // Atomic, so GetLatency can read it without the synchronizer.
    latency = size;
}

void YGraphicalEqualizerAudioEffectPlugin::ApplyRange() {
    // A quick way out without the lock when there is no editor. The view may go before the lock is
    // taken, so it is read again under it.
    if (!view) return;
    const YLocker locker(GetSynchronizer());
    if (EqualizerView* current = view) current->ShowRange(parameters[Range].real.value);
}

void YGraphicalEqualizerAudioEffectPlugin::StoreSettings(YXmlStore store) {
    areas.Store(store.SubItem("Areas"));
    StoreCurve(store.SubItem("graph"));
    analyzer.StoreSettings(store.SubItem("Analyzer"));
    if (store.IsLoading()) analyzer.Reinitialize(true);
}

void YGraphicalEqualizerAudioEffectPlugin::MakeRoomForCopies() {
    YPlugin::MakeRoomForCopies();
    // The editor adds points without a load, which would note their count, so the room is that of the curve as it is
    // now. A block may wait for the copy, which must not allocate.
    const std::size_t points = [&] {
        const YLocker locker(GetSynchronizer());
        return curve.points.size();
    }();
    // Room is reserved for the larger of the present count and the last one noted, so a curve that
    // shrinks and grows back still fits. CopyState relies on this capacity.
    curveCopy.points.reserve(std::max<std::size_t>(points, curvePoints));
}

void YGraphicalEqualizerAudioEffectPlugin::CopyState() {
    YPlugin::CopyState();
    curvePoints = curve.points.size();
    // A point that the editor added since MakeRoomForCopies would take its room while a block waits. The save then
    // copies the curve by itself.
    if (curve.points.size() > curveCopy.points.capacity()) return curveCopy.points.clear();
    // The points fit the capacity checked above, so the assignment need not allocate.
    curveCopy = curve;  // Into the room that it has.
}

void YGraphicalEqualizerAudioEffectPlugin::WriteCopies(YXmlItem& element) {
    // Lets StoreCurve use curveCopy, but only during this call. At other times the copy may date
    // from an earlier save, and the live curve is stored.
    writingCopies = true;
    YPlugin::WriteCopies(element);
    writingCopies = false;
}

void YGraphicalEqualizerAudioEffectPlugin::StoreCurve(YXmlStore store) {
    if (store.IsSaving()) {
        // Fewer than two points mean that CopyState gave the copy up, so the live curve is copied
        // instead.
        if (writingCopies && curveCopy.points.size() >= 2) return curveCopy.Store(store);
        // Blocks go on during a save, and wait for the synchronizer only while the points are copied.
        YEnvelope saved;
        CopyEnvelopeInRoom(saved, curve, &GetSynchronizer());
        if (saved.points.size() >= 2) return saved.Store(store);
    }
    const YLocker locker(GetSynchronizer());
    curve.Store(store);
    const bool tooShort = curve.points.size() < 2;
    // A curve needs at least two points. One loaded with fewer is replaced by the flat line, and
    // the response is updated below to match.
    if (tooShort) InitializeCurve();
    curvePoints = curve.points.size();  // The room that the next save's copy needs
    if (!response.HasRoomFor(curve.points.size())) {
        // A load keeps blocks out.
        YEnvelopeComputer::Room room = EqualizerResponse::MakeRoom(curve.points.size());
        response.TakeRoom(room);
    }
    // At once, so that what is heard is what is shown even if the rest of the document turns out to be damaged.
    if (tooShort || store.IsLoading()) UpdateResponse();
}

int YGraphicalEqualizerAudioEffectPlugin::SetProcessingFormat(int channels, double rate) {
    const YLocker locker(GetSynchronizer());
    sampleRate = rate;
    // There are processors for eight channels, so further ones are left out and a negative count
    // becomes 0.
    channelCount = std::clamp(channels, 0, kMaxChannels);
    for (int channel = 0; channel < channelCount; ++channel) processors[channel].Reset();
    analyzer.Reinitialize(rate, true);
    return 0;
}

void YGraphicalEqualizerAudioEffectPlugin::Process(const YTransportInfo&, const float* const* inputs,
                                                   float* const* outputs, int frames) {
    const bool analyzed = info.context->editorOpen || analyzer.settings.enableWhenHidden;
    // Read once for the block. If the setting changed between the two tests below, the analyzer
    // could get the block twice or not at all.
    const bool pre = analyzer.settings.pre;
    if (analyzed && pre) analyzer.FeedInput(std::span(inputs, channelCount), frames);
    {
        const YLocker locker(GetSynchronizer());
        for (int channel = 0; channel < channelCount; ++channel)
            processors[channel].Process(std::span(outputs[channel], frames), std::span(inputs[channel], frames));
    }
    // Gain works on the filter's output, so a change is heard in this block and does not wait out
    // the frame's latency. The analyzer sees it only when fed after the filter.
    ApplyOutputGain(parameters[Gain], std::span(outputs, channelCount), frames);
    if (analyzed && !pre) analyzer.FeedInput(std::span(outputs, channelCount), frames);
}

void YGraphicalEqualizerAudioEffectPlugin::ProcessUpdate() {
    Guarded("YEqualizerAudioEffectPlugin::ProcessUpdate", [this] {
        // Loaded once, so that the test and the call use the same pointer. SetView runs on this
        // same user-interface thread, so the view cannot go in between.
        EqualizerView* current = view;
        if (current && analyzer.IsRunning()) current->Repaint();
    });
}

}  // namespace ondrima

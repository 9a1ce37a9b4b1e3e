#pragma once

#include <array>
#include <optional>

#include "audio/analyzer/YSpectralAnalyzerAdvanced.h"
#include "audio/dsp/YAudioFFTProcessor.h"
#include "audio/effect/EqualizerResponse.h"
#include "audio/effect/FrequencyAreas.h"
#include "audio/plugin/YAudioEffectPlugin.h"
#include "audio/plugin/YCompoundParameterInfo.h"

namespace ondrima {

/// What the equalizer asks of the graph that shows it.
class EqualizerView {
public:
    /// The curve's values -1 to 1 stand for so many decibels down and up. Comes after any change of a parameter: on
    /// any thread, the audio thread too, with the equalizer's synchronizer held.
    virtual void ShowRange(double decibels) = 0;
    /// The analyzer has moved on. User-interface thread.
    virtual void Repaint() = 0;

protected:
    ~EqualizerView() = default;
};

/// The equalizer: an overlap-add filter whose gain over frequency follows a freely drawn curve.
///
/// The synchronizer guards the curve, the response and the processors. The areas and the analyzer have locks of their
/// own, which may be taken under it. Processing does not allocate.
class YGraphicalEqualizerAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    enum Parameter { Range, Gain, Phase, Quality, ParameterCount };
    static constexpr int kMaxChannels = 8;

    YGraphicalEqualizerAudioEffectPlugin();

    YParameterInfo& GetParameter(Parameter index) { return parameters[index]; }
    /// The record through which the host automates the curve.
    YCompoundParameterInfo& GetShape() { return shape; }
    /// Values from -1 to 1 over log10 of the frequency. Hold the synchronizer, and call OnCurveEdited after an edit.
    YEnvelope& GetCurve() { return curve; }
    FrequencyAreas& GetAreas() { return areas; }
    YSpectralAnalyzerAdvanced& GetAnalyzer() { return analyzer; }

    /// Null when the view goes; the analyzer listens only while there is one. User-interface thread.
    void SetView(EqualizerView* newView);

    /// The editor's notice of its change of the curve, on the user-interface thread without the synchronizer: makes
    /// room for the curve as it is now, and then OnCurveChanged.
    void OnCurveEdited();

    // Any thread.

    /// Does not allocate: a curve that has grown beyond the room of the response sounds as before until OnCurveEdited
    /// or a load.
    void OnCurveChanged();
    /// Puts the curve, Range, Phase and Quality into effect from the next frame on, once there is a sample rate.
    void UpdateResponse();
    void ApplyRange();
    void FeedAnalyzerSilence(int frames) { analyzer.FeedSilence(frames); }

    void OnParameterChange(int) override { ApplyRange(); }
    void OnParametersChanged() override;
    void OnParametersLoaded() override { ApplyRange(); }
    void StoreSettings(YXmlStore store) override;
    /// The curve's points are copied too, into the room of the last save's copy, and written in WriteCopies.
    void MakeRoomForCopies() override;
    void CopyState() override;
    void WriteCopies(YXmlItem& element) override;

    int SetProcessingFormat(int channels, double rate) override;
    void Process(const YTransportInfo&, const float* const* inputs, float* const* outputs, int frames) override;
    void ProcessUpdate() override;
    int GetLatency() const override { return latency; }
    /// Quality sets the latency, which is the frame size.
    int GetLatencyLimit() const override { return EqualizerResponse::kMaxSize; }
    int ProcessingQuery() override { return 1; }
    void ProcessingCommand(int frames) override { FeedAnalyzerSilence(frames); }

private:
    class FFTProcessorClass final : public YAudioFFTProcessor {
    public:
        FFTProcessorClass() : YAudioFFTProcessor(EqualizerResponse::kMaxSize) {}

        EqualizerResponse* response = nullptr;

    private:
        void ProcessSpectrum(std::span<float> spectrum) override { response->Apply(spectrum); }
    };

    void DescribeParameters();
    void InitializeAnalyzer();
    void InitializeCurve();
    void StoreCurve(YXmlStore store);
    void SetFrameSize(int size, int overlap);
    void MakeRoomForCurve();

    std::array<YParameterInfo, ParameterCount> parameters;
    YEnvelope curve;
    /// From CopyState to WriteCopies, the curve that the save is to write. It keeps its room for the next save.
    YEnvelope curveCopy;
    std::atomic<std::size_t> curvePoints = 0;  ///< As the last copy found them
    bool writingCopies = false;
    YCompoundParameterInfo shape;
    FrequencyAreas areas;
    YSpectralAnalyzerAdvanced analyzer;
    std::atomic<EqualizerView*> view = nullptr;  ///< Changes under the synchronizer.

    int channelCount = 0;
    double sampleRate = 0;
    EqualizerResponse response{curve};
    std::array<FFTProcessorClass, kMaxChannels> processors;
    std::atomic<int> latency = YAudioFFTProcessor::kDefaultSize;
};

}  // namespace ondrima

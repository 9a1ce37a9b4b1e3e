#include "audio/dsp/YAudioFFTProcessor.h"

#include <algorithm>

#include "audio/dsp/SharedBySize.h"
#include "audio/dsp/VectorKernels.h"
#include "audio/dsp/YSignalWindow.h"

namespace ondrima {
namespace {

struct OverlapAddWindow : YSignalWindow {
    explicit OverlapAddWindow(int size) { GenerateSignalWindow(*this, size, YSignalWindowType::Hann, true); }
};

}  // namespace

YAudioFFTProcessor::YAudioFFTProcessor(int maxSize) {
    // Automation changes the size on the audio thread, so everything that any size needs is made now.
    fft.Reserve(maxSize);
    for (int size = YFFTWorkspace::kMinSize; size <= maxSize; size *= 2) SharedBySize<OverlapAddWindow>(size);
    for (FloatBuffer* buffer : {&inputRing, &outputRing, &frame}) buffer->reserve(maxSize);
    UpdateWindow(kDefaultSize);
}

void YAudioFFTProcessor::UpdateWindow(int size) {
    if (size == GetSize()) return;
    fft.SetSize(size);
    window = &SharedBySize<OverlapAddWindow>(size);
    for (FloatBuffer* buffer : {&inputRing, &outputRing, &frame}) buffer->resize(size);
    Reset();
}

void YAudioFFTProcessor::Reset() {
    // Frames that began before the first sample are then whole, so the start of a signal comes out without a fade.
    std::ranges::fill(inputRing, 0.0f);
    std::ranges::fill(outputRing, 0.0f);
    position = 0;
    untilFrame = 0;
}

void YAudioFFTProcessor::Process(std::span<float> output, std::span<const float> input) {
    const std::size_t size = frame.size();
    while (!output.empty()) {
        // A hop takes the overlap that its first sample finds, so a new overlap right after a reset counts in full.
        if (untilFrame == 0) untilFrame = size / overlap;
        const std::size_t count = std::min({output.size(), untilFrame, size - position});
        std::copy_n(input.begin(), count, inputRing.begin() + position);
        std::copy_n(outputRing.begin() + position, count, output.begin());
        std::fill_n(outputRing.begin() + position, count, 0.0f);
        input = input.subspan(count);
        output = output.subspan(count);

        position = (position + count) % size;
        untilFrame -= count;
        if (untilFrame == 0) ProcessFrame();
    }
}

void YAudioFFTProcessor::ProcessFrame() {
    // A frame lies in the rings in two pieces: from the position to the end, then from the start.
    const std::size_t split = frame.size() - position;
    const std::span head = std::span(frame).first(split), tail = std::span(frame).subspan(split);

    VectorMultiply(head, std::span(inputRing).subspan(position), window->values);
    VectorMultiply(tail, inputRing, std::span(window->values).subspan(split));

    fft.ForwardGuarded(frame);
    ProcessSpectrum(frame);
    fft.InverseUnscaled(frame);
    if (outputWindowing) VectorMultiply(frame, frame, window->values);

    const float scale = 1 / (overlap * (outputWindowing ? window->sumOfSquares : window->sum));
    VectorScaledAccumulate(std::span(outputRing).subspan(position), head, scale);
    VectorScaledAccumulate(std::span(outputRing).first(position), tail, scale);
}

}  // namespace ondrima

#include "audio/dsp/YOversampler.h"

#include "audio/dsp/VectorKernels.h"

namespace ondrima {
namespace {

// The transition band widens with the rate, so the highest rates need more taps.
constexpr double kHighestShortFilterRate = 200000;
constexpr int kShortFilterTaps = 513, kLongFilterTaps = 2049;

// As fractions of the base rate.
constexpr double kFIRCutoff = 0.49, kIIRCutoff = 20000.0 / 44100;

/// The gain of `factor` restores the level that the zeros in between take away.
void ZeroStuff(FloatBuffer& dst, std::span<const float> src, int factor) {
    dst.assign(src.size() * factor, kDenormalGuard);
    for (std::size_t k = 0; k < src.size(); ++k) dst[k * factor] = (src[k] + kDenormalGuard) * factor;
}

}  // namespace

void YOversampler::Setup(const Format& newFormat) {
    format = newFormat;
    if (format.factor < 2) return;

    const double highRate = format.factor * format.rate;
    if (format.filter == Filter::IIR) {
        iir.DesignButterworthLowPass(format.rate * kIIRCutoff, highRate);
        up.iirStates = down.iirStates = {};
        return;
    }
    const int taps = highRate > kHighestShortFilterRate ? kLongFilterTaps : kShortFilterTaps;
    const auto cutoff = static_cast<float>(format.rate * kFIRCutoff);
    fir.PrepareKernelSpectrum(DesignWindowedSincFIR(cutoff, static_cast<float>(highRate), taps));
    up.firState.Reset(fir.GetBlockSize());
    down.firState.Reset(fir.GetBlockSize());
}

int YOversampler::GetLatency() const {
    if (format.factor < 2 || format.filter == Filter::IIR) return 0;
    // Each way delays by a block, and by half the taps, which is half a block.
    return 3 * fir.GetBlockSize() / format.factor;
}

void YOversampler::Upsample(std::span<const float> src) {
    ZeroStuff(up.samples, src, format.factor);
    down.samples.assign(up.samples.size(), 0);
    LowPass(up);
}

void YOversampler::Downsample(std::span<float> dst, bool add) {
    LowPass(down);
    for (std::size_t k = 0; k < dst.size(); ++k) dst[k] = (add ? dst[k] : 0) + down.samples[k * format.factor];
}

void YOversampler::LowPass(Way& way) {
    if (format.factor < 2) return;
    if (format.filter == Filter::FIR) {
        fir.Process(way.firState, way.samples);
    } else {
        iir.Process(way.iirStates, way.samples, way.samples);
    }
}

}  // namespace ondrima

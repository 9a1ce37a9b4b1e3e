/*
 * Checks the float FFT workspace against a plain recursive transform in double precision. The
 * reference spectrum is packed into the layout that the workspace uses, and the difference is
 * judged as a ratio of energies in decibels. Further tests compare two instruction sets bit for
 * bit and try sizes that must be refused.
 */
#include <gtest/gtest.h>

#include <complex>

#include "audio/dsp/YFFTWorkspace.h"
#include "support/common/Signals.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

using Bins = std::vector<std::complex<double>>;

/// The textbook recursion, in double precision.
Bins Transform(const Bins& x) {
    // The halving needs a power of two, and an empty input would never reach this end of the
    // recursion.
    if (x.size() == 1) return x;
    const std::size_t half = x.size() / 2;
    Bins even(half), odd(half), result(x.size());
    for (std::size_t i = 0; i < half; ++i) even[i] = x[2 * i], odd[i] = x[2 * i + 1];
    even = Transform(even);
    odd = Transform(odd);
    for (std::size_t k = 0; k < half; ++k) {
        const std::complex<double> turned = odd[k] * std::polar(1.0, -std::numbers::pi * k / half);
        result[k] = even[k] + turned;
        result[k + half] = even[k] - turned;
    }
    return result;
}

std::vector<double> PermutedSpectrum(const std::vector<float>& signal) {
    const Bins bins = Transform(Bins(signal.begin(), signal.end()));
    std::vector<double> spectrum;
    for (std::size_t k = 0; k < bins.size() / 2; ++k) spectrum.insert(spectrum.end(), {bins[k].real(), bins[k].imag()});
    // Bin 0 of a real signal has no imaginary part, so its place holds the real bin at half the
    // rate. Of 8 samples, bins 0 to 3 fill the eight values and bin 4 goes to index 1.
    spectrum[1] = bins[bins.size() / 2].real();
    return spectrum;
}

double ErrorInDecibels(const std::vector<float>& actual, const auto& expected) {
    double error = 0, power = 0;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        error += std::norm<double>(actual[i] - expected[i]);
        power += std::norm<double>(expected[i]);
    }
    // A result of -130 means an error energy of 1e-13 of the expected one. An exact match gives
    // minus infinity, which passes as well.
    return 10 * std::log10(error / power);
}

TEST(FFT, AgreesWithADoublePrecisionTransformAtEverySize) {
    YFFTWorkspace fft;
    for (int size = YFFTWorkspace::kMinSize; size <= YFFTWorkspace::kMaxSize; size *= 2) {
        const std::vector<float> signal = Noise(size);
        const std::vector<double> expected = PermutedSpectrum(signal);
        fft.SetSize(size);

        std::vector<float> data = signal;
        fft.Forward(data);
        EXPECT_LT(ErrorInDecibels(data, expected), -130) << size;

        // The inverse starts from the reference spectrum, so errors of the forward transform do
        // not count against it.
        data.assign(expected.begin(), expected.end());
        fft.Inverse(data);
        EXPECT_LT(ErrorInDecibels(data, signal), -130) << size;
    }
}

TEST(FFT, GivesTheSameBitsWithEitherInstructionSetAtAnyAddress) {
    for (int size = YFFTWorkspace::kMinSize; size <= 16384; size *= 2) {
        YFFTWorkspace narrow(size, InstructionSet::SSE2), best(size);
        std::vector<float> a = Noise(size + 1), b = a;
        // The second pass inverts what the first left behind. The span starts one float into the
        // vector, so the samples do not begin where its storage does.
        for (auto transform : {&YFFTWorkspace::Forward, &YFFTWorkspace::InverseUnscaled}) {
            (narrow.*transform)(std::span(a).subspan(1));
            (best.*transform)(std::span(b).subspan(1));
            EXPECT_TRUE(a == b) << size;
        }
    }
}

TEST(FFT, RefusesOtherSizesAndKeepsItsOwn) {
    YFFTWorkspace fft(256);
    for (const int size : {-128, 0, 64, 1000, 1 << 19}) EXPECT_YEXCEPTION(fft.SetSize(size), u"Invalid FFT size.");
    EXPECT_EQ(fft.GetSize(), 256);
}

}  // namespace
}  // namespace ondrima

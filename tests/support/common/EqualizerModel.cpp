#include "support/common/EqualizerModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

namespace ondrima {
namespace {

using Complex = std::complex<double>;
using std::numbers::pi;

constexpr std::array kSizes{2048, 4096, 8192, 8192, 8192};
constexpr std::array kOverlaps{2, 2, 2, 8, 32};

/// The textbook's radix-2 transform, unscaled. The sign of the exponent is -1 forwards and 1 backwards.
void Transform(std::vector<Complex>& values, int sign) {
    Complex* const data = values.data();
    const std::size_t size = values.size();
    for (std::size_t i = 1, reversed = 0; i < size; ++i) {
        for (std::size_t bit = size / 2; !((reversed ^= bit) & bit);) bit /= 2;
        if (i < reversed) std::swap(data[i], data[reversed]);
    }
    for (std::size_t half = 1; half < size; half *= 2) {
        for (std::size_t k = 0; k < half; ++k) {
            const Complex twiddle = std::polar(1.0, sign * pi * k / half);
            for (std::size_t i = k; i < size; i += 2 * half) {
                const Complex turned = data[i + half] * twiddle;
                data[i + half] = data[i] - turned;
                data[i] += turned;
            }
        }
    }
}

/// Hann's, with the first half made the complement of the second.
std::vector<double> Window(int size) {
    std::vector<double> window(size);
    for (int i = size / 2; i < size; ++i) {
        window[i] = 0.5 - 0.5 * std::cos(2 * pi * i / (size - 1));
        window[i - size / 2] = 1 - window[i];
    }
    return window;
}

/// For the bins below half the rate.
std::vector<Complex> Response(const EqualizerModel& model, int size) {
    std::vector<Complex> response(size / 2, 1);
    const double binWidth = model.sampleRate / size;
    for (int bin = 0; bin < size / 2; ++bin) {
        if ((bin + 0.5) * binWidth < 20) continue;
        const double x = std::log10(std::max(1.0, bin * binWidth));
        const double slope = (model.curve(x + 1e-7) - model.curve(x - 1e-7)) / 2e-7;
        const double angle = std::clamp(-0.1 * slope * model.range * model.phase, -100 * pi, 100 * pi);
        response[bin] = std::polar(std::pow(10.0, model.curve(x) * model.range / 20), angle);
    }
    return response;
}

void Filter(std::vector<Complex>& spectrum, const std::vector<Complex>& response) {
    const std::size_t half = response.size();
    // The values at 0 Hz and at half the rate share a bin, as its two parts.
    const Complex ends = Complex(spectrum[0].real(), spectrum[half].real()) * response[0];
    spectrum[0] = ends.real();
    spectrum[half] = ends.imag();
    for (std::size_t bin = 1; bin < half; ++bin) spectrum[2 * half - bin] = std::conj(spectrum[bin] *= response[bin]);
}

}  // namespace

std::vector<float> EqualizerModel::Process(std::span<const float> input) const {
    const int size = kSizes[quality], overlap = kOverlaps[quality];
    const std::vector<double> window = Window(size);
    const std::vector<Complex> response = Response(*this, size);
    const double scale = std::pow(10.0, gain / 20) / (overlap * std::reduce(window.begin(), window.end()));

    // Silence goes before the input, so the first frames begin before it; each frame comes out a frame later.
    const int hop = size / overlap, length = static_cast<int>(input.size());
    const auto sample = [&](int index) { return index < 0 ? 0.0 : double{input[index]}; };
    std::vector<double> output(length + size);
    std::vector<Complex> frame(size);
    for (int start = hop - size; start + size < length; start += hop) {
        for (int i = 0; i < size; ++i) frame[i] = sample(start + i) * window[i];
        Transform(frame, -1);
        Filter(frame, response);
        Transform(frame, 1);
        for (int i = 0; i < size; ++i) output[start + size + i] += frame[i].real() * scale;
    }
    return {output.begin(), output.begin() + length};
}

}  // namespace ondrima

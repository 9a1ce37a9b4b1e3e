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

/// Clausen's function, the sum of sin(k x) / k^2 over k >= 1, from its power series about the nearest multiple of 2 pi:
/// x - x ln|x| + the sum over k >= 1 of zeta(2k) / (k (2k + 1)) x (x / 2 pi)^(2k).
double Clausen(double x) {
    static const std::array<double, 30> coefficients = [] {
        std::array<double, 30> zetas{};
        for (int k = 1; k <= 30; ++k) {
            constexpr int kTerms = 1000;  // and the integral of the rest
            zetas[k - 1] = std::pow(kTerms + 0.5, 1 - 2.0 * k) / (2 * k - 1);
            for (int m = kTerms; m >= 1; --m) zetas[k - 1] += std::pow(m, -2.0 * k);
            zetas[k - 1] /= k * (2 * k + 1);
        }
        return zetas;
    }();
    x = std::remainder(x, 2 * pi);
    if (x == 0) return 0;
    const double ratio = (x / (2 * pi)) * (x / (2 * pi));
    double sum = x - x * std::log(std::abs(x)), power = x;
    for (const double coefficient : coefficients) sum += coefficient * (power *= ratio);
    return sum;
}

/// The phase at each bin of the minimum-phase filter whose log gain runs straight from bin to bin. Its phase is minus
/// the conjugate function of the log gain around the circle of frequencies; taken by parts, that is the sum over the
/// bins of the change of slope there times Clausen's function of the distance, over pi.
std::vector<double> MinimumPhases(const std::vector<double>& logGains) {
    const int half = static_cast<int>(logGains.size()) - 1, size = 2 * half;
    const auto level = [&](int bin) {
        bin = (bin + size) % size;
        return logGains[std::min(bin, size - bin)];
    };
    std::vector<double> bends(size), clausen(size);
    for (int bin = 0; bin < size; ++bin) {
        bends[bin] = (level(bin + 1) - 2 * level(bin) + level(bin - 1)) * size / (2 * pi * pi);
        clausen[bin] = Clausen(2 * pi * bin / size);
    }
    std::vector<double> phases(half + 1);
    for (int bin = 0; bin <= half; ++bin)
        for (int knot = 0; knot < size; ++knot) phases[bin] += bends[knot] * clausen[(bin - knot + size) % size];
    return phases;
}

/// For the bins up to half the rate.
std::vector<Complex> Response(const EqualizerModel& model, int size) {
    std::vector<double> logGains(size / 2 + 1, 0);
    std::vector<bool> processed(size / 2 + 1, false);
    const double binWidth = model.sampleRate / size;
    for (int bin = 0; bin < size / 2; ++bin) {
        if ((bin + 0.5) * binWidth < 20) continue;
        processed[bin] = true;
        const double x = std::log10(std::max(1.0, bin * binWidth));
        logGains[bin] = model.curve(x) * model.range / 20 * std::numbers::ln10;
    }
    // Half the rate shares its pair with 0 Hz, and its gain; in a minimum-phase filter, that of the bin below it.
    logGains.back() = model.phase == 0 ? logGains.front() : logGains[size / 2 - 1];
    std::vector<double> phases(logGains.size(), 0);
    if (model.phase != 0) phases = MinimumPhases(logGains);
    // What lies below 20 Hz is left alone, unturned.
    std::vector<Complex> response(size / 2 + 1);
    for (int bin = 0; bin <= size / 2; ++bin)
        response[bin] = std::polar(std::exp(logGains[bin]), processed[bin] ? model.phase * phases[bin] : 0);
    return response;
}

void Filter(std::vector<Complex>& spectrum, const std::vector<Complex>& response) {
    const std::size_t half = response.size() - 1;
    // Their phase is 0.
    spectrum[0] *= std::abs(response[0]);
    spectrum[half] *= std::abs(response[half]);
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

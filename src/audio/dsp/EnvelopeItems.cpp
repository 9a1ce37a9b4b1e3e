/*
 * Computes the segments of a curve. Constructors and factories boil the end points and the
 * curvature down to a few numbers once; evaluation then turns x into progress along the segment,
 * shapes that and scales it by the rise. The free functions at the end pick the shape out of the
 * variant. Progress divides by the width, so the two points must differ in x.
 */
#include "audio/dsp/EnvelopeItems.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/dsp/YEnvelope.h"
#include "base/core/Numbers.h"

namespace ondrima {
namespace {

// Never 0: the stairs divide by it, and 2 * 0 - 1 would give the triangles and sines a negative
// number of half waves.
int WaveCount(double c) {
    return std::max(1, RepetitionCount(c));
}

// Upside down, only the levels change places: progress still runs from left to right, but the rise
// changes its sign.
ItemFrame Frame(CurvePoint from, CurvePoint to, bool upsideDown) {
    return upsideDown ? ItemFrame({from.x, to.y}, {to.x, from.y}) : ItemFrame(from, to);
}

ItemFrame WaveFrame(CurvePoint from, CurvePoint to, double c) {
    return Frame(from, to, c < -1e-50);
}

/// The derivative at x where the shape knows it, and else the slope of the chord to x + offset.
double SlopeOf(const auto& item, double x, double offset) {
    if constexpr (requires { item.GetSlope(x); }) {
        return item.GetSlope(x);
    } else {
        // The offset may be negative; dividing by it with its sign keeps the slope's sign right on
        // either side.
        return (item.GetValue(x + offset) - item.GetValue(x)) / offset;
    }
}

/// results[i] = formula(item, positions[i])
void Evaluate(const ItemShape& shape, std::span<double> results, std::span<const double> positions, auto formula) {
    // The item is a copy, so that the compiler knows that no result overwrites it.
    const auto evaluate = [&](const auto item) {
        std::ranges::transform(positions, results.begin(), [&](double x) { return formula(item, x); });
    };
    // The variant is resolved once for the whole span, not for each x.
    std::visit(evaluate, shape);
}

constexpr double kSlopeStep = 1e-10;

}  // namespace

ItemPolynomial ItemPolynomial::Linear(CurvePoint from, CurvePoint to) {
    return Quadratic(from, to, 0);
}

ItemPolynomial ItemPolynomial::Quadratic(CurvePoint from, CurvePoint to, double c) {
    ItemPolynomial item(from, to);
    // k1 + k2 is the rise, so the curve meets its end point for any c. With a rise of 10 and c =
    // 0.5 both are 5, and halfway the curve has risen 3.75 instead of 5.
    item.k1 = item.rise * (1 - c);
    item.k2 = item.rise * c;
    return item;
}

ItemPolynomial ItemPolynomial::FourthOrder(CurvePoint from, CurvePoint to, double c) {
    // A blend of the chord with t^4, or for a negative curvature with its mirror image, 1 - (1 - t)^4.
    ItemPolynomial item(from, to);
    const double bend = item.rise * c;
    item.k4 = bend;
    if (c > 0) {
        item.k1 = item.rise - bend;
    } else {
        // 1 - (1 - t)^4 is 4t - 6t^2 + 4t^3 - t^4. As c is negative here, a rise of 1 with c = -1
        // gives just these: 4, -6, 4 and -1.
        item.k1 = item.rise - 3 * bend;
        item.k2 = 6 * bend;
        item.k3 = -4 * bend;
    }
    return item;
}

ItemPolynomial ItemPolynomial::Cubic(CurvePoint from, double fromSlope, CurvePoint to, double toSlope) {
    ItemPolynomial item(from, to);
    // The slopes come per unit of x, and the width makes them per unit of progress. k3 takes what
    // is left of the rise, so that the curve ends on the end point.
    item.k1 = fromSlope * item.width;
    item.k2 = 3 * item.rise - (2 * fromSlope + toSlope) * item.width;
    item.k3 = item.rise - item.k2 - item.k1;
    return item;
}

double ItemPolynomial::GetValue(double x) const {
    const double t = Progress(x);
    return from.y + t * (k1 + t * (k2 + t * (k3 + t * k4)));
}

double ItemPolynomial::GetSlope(double x) const {
    const double t = Progress(x);
    // The width turns the slope over progress back into one over x.
    return (k1 + t * (2 * k2 + t * (3 * k3 + t * 4 * k4))) / width;
}

// c = 0 gives the power 1, a straight line; c = 1 gives about 20, which stays near the start level
// until close to the end.
ItemExponencial::ItemExponencial(CurvePoint from, CurvePoint to, double c)
    : ItemFrame(from, to), power(std::exp(3 * c)) {}

double ItemExponencial::GetValue(double x) const {
    // Outside 0..1 a root or power of a negative number could give no number.
    const double t = std::clamp(Progress(x), 0.0, 1.0);
    return Level(1 - std::pow(1 - std::pow(t, power), 1 / power));
}

ItemBezier::ItemBezier(CurvePoint from, CurvePoint control, CurvePoint to)
    : ItemFrame(from, to), controlProgress(Progress(control.x)), controlRise(control.y - from.y) {}

ItemBezier::ItemBezier(CurvePoint from, CurvePoint to, double cx, double c)
    : ItemFrame(from, to), controlProgress((cx + 1) / 2), controlRise(rise * (c + 1) / 2) {}

double ItemBezier::GetValue(double x) const {
    // The arc's parameter solves f t^2 + 2 h t = progress. This form of the root holds for f = 0 as well.
    const double h = controlProgress, f = 1 - 2 * h, progress = Progress(x);
    const double radicand = h * h + f * progress;
    // With h = 0 and progress 0 the quotient would be 0 / 0, while -h / f gives the right t = 0. f
    // is not 0 in that branch, because f = 0 means h = 0.5 and a radicand of 0.25.
    const double t = radicand > 0 ? progress / (h + std::sqrt(radicand)) : -h / f;
    return from.y + t * (2 * controlRise + t * (rise - 2 * controlRise));
}

// The halves need `middle`, which is declared before them and so is ready first. Their opposite
// curvatures give both the same slope where they meet.
ItemDouble::ItemDouble(CurvePoint from, CurvePoint to, double c)
    : middle{(from.x + to.x) / 2, (from.y + to.y) / 2},
      left(ItemPolynomial::FourthOrder(from, middle, c)),
      right(ItemPolynomial::FourthOrder(middle, to, -c)) {}

ItemSteps::ItemSteps(const ItemFrame& frame, int count, bool alternating)
    : ItemFrame(frame), count(count), alternating(alternating) {}

ItemSteps ItemSteps::Stairs(CurvePoint from, CurvePoint to, double c) {
    return {ItemFrame(from, to), WaveCount(c), false};
}

ItemSteps ItemSteps::Pulses(CurvePoint from, CurvePoint to, double c) {
    return {Frame(from, to, c > 1e-20), 2 * WaveCount(c), true};
}

int ItemSteps::StepAt(double x) const {
    return SaturatingInt(Progress(x) * count);
}

double ItemSteps::GetValue(double x) const {
    const int step = StepAt(x);
    // Pulses use the lowest bit of the step, 0 or 1, as the level. Four stairs stand at 0, 1/4,
    // 1/2 and 3/4 of the rise.
    return Level(alternating ? step & 1 : static_cast<double>(step) / count);
}

ItemSaw::ItemSaw(CurvePoint from, CurvePoint to, double c) : ItemFrame(WaveFrame(from, to, c)), teeth(WaveCount(c)) {}

double ItemSaw::GetValue(double x) const {
    return Level(std::fmod(Progress(x) * teeth, 1));
}

// An odd number of half waves ends on the opposite level from where it began: 3 of them give
// fmod(3, 2) = 1 at the end, the full rise.
ItemTriangles::ItemTriangles(CurvePoint from, CurvePoint to, double c)
    : ItemFrame(WaveFrame(from, to, c)), halfWaves(2 * WaveCount(c) - 1) {}

double ItemTriangles::GetValue(double x) const {
    return Level(1 - std::abs(std::fmod(Progress(x) * halfWaves, 2) - 1));
}

ItemSines::ItemSines(CurvePoint from, CurvePoint to, double c)
    : ItemFrame(WaveFrame(from, to, c)), halfWaves(2 * WaveCount(c) - 1) {}

double ItemSines::GetValue(double x) const {
    return Level((1 - std::cos(Progress(x) * halfWaves * std::numbers::pi)) / 2);
}

double ValueOf(const ItemShape& shape, double x) {
    return std::visit([&](const auto& item) { return item.GetValue(x); }, shape);
}

// The sign of the step picks the side, which matters at a corner. Shapes with a GetSlope of their
// own answer the same for both sides.
double SlopeLeftOf(const ItemShape& shape, double x) {
    return std::visit([&](const auto& item) { return SlopeOf(item, x, -kSlopeStep); }, shape);
}

double SlopeRightOf(const ItemShape& shape, double x) {
    return std::visit([&](const auto& item) { return SlopeOf(item, x, kSlopeStep); }, shape);
}

// `values` needs room for as many results as there are positions.
void ValuesOf(const ItemShape& shape, std::span<double> values, std::span<const double> positions) {
    Evaluate(shape, values, positions, [](const auto& item, double x) { return item.GetValue(x); });
}

}  // namespace ondrima

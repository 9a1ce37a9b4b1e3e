/*
 * Computes the waveforms and step shapes that the rest of the generator looks up by number. One
 * static Tables object holds both sets, and every accessor reaches it through GetTables, so
 * whichever call comes first builds everything. Within each set the place of an entry is its
 * number, which makes the order of the statements in the two constructors part of the interface.
 * The accessors bring odd numbers back to an existing entry and return references or views,
 * without copying the samples.
 */
#include "audio/generator/SignalShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "base/core/Random.h"

namespace ondrima {
namespace {

using std::numbers::pi;
constexpr int kHalfCycle = kCycleLength / 2;
constexpr int kQuarterCycle = kCycleLength / 4;

/// A whole cycle from its first quarter, which `rise` gives over 0 to 1.
void FillFromQuarter(Cycle& cycle, auto rise) {
    // These two lie on the mirror axes and are set apart from the loop, since the partner of
    // sample 0 would be kCycleLength, one past the end.
    cycle[0] = cycle[kHalfCycle] = static_cast<float>(rise(0.0));
    for (int j = 1; j <= kQuarterCycle; ++j) {
        const auto value = static_cast<float>(rise(static_cast<double>(j) / kQuarterCycle));
        // Each j sets four samples: for j = 1 they are 1 and 4095, then 4097 and 8191 with the
        // opposite sign. At the last j the pairs fall together on the two peaks, 2048 and 6144.
        cycle[j] = cycle[kHalfCycle - j] = value;
        cycle[kHalfCycle + j] = cycle[kCycleLength - j] = -value;
    }
}

void FillSinePower(Cycle& cycle, double exponent) {
    // The sine is not negative over the first quarter, so fractional exponents are fine here; over
    // a whole cycle they would give NaN. Exponent 1 gives a plain sine, higher ones narrower peaks
    // and lower ones broader peaks.
    FillFromQuarter(cycle, [=](double u) { return std::pow(std::sin(u * pi / 2), exponent); });
}

void Fill(Cycle& cycle, auto valueAt) {
    for (int n = 0; n < kCycleLength; ++n) cycle[n] = static_cast<float>(valueAt(n));
}

/// Sample n of a sine that turns `multiple` times in a cycle.
double Partial(double multiple, int n) {
    return std::sin(multiple * (2 * pi * n / kCycleLength));
}

double Disharmonics(int n) {
    // The weights add up to 1, which keeps the sum within -1 to 1.
    return 0.3 * Partial(1, n) + 0.2 * Partial(1.1, n) + 0.2 * Partial(1.2, n) + 0.2 * Partial(1.3, n) +
           0.1 * Partial(1.4, n);
}

/// Lets partials that do not fit into the cycle meet at its ends.
void FadeEnds(Cycle& cycle) {
    constexpr int kFade = 1024;
    // The factor is 0 at the outermost sample and 1 at the 1024th from each end. The two fades are
    // far shorter than half a cycle and never overlap.
    for (int k = 0; k < kFade; ++k)
        for (const int n : {k, kCycleLength - 1 - k}) cycle[n] = static_cast<float>(cycle[n] * (k / (kFade - 1.0)));
}

double Rectangle(int n) {
    constexpr int kEdge = 15;
    const int inHalf = n % kHalfCycle;
    // Each half climbs from 0 to 1 over 15 samples and falls back likewise: sample 0 gives 0, 5
    // gives a third and 15 gives 1. The change of sign therefore happens at 0 and not as a full
    // jump.
    const double height = std::min({inHalf, kHalfCycle - 1 - inHalf, kEdge}) / double{kEdge};
    return n < kHalfCycle ? height : -height;
}

double Mess(std::uint32_t n) {
    // Unsigned arithmetic wraps by definition, so the result depends on n alone. The remainder, 0
    // to 999999, is mapped to -1 up to 0.999998.
    return ((n * 0x4246859Au) ^ 0xCCDD1122u) % 1000000 * 0.000002 - 1;
}

/// In the order of kSignalShapeNames.
struct SignalShapeTable : std::array<Cycle, kSignalShapeNames.size()> {
    // Each statement fills the next place. Inserting a shape shifts all those after it, and
    // kDefaultSignalShape relies on the exponent 1 landing at place 5.
    SignalShapeTable() {
        auto next = begin();
        FillFromQuarter(*next++, [](double u) { return std::pow(u, 4); });
        FillFromQuarter(*next++, [](double u) { return u; });
        for (const double exponent : {8, 4, 2, 1}) FillSinePower(*next++, exponent);

        // Kept as a reference because the next shape adds two partials to it, so it has to be
        // filled first. The weights add up to 0.9 here and to 0.97 there.
        Cycle& harmonics = *next++;
        Fill(harmonics, [](int n) { return 0.5 * Partial(1, n) + 0.3 * Partial(2, n) + 0.1 * Partial(4, n); });
        Fill(*next++, [&](int n) { return harmonics[n] + 0.05 * Partial(8, n) + 0.02 * Partial(16, n); });
        // `next` moves on only after the fade, which works on the same cycle.
        Fill(*next, Disharmonics);
        FadeEnds(*next++);

        for (const double exponent : {0.5, 0.2}) FillSinePower(*next++, exponent);
        Fill(*next++, Rectangle);
        // Taking n as a double avoids an integer division, which would give 0 throughout. This
        // ramp stays above 0, while the one below falls from 1 to nearly -1.
        Fill(*next++, [](double n) { return 1 - n / kCycleLength; });
        Fill(*next++, [](double n) { return 1 - n / kHalfCycle; });
        // Starts from a fixed state, so the noise is the same in every run. It relies on Fill
        // calling once per sample in order.
        Fill(*next++, [state = std::uint32_t{0}](int) mutable {
            state = NextRandomState(state);
            return ((state >> 16) & kRandom15Max) * 2.0 / kRandom15Max - 1;
        });
        Fill(*next, Mess);
    }
};

struct NamedStepShape {
    std::u16string_view name;
    StepShape values;
};

/// Documents store a step's type as its place here.
class StepShapeTable {
public:
    // Append does not check for room. The calls below add 1 + 16 + 4 + 16 = 37 shapes, exactly
    // kStepShapeCount, so a new shape needs a larger constant and belongs at the end.
    StepShapeTable() {
        Add(u"Default", [](double) { return 1; });
        AddBothWays(u"Linear up", u"Linear down", [](double x) { return x; });
        AddBothWays(u"Sqr up", u"Sqr down", [](double x) { return x * x; });
        AddBothWays(u"4th up", u"4th down", [](double x) { return std::pow(x, 4); });
        AddBothWays(u"SqrRoot up", u"SqrRoot down", [](double x) { return std::sqrt(x); });
        AddBothWays(u"1/4th up", u"1/4th down", [](double x) { return std::pow(x, 0.25); });
        AddBothWays(u"Sine up", u"Sine down", [](double x) { return 0.5 + 0.5 * std::sin(pi * x - pi / 2); });
        AddBothWays(u"Step left smooth", u"Step right smooth",
                    [](double x) { return std::pow((1 + std::cos(pi * x - pi / 2)) / 2, 8); });
        AddBothWays(u"Step left", u"Step right", [](double x) { return x < 0.5 ? 0 : 1; });
        // This shape is symmetric, so reversing it would give the same again. Its partner is
        // turned upside down instead.
        AddWithInverse(u"Saw", u"Saw down", [](double x) { return 1 - std::abs(2 * x - 1); });
        AddWithInverse(u"Sine saw", u"Sine saw down",
                       [](double x) { return 0.5 + 0.5 * std::sin(2 * pi * x - pi / 2); });
        AddWobbles();
    }

    const NamedStepShape& operator[](int type) const { return shapes[IsFlatStepType(type) ? 0 : type]; }

private:
    // The reference stays valid while further shapes are appended, because the array never moves
    // its elements. AddReversed and AddWithInverse rely on that.
    StepShape& Append(std::u16string_view name) {
        shapes[count].name = name;
        return shapes[count++].values;
    }

    const StepShape& Add(std::u16string_view name, auto valueAt) {
        StepShape& shape = Append(name);
        // Dividing by the length less 1 makes the samples include both x = 0 and x = 1.
        for (int k = 0; k < kStepShapeLength; ++k) shape[k] = static_cast<float>(valueAt(k / (kStepShapeLength - 1.0)));
        return shape;
    }

    void AddReversed(std::u16string_view name, const StepShape& partner) {
        std::ranges::reverse_copy(partner, Append(name).begin());
    }

    void AddBothWays(std::u16string_view name, std::u16string_view reversedName, auto valueAt) {
        // The argument is evaluated before the call, so the forward shape gets the lower number
        // and its reverse the next.
        AddReversed(reversedName, Add(name, valueAt));
    }

    void AddWithInverse(std::u16string_view name, std::u16string_view inverseName, auto valueAt) {
        const StepShape& shape = Add(name, valueAt);
        std::ranges::transform(shape, Append(inverseName).begin(), [](float value) { return 1 - value; });
    }

    /// One to four teeth, hollow and then bulging, and the mirror images of those eight.
    void AddWobbles() {
        constexpr std::u16string_view kNames[]{u"Wobble 1", u"Wobble 2", u"Wobble 3", u"Wobble 4"};
        constexpr std::u16string_view kMirrorNames[]{u"Wobble 1 mirror", u"Wobble 2 mirror", u"Wobble 3 mirror",
                                                     u"Wobble 4 mirror"};
        const int first = count;
        for (const double exponent : {1.6, 0.625}) {
            // A single tooth is written without fmod, which would drop it to 0 at x = 1. The
            // others do end there. Their height grows from 0.8 towards 1: with two teeth and
            // exponent 1.6, x = 0.25 gives 0.33 * 0.85 = 0.28.
            Add(kNames[0], [=](double x) { return std::pow(x, exponent); });
            for (int teeth = 2; teeth <= 4; ++teeth)
                Add(kNames[teeth - 1],
                    [=](double x) { return std::pow(std::fmod(teeth * x, 1), exponent) * (0.8 + 0.2 * x); });
        }
        // `first` was noted before the eight were added, since `count` keeps moving. Wobbles 4 to
        // 7 are the bulging ones and reuse the four names.
        for (int wobble = 0; wobble < 8; ++wobble) AddReversed(kMirrorNames[wobble % 4], shapes[first + wobble].values);
    }

    std::array<NamedStepShape, kStepShapeCount> shapes;
    int count = 0;
};

struct Tables {
    SignalShapeTable signalShapes;
    StepShapeTable stepShapes;
};

const Tables& GetTables() {
    // The language runs this initialisation once, even if several threads arrive together; the
    // others wait for it to finish.
    static const Tables tables;
    return tables;
}

}  // namespace

const Cycle& GetSignalShape(int index) {
    return GetTables().signalShapes[std::clamp(index, 0, kLastSignalShape)];
}

const StepShape& GetStepShape(int type) {
    // No clamp is needed, as the table's operator[] maps types without a shape to entry 0.
    return GetTables().stepShapes[type].values;
}

std::u16string_view GetStepShapeName(int type) {
    return GetTables().stepShapes[type].name;
}

void InitSignalShapeTable() {
    GetTables();
}

}  // namespace ondrima

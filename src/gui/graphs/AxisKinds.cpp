#include "gui/graphs/AxisKinds.h"

#include <algorithm>
#include <cmath>

namespace ondrima {
namespace {

struct MajorFrequency {
    double hertz;
    const char* label;
    int parts;  ///< Into which the ticks divide the way to the next.
};

constexpr MajorFrequency kMajorFrequencies[] = {{20, "20", 3},     {50, "50", 5},    {100, "100", 1}, {200, "200", 3},
                                                {500, "500", 5},   {1000, "1k", 1},  {2000, "2k", 3}, {5000, "5k", 5},
                                                {10000, "10k", 1}, {20000, "20k", 1}};
/// The labels of a decade each are those of 100, 1k and 10k.
constexpr int kIndexOf100 = 2;

}  // namespace

void YAxisRendererList::BuildEvenMarks(GraphRange range, int step, const YString& unit) {
    ClearMarks();
    serialSpacing = range.Size() > 0 ? step / range.Size() : 0;
    // A mark that rounding puts a hair beyond an end of the range stands at that end.
    constexpr double kTolerance = 1e-9;
    if (step < 1 || !std::isfinite(range.Size())) return;
    const double first = std::ceil(range.minimum / step - kTolerance);
    const double last = std::floor(range.maximum / step + kTolerance);
    if (!CanMark(first, last)) return;
    for (auto serial = static_cast<std::int64_t>(first); serial <= static_cast<std::int64_t>(last); ++serial) {
        const std::int64_t value = serial * step;
        const double position = std::clamp(range.FractionOf(static_cast<double>(value)), 0.0, 1.0);
        AddMark(YString::FromInteger(value) + unit, position, serial);
    }
}

void YAxisRendererVolumedBValues::BuildMarks(double lowest, double highest, int step, bool withUnit) {
    // Each step of 6 dB doubles the amplitude, and so does each step of labels.
    thinning = Thinning::Doubling;
    BuildEvenMarks({lowest, highest}, step, withUnit ? u" dB" : u"");
}

YAxisRendererFrequencyLog::YAxisRendererFrequencyLog(double lowest, double highest) {
    // The compiler's logarithm and the library's may differ in the last digit.
    constexpr double kTolerance = 1e-12;
    const auto positionOf = [&](double hertz) {
        const double position = GraphRange{lowest, highest}.FractionOf(std::log10(hertz));
        return std::abs(position) < kTolerance ? 0 : std::abs(position - 1) < kTolerance ? 1 : position;
    };

    deliversTicks = true;
    thinning = Thinning::Tripling;  // To one label a decade.
    for (std::size_t index = 0; index < std::size(kMajorFrequencies); ++index) {
        const auto [hertz, label, parts] = kMajorFrequencies[index];
        if (std::log10(hertz) < lowest - kTolerance || std::log10(hertz) > highest + kTolerance) continue;
        YAxisRendererItem& mark = AddMark(label, positionOf(hertz), static_cast<std::int64_t>(index) - kIndexOf100);
        for (int part = 1; part < parts; ++part)
            mark.minorMarks.push_back(positionOf(hertz + (kMajorFrequencies[index + 1].hertz - hertz) * part / parts));
    }
}

void YAxisRendererPercents::BuildMarks(int lowest, int highest, int step) {
    BuildEvenMarks({static_cast<double>(lowest), static_cast<double>(highest)}, step, u"%");
}

void YAxisRendererIntegers::BuildMarks(int lowest, int highest, int step) {
    BuildEvenMarks({static_cast<double>(lowest), static_cast<double>(highest)}, step, {});
}

}  // namespace ondrima

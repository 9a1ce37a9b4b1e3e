#include "gui/graphs/AxisKinds.h"

namespace ondrima {
namespace {

/// Ranges come from documents, and a damaged one must not cost a billion labels.
constexpr int kMostMarks = 10000;

struct MajorFrequency {
    double hertz;
    const char* label;
    int parts;  ///< Into which the ticks divide the way to the next.
};

constexpr MajorFrequency kMajorFrequencies[] = {{20, "20", 3},     {50, "50", 5},    {100, "100", 1}, {200, "200", 3},
                                                {500, "500", 5},   {1000, "1k", 1},  {2000, "2k", 3}, {5000, "5k", 5},
                                                {10000, "10k", 1}, {20000, "20k", 1}};

/// Marks at first, first + step and so on. One that falls on `last` stands at the very end.
void BuildEvenMarks(YAxisRendererList& axis, GraphRange range, std::int64_t first, std::int64_t last, int step,
                    const YString& unit) {
    axis.ClearMarks();
    if (step < 1 || (last - first) / step >= kMostMarks) return;
    for (std::int64_t value = first; value <= last; value += step) {
        const bool atEnd = value == last && range.Size() != 0;
        axis.AddMark(YString::FromInteger(value) + unit, atEnd ? 1 : range.FractionOf(static_cast<double>(value)));
    }
}

void BuildWholeMarks(YAxisRendererList& axis, int lowest, int highest, int step, const YString& unit) {
    BuildEvenMarks(axis, {static_cast<double>(lowest), static_cast<double>(highest)}, lowest, highest, step, unit);
}

}  // namespace

void YAxisRendererVolumedBValues::BuildMarks(double lowest, double highest, int step, bool withUnit) {
    int first = SaturatingInt(RoundHalfUp(lowest));
    const int last = SaturatingInt(RoundHalfUp(highest));
    if (first < 0 && last >= 0 && step > 0) first -= first % step;
    BuildEvenMarks(*this, {lowest, highest}, first, last, step, withUnit ? u" dB" : u"");
}

YAxisRendererFrequencyLog::YAxisRendererFrequencyLog(double lowest, double highest) {
    // The compiler's logarithm and the library's may differ in the last digit.
    constexpr double kTolerance = 1e-12;
    const auto positionOf = [&](double hertz) {
        const double position = GraphRange{lowest, highest}.FractionOf(std::log10(hertz));
        return std::abs(position) < kTolerance ? 0 : std::abs(position - 1) < kTolerance ? 1 : position;
    };

    deliversTicks = true;
    for (std::size_t index = 0; index < std::size(kMajorFrequencies); ++index) {
        const auto [hertz, label, parts] = kMajorFrequencies[index];
        if (std::log10(hertz) < lowest - kTolerance || std::log10(hertz) > highest + kTolerance) continue;
        YAxisRendererItem& mark = AddMark(label, positionOf(hertz));
        for (int part = 1; part < parts; ++part)
            mark.minorMarks.push_back(positionOf(hertz + (kMajorFrequencies[index + 1].hertz - hertz) * part / parts));
    }
}

void YAxisRendererPercents::BuildMarks(int lowest, int highest, int step) {
    BuildWholeMarks(*this, lowest, highest, step, u"%");
}

void YAxisRendererIntegers::BuildMarks(int lowest, int highest, int step) {
    BuildWholeMarks(*this, lowest, highest, step, {});
}

}  // namespace ondrima

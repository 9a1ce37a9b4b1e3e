#pragma once

// The scales with which axes are labelled. BuildMarks replaces all marks by those of the multiples of the step within
// the range; it leaves none for a step below 1, or for a range of more steps than any screen has pixels. In an empty
// range the one mark has the position 0.

#include "gui/graphs/YAxisRenderer.h"

namespace ondrima {

/// Levels in decibels. A range that reaches across 0 has a mark there. Labels thin out to every 2nd, 4th, 8th ... mark.
class YAxisRendererVolumedBValues : public YAxisRendererList {
public:
    void BuildMarks(double lowest, double highest, int step, bool withUnit);
};

/// 20, 50, 100 and so on to "20k", with ticks at the round frequencies between them. Labels thin out to 100, 1k and
/// 10k.
class YAxisRendererFrequencyLog : public YAxisRendererList {
public:
    /// The ends are log10 of hertz.
    YAxisRendererFrequencyLog(double lowest, double highest);
};

class YAxisRendererPercents : public YAxisRendererList {
public:
    void BuildMarks(int lowest, int highest, int step);
};

class YAxisRendererIntegers : public YAxisRendererList {
public:
    void BuildMarks(int lowest, int highest, int step);
};

}  // namespace ondrima

/*
 * Reads sizes from markup text and turns them into pixels, with percentages kept apart because
 * they need a whole to refer to.
 */
#include "gui/richtext/YSTMLSize.h"

#include "gui/graphics/YDrawer.h"

namespace ondrima {

YSTMLSize YSTMLSize::Parse(const YString& text) {
    if (text.IsEmpty()) return {};
    // Whatever does not start with a digit is taken as a metric's name, even "-5".
    if (text[0] < u'0' || text[0] > u'9') return {Kind::Metric, 0, ParseStyleMetric(text)};
    return {text.Contains(u'%') ? Kind::Percent : Kind::Pixels, static_cast<int>(text.ToInteger())};
}

int YSTMLSize::ResolveX(const YDrawer& drawer) const {
    return kind == Kind::Metric ? drawer.GetMetric(metric) : drawer.ScaleX(value);
}

int YSTMLSize::ResolveY(const YDrawer& drawer) const {
    return kind == Kind::Metric ? drawer.GetMetric(metric) : drawer.ScaleY(value);
}

int PercentOf(int whole, int percent) {
    // Multiplied in 64 bits before the division, so large extents do not overflow.
    return SaturatingInt(std::int64_t{whole} * percent / 100);
}

}  // namespace ondrima

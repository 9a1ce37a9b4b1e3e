#pragma once

#include <sstream>

#include "editor/curve/YEnvelopeGraph.h"
#include "support/gui/GraphTest.h"

namespace ondrima {

/// An envelope graph whose values are pixels: 0 to 200 from the plot's bottom left corner.
template <class Style>
class CurveTestWith : public GraphTestWith<Style>, public YEventTarget {
protected:
    using Point = YEnvelope::Point;

    CurveTestWith() {
        curve.maxX = curve.maxY = 200;
        graph.lock = &lock;
        graph.SetEnvelope(curve);
        graph.OnChange.Connect(this, [this] { ++changes; });
        this->editor.AddGraph(graph);
    }

    /// A flat line at 100 between fixed ends, with these points in between.
    void ShowCurve(std::initializer_list<Point> inner = {}) {
        curve.AddFlatLine(100, 100);
        curve.points.insert(curve.points.begin() + 1, inner);
        this->ShowPlot();
    }

    /// "0,100 200,100", to six digits.
    std::string Points() const {
        std::ostringstream text;
        for (const Point& point : curve.points) text << (text.tellp() > 0 ? " " : "") << point.x << "," << point.y;
        return text.str();
    }

    YLock lock;
    YEnvelope curve;
    YEnvelopeGraph graph;
    int changes = 0;
};

using CurveTest = CurveTestWith<FixedMetricStyle>;

}  // namespace ondrima

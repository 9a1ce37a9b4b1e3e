// YEnvelope's XML form: its settings as attributes, and a "Point" child for each point.

#include <algorithm>
#include <cmath>

#include "audio/dsp/YEnvelope.h"
#include "base/text/YXmlStore.h"

namespace ondrima {
namespace {

using Point = YEnvelope::Point;
using PointType = YEnvelope::PointType;

/// Far beyond any real curve, yet small enough that no slope or overshoot of one overflows a float.
constexpr double kLargestCoordinate = 1e9;

void StoreReal(YXmlStore store, const YString& key, double& value, double low, double high, double fallback = 0) {
    store.OptionalAttribute(key, value, fallback);
    if (store.IsLoading()) value = std::isnan(value) ? fallback : std::clamp(value, low, high);
}

void StoreCoordinate(YXmlStore store, const YString& key, double& value, double fallback = 0) {
    StoreReal(store, key, value, -kLargestCoordinate, kLargestCoordinate, fallback);
}

void StoreFlags(YXmlStore store, std::uint8_t& flags) {
    if (store.IsLoading()) {
        // Documents with the older attribute come from before these two flags, and behaved as if they were set.
        store.Attribute("fixed", flags, 0);
        flags |= YEnvelope::LockSides | YEnvelope::Proportional;
    }
    store.Attribute("Flags", flags);
}

void StorePoint(YXmlStore store, Point& point) {
    StoreCoordinate(store, "x", point.x);
    StoreCoordinate(store, "y", point.y);
    StoreReal(store, "c", point.c, -1, 1);
    StoreReal(store, "cx", point.cx, -1, 1);
    // Stored curves rely on this default depending on the curvature, and on an unknown name reading as "Mode 1".
    const PointType usualType = std::abs(point.c) < 1e-50 ? PointType::Mode2 : PointType::Mode3;
    store.OptionalAttribute("Type", point.type, usualType);
    StoreFlags(store, point.flags);
    store.OptionalAttribute("SmoothingType", point.smoothingType);
    StoreReal(store, "SmoothX1", point.smoothX1, 0, 1);
    if (!point.Has(YEnvelope::LockSides)) {
        StoreReal(store, "SmoothX2", point.smoothX2, 0, 1);
    } else if (store.IsLoading()) {
        point.smoothX2 = point.smoothX1;
    }
}

}  // namespace

void YEnvelope::Store(YXmlStore store) {
    store.OptionalAttribute("DrawingMode", drawingMode);
    store.OptionalAttribute("SnapToGridX", snapToGridX);
    store.OptionalAttribute("SnapToGridY", snapToGridY);
    store.OptionalAttribute("OverrideUnitsX", overrideUnitsX);
    store.OptionalAttribute("OverrideUnitsY", overrideUnitsY);
    if (storeRanges) {
        StoreCoordinate(store, "MinX", minX);
        StoreCoordinate(store, "MinY", minY);
        StoreCoordinate(store, "MaxX", maxX, 1);
        StoreCoordinate(store, "MaxY", maxY, 1);
    }

    YXmlItem& element = store.GetItem();
    if (store.IsSaving()) {
        element.RemoveSubItems("Point");
        for (Point& point : points) StorePoint(store.At(element.AddSubItem("Point")), point);
    } else {
        points.clear();
        for (YXmlItem& child : element.SubItems("Point")) StorePoint(store.At(child), points.emplace_back());
        NormalizePoints();
    }
}

}  // namespace ondrima

#pragma once

#include "gui/graphs/YGraph.h"

namespace ondrima {

struct FrequencyAreas;

/// Paints the equalizer's named bands of frequencies behind its curve. It takes no input.
class YAreasGraph : public YGraph {
public:
    /// Borrows the areas, and holds their lock only to copy them.
    explicit YAreasGraph(const FrequencyAreas& areas) : areas(areas) {}

    void Paint(YGraphEditor& editor, YDrawer& drawer) override;

private:
    const FrequencyAreas& areas;
};

}  // namespace ondrima

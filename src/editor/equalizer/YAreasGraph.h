#pragma once

#include <vector>

#include "gui/graphs/YGraph.h"

namespace ondrima {

struct FrequencyAreas;

/// Paints the equalizer's named bands of frequencies behind its curve. It takes no input.
class YAreasGraph : public YGraph {
public:
    /// Borrows the areas, and holds their lock only to copy them.
    explicit YAreasGraph(const FrequencyAreas& areas) : areas(areas) {}

    void Paint(YGraphEditor& editor, YDrawer& drawer) override;
    /// The names as the last painting showed them, which no label may cover.
    void AddMarkPlaces(YGraphEditor& editor, LabelPlaces& places) override;

private:
    const FrequencyAreas& areas;
    std::vector<YRect> nameTags;
};

}  // namespace ondrima

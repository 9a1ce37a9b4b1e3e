#pragma once

#include <cstdint>
#include <vector>

#include "base/core/YColor.h"
#include "base/core/YLock.h"
#include "base/core/YString.h"

namespace ondrima {

class YXmlStore;

/// Named, coloured bands of frequencies, arranged in rows behind the equalizer's curve to find one's way by. They do
/// not touch the sound. A host may load a state on any thread, so every use of the fields holds `lock`.
struct FrequencyAreas {
    struct Item {
        static constexpr double kDefaultEdge = 2;

        bool IsEnabled() const { return checkState != 0; }
        void Store(YXmlStore store);
        bool operator==(const Item&) const = default;

        YString name = u"Undefined";
        /// log10 of the edges' frequencies, in either order. Finite, but a document may put them outside the plot.
        double minimum = kDefaultEdge, maximum = kDefaultEdge;
        YColor color = YColor::FromRgb(255, 0, 0, 100);
        int checkState = 3;  ///< Of its box in the list of areas, 0 to 3.
        int row = 0;         ///< A document may give this and the height any value.
        int height = 1;      ///< In rows
    };

    /// Saves into or loads from an element of any name, under the lock.
    void Store(YXmlStore store);
    void ClearItems() { items.clear(); }

    mutable YLock lock;
    std::vector<Item> items;
    int rowHeight = 20;  ///< In pixels, before the style's scaling.
    double alpha = 0.5;  ///< The opacity of all areas

    // Switches, stored as bytes.
    std::uint8_t fromTop = 0;
    std::uint8_t invertRows = 0;
    std::uint8_t maximizeRows = 1;  ///< The rows in use are stretched over the whole plot.
};

}  // namespace ondrima

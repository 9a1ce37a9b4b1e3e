#include "editor/equalizer/YAreasGraph.h"

#include <algorithm>

#include "audio/effect/FrequencyAreas.h"
#include "base/core/YLocker.h"
#include "editor/analyzer/SpectrumPlot.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/TextLayout.h"
#include "gui/graphics/YDrawer.h"
#include "gui/graphs/LabelPlaces.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {
namespace {

using Item = FrequencyAreas::Item;

/// Beside a name on its tag, at size 1 of the style; it grows with the name.
constexpr int kTagMargin = 2;

/// The enabled areas and the settings, as they were at one moment.
struct ShownAreas {
    explicit ShownAreas(const FrequencyAreas& areas) {
        const YLocker locker(areas.lock);
        std::ranges::copy_if(areas.items, std::back_inserter(items), &Item::IsEnabled);
        rowHeight = areas.rowHeight;
        alpha = static_cast<std::uint8_t>(Limited(areas.alpha, 0.0, 1.0) * 255);
        fromTop = areas.fromTop;
        invertRows = areas.invertRows;
        maximizeRows = areas.maximizeRows;
    }

    std::vector<Item> items;
    int rowHeight;
    std::uint8_t alpha;
    bool fromTop, invertRows, maximizeRows;
};

/// Where the rows lie. It counts in doubles, since a document may give a row and a height any value.
class Rows {
public:
    Rows(const ShownAreas& shown, const YRect& plot, int scaledRowHeight) : shown(shown), plot(plot) {
        for (const Item& item : shown.items) {
            first = std::min<double>(first, item.row);
            end = std::max(end, static_cast<double>(item.row) + item.height);
        }
        pitch = shown.maximizeRows && end > first ? (plot.bottom - plot.top) / (end - first) : scaledRowHeight;
    }

    /// There are none to stretch or to turn over.
    bool AreUnused() const { return (shown.maximizeRows || shown.invertRows) && end <= first; }

    /// The pixel rows of the area's two edges, in either order.
    std::pair<int, int> EdgesOf(const Item& item) const {
        double row = shown.invertRows ? end + first - item.row - item.height : item.row;
        if (shown.maximizeRows) row -= first;
        return {PixelOf(row), PixelOf(row + item.height)};
    }

private:
    int PixelOf(double row) const {
        return shown.fromTop ? plot.top - NearestPixel(-row * pitch) : plot.bottom - NearestPixel(row * pitch);
    }

    const ShownAreas& shown;
    YRect plot;
    double first = std::numeric_limits<int>::max(), end = 0;
    double pitch;
};

/// The name stands on a tag of the area's colour, in black or white, whichever stands out on it, and as opaque as the
/// tag: whatever lies under the area, the analyzer's fill, its strips or the grid, would blur a name written straight
/// on the band. It keeps to its band's rows, where the words wrap onto lines if the band has the room for them, and
/// stay on one line if not: run out of those rows, they would lie over the strips below the plot or another row's
/// areas. A line wider than the band runs out on both sides, moved along as far as the plot needs, since a name cut
/// short at both ends cannot be read. Only the part of the band in view counts. Returns the tag, if there is one.
YRect PaintName(YDrawer& drawer, const Item& item, const YRect& band, const YRect& plot, int margin,
                std::uint8_t alpha) {
    const std::uint8_t level = Luminance(item.color) < 128 ? 255 : 0;
    const YColor ink = YColor::FromRgb(level, level, level, alpha);
    const YFont& font = drawer.GetStdFont(YStdFont::Small);
    const YRect room = band.Intersection(plot).Shrunk(1, 1);
    if (room.IsEmpty()) return {};
    constexpr YTextFlags kWrapped = YTextFlags::Center | YTextFlags::VCenter;
    const YSize wrapped = AlignedTextLayout(font, room, item.name.View(), kWrapped).GetSize();
    const bool wraps = wrapped.height <= room.Height() && wrapped.width <= room.Width();
    const YTextFlags flags = wraps ? kWrapped : kWrapped | YTextFlags::SingleLine;
    const YSize text = AlignedTextLayout(font, room, item.name.View(), flags).GetSize();
    if (text.IsEmpty()) return {};

    YRect stage = room;
    if (const int width = text.width + 2 * margin; width > room.Width()) {
        const int left = Limited(room.left - (width - room.Width()) / 2, plot.left, plot.right + 1 - width);
        stage = {left, room.top, left + width - 1, room.bottom};
    }
    const YClipRectangleSaver clip(drawer, stage);
    const YPoint corner{stage.left + (stage.Width() - text.width) / 2, stage.top + (stage.Height() - text.height) / 2};
    const YRect tag = YRect::FromSize(corner, text).Grown(margin, 0).Intersection(stage);
    drawer.FillRectangle(tag, item.color.WithAlpha(alpha), YColorOp::Alphablend);
    drawer.AlignedTextOut(font, stage, item.name.View(), flags, ink, YColorOp::Alphablend);
    return tag.Intersection(plot);
}

void PaintBand(YDrawer& drawer, const Item& item, const YRect& band, std::uint8_t alpha) {
    constexpr int kInkContrast = 180;
    const YColor outline = Contrasting(item.color, kInkContrast).WithAlpha(alpha);
    const YRect nearby = band.Intersection(drawer.GetClipRect().Grown(1, 1));
    if (nearby.IsEmpty()) return;
    drawer.FillRectangle(nearby, ScaledAlpha(item.color, alpha), YColorOp::Alphablend);
    drawer.Rectangle(nearby, outline, YColorOp::Alphablend);
}

}  // namespace

void YAreasGraph::Paint(YGraphEditor& editor, YDrawer& drawer) {
    nameTags.clear();
    const ShownAreas shown(areas);
    const Rows rows(shown, editor.GetPlotArea(), drawer.ScaleY(shown.rowHeight));
    if (rows.AreUnused()) return;

    const GraphRange audible = AudibleRange();
    const AxisTransform columns = editor.GetTransform({.x = audible}).x;
    const auto columnOf = [&](double edge) {
        return WholePixel(columns.ToPixel(Limited(edge, audible.minimum, audible.maximum)));
    };

    const YClipRectangleSaver clip(drawer, editor.GetPlotArea());
    std::vector<YRect> bands;
    for (const Item& item : shown.items) {
        const auto [oneEdge, otherEdge] = rows.EdgesOf(item);
        const YRect& band =
            bands.emplace_back(YRect{columnOf(item.minimum), oneEdge, columnOf(item.maximum), otherEdge}.Normalized());
        PaintBand(drawer, item, band, shown.alpha);
    }
    // Over every band, so that no other area's edge runs through a name. Text needs more opacity than a fill does,
    // which is half transparent by default.
    const auto nameAlpha = static_cast<std::uint8_t>(std::min(2 * shown.alpha, 255));
    for (std::size_t index = 0; index < bands.size(); ++index) {
        const YRect tag = PaintName(drawer, shown.items[index], bands[index], editor.GetPlotArea(),
                                    editor.ScaleMark(kTagMargin), nameAlpha);
        if (!tag.IsEmpty()) nameTags.push_back(tag);
    }
}

void YAreasGraph::AddMarkPlaces(YGraphEditor&, LabelPlaces& places) {
    for (const YRect& tag : nameTags) places.Take(tag);
}

}  // namespace ondrima

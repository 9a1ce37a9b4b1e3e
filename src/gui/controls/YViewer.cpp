#include "gui/controls/YViewer.h"

#include <algorithm>
#include <cmath>

#include "gui/controls/YLayoutOccupyBorder.h"
#include "gui/controls/YStatic.h"
#include "gui/controls/YStyle.h"

namespace ondrima {
namespace {

constexpr int kMargin = 10;

/// The room for a text: as much as it covers, in the shape of `limit`, or `limit` itself if it overflows that.
YSize ChooseTextSize(const YContentData& text, YDrawer& drawer, YSize limit) {
    YSize size = text.ComputeSize(drawer);
    if (size.width > limit.width) {
        size = {limit.width, text.GetHeightForWidth(drawer, limit.width)};
        if (size.height > limit.height) return limit;
    }
    const double covered = static_cast<double>(size.height) * size.width;
    const int width = std::max(SaturatingInt(std::sqrt(covered * limit.width / limit.height)), limit.width / 4);
    return {width, text.GetHeightForWidth(drawer, width)};
}

/// The least size that the style scales to at least these pixels.
YSize ToDesignPixels(const YControl& control, YSize pixels) {
    constexpr int kProbe = 10000;
    const auto unscale = [](int length, int scaledProbe) {
        return SaturatingInt(std::ceil(static_cast<double>(length) * kProbe / std::max(scaledProbe, 1)));
    };
    return {unscale(pixels.width, control.ScaleX(kProbe)), unscale(pixels.height, control.ScaleY(kProbe))};
}

}  // namespace

YViewer::YViewer(YControl* parent, const YString& id, YContentDataRef shown, bool fitToScreen)
    : YScroller(parent, id, {.vertical = true}, YControlType::Panel), text(container.Add<YStaticMultiLine>(u"static")) {
    AddLayout<YLayoutOccupyBorder>(kMargin, kMargin, kMargin, kMargin);
    text.SetContent(std::move(shown));
    text.flags.plastic = true;
    container.SetClientControl(&text);
    if (!fitToScreen) return;

    const YSize screen = GetWindowWorkArea().Size();
    const YSize half{screen.width / 2, screen.height / 2};
    const YSize size = ChooseTextSize(*text.GetContent(), *GetStyle().GetRenderer().CreateDrawer(*this), half);
    text.layoutHints.minClientSize = ToDesignPixels(*this, size);
    // Many short lines are never wrapped into shape, and would push the window's buttons off the screen.
    layoutHints.minClientSize = ToDesignPixels(*this, {size.width, std::min(size.height, half.height)});
}

// The text wraps at the width that it gets, which is not quite the one that it was measured for.
YSize YViewer::GetScrolledSize(YSize room) {
    return {room.width, text.ComputePlasticSizeWithFrame(YDirection::Horizontal, room.width)};
}

}  // namespace ondrima

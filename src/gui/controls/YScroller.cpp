/*
 * Slides a container under a view that may be smaller. A bar moved by the user calls Refresh, and
 * Arrange turns the bar positions into the container's offset. Arrange also works the other way,
 * and gives each visible bar its range from what the container needs and the room there is.
 */
#include "gui/controls/YScroller.h"

#include <algorithm>
#include <cstdint>

#include "base/text/YXmlItem.h"
#include "gui/controls/YLayoutCorner.h"
#include "gui/controls/YStyle.h"

namespace ondrima {
namespace {

constexpr int kPixelsPerStep = 16;

/// Of the container, in one direction.
struct Placement {
    int offset;
    int length;
};

/// Gives the bar its range, too.
Placement Scroll(YScrollBar& bar, int needed, int room) {
    if (!bar.IsVisible()) return {0, room};
    // Neither call notifies, since OnNotify would ask for another Refresh in the middle of the
    // layout.
    if (needed > room)
        bar.SetRange(0, needed, bar.GetScrollPosition(), room);
    else
        bar.Reset();
    // Read only now, as SetRange may have limited the old position and Reset makes it 0. At
    // position 120, a need of 500 in a room of 200 gives offset -120 and length 500.
    return {-bar.GetScrollPosition(), std::max(needed, room)};
}

// Descriptions give the switch in 8 bits.
void LoadVisibility(YScrollBar& bar, const YXmlItem& element, const YString& key) {
    // So 256 hides the bar and -1 shows it. Without the key it stays as it is.
    bar.SetVisible(static_cast<std::uint8_t>(element.GetAttributeInt(key, bar.IsVisible())) != 0);
}

}  // namespace

YScroller::YScroller(YControl* parent, const YString& id, Bars bars, YControlType type)
    : YControl(parent, id),
      horizontalBar(Add<YScrollBar>(u"hscrollbar", YDirection::Horizontal)),
      verticalBar(Add<YScrollBar>(u"vscrollbar", YDirection::Vertical)),
      container(Add<YContainer>(u"container")) {
    SetControlType(type);
    flags.helpThroughContent = true;
    flags.sizeIncludesFreeChildren = false;  // Or it would always grow around the whole container.

    for (YScrollBar* bar : {&horizontalBar, &verticalBar}) {
        bar->SetIncrease(kPixelsPerStep);
        bar->OnNotify.Connect(this, [this] { Refresh(); });
    }
    horizontalBar.SetVisible(bars.horizontal);
    verticalBar.SetVisible(bars.vertical);

    auto& frame = AddLayout<YLayoutCorner>();
    frame.space = GetStyle().GetMetric(YStyleMetric::ScrollerLayoutSpace);
    frame.bottomStrip.AddControl(horizontalBar);
    frame.rightStrip.AddControl(verticalBar);
    SetDefaultSize();
}

void YScroller::LoadXml(const YXmlItem& element) {
    YControl::LoadXml(element);
    LoadVisibility(horizontalBar, element, u"hscrollbar");
    LoadVisibility(verticalBar, element, u"vscrollbar");
}

YSize YScroller::GetContentSize() {
    const YSize needed = container.GetMinimumSize();
    // Content of 300 by 800 with only a vertical bar asks for 300 by 0.
    return {horizontalBar.IsVisible() ? 0 : needed.width, verticalBar.IsVisible() ? 0 : needed.height};
}

void YScroller::Arrange() {
    YControl::Arrange();
    if (!horizontalBar.IsVisible() && !verticalBar.IsVisible()) return;

    const YSize room = GetClientRect().Size();
    const YSize needed = GetScrolledSize(room);
    const Placement x = Scroll(horizontalBar, needed.width, room.width);
    const Placement y = Scroll(verticalBar, needed.height, room.height);
    container.SetContentOffset({x.offset, y.offset});
    container.StoreSize({x.length, y.length});
}

void YScroller::Redraw() {
    container.UpdateLayout();
    Refresh();
}

bool YScroller::ProcessEvent(YSystemEvent& event) {
    // The bar takes every wheel event, even when it is hidden, but Scroll then leaves its position
    // out.
    if (event.type == YSystemEvent::Type::MouseWheel) return verticalBar.ProcessEvent(event);
    return YControl::ProcessEvent(event);
}

}  // namespace ondrima

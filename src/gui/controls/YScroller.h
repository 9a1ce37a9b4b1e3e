#pragma once

#include "gui/controls/YPanel.h"
#include "gui/controls/YScrollBar.h"

namespace ondrima {

/// Shows a part of a container that may be larger than itself, and moves it under scroll bars.
///
///     auto& scroller = panel.Add<YScroller>(u"scroller", YScroller::Bars{.vertical = true});
///     scroller.container.AddLayout<YLayoutTop>().Add<YButton>(u"Reset", reset);
class YScroller : public YControl {
public:
    /// Which are shown. In a direction without one the scroller makes room for the whole container.
    struct Bars {
        bool horizontal = false;
        bool vertical = false;
    };

    YScroller(YControl* parent, const YString& id, Bars bars, YControlType type = YControlType::Empty);

    // Its children, which stay for as long as it does. The bars count pixels.
    YScrollBar& horizontalBar;
    YScrollBar& verticalBar;
    YContainer& container;

    void LoadXml(const YXmlItem& element) override;
    YSize GetContentSize() override;
    void Arrange() override;
    /// Call it when what the container holds has changed.
    void Redraw() override;
    bool ProcessEvent(YSystemEvent& event) override;

protected:
    /// What the container needs when it is shown in that room.
    virtual YSize GetScrolledSize(YSize /*room*/) { return container.GetMinimumSize(); }
};

}  // namespace ondrima

#pragma once

#include <deque>

#include "gui/controls/YBinding.h"
#include "gui/controls/YContentDataRef.h"
#include "gui/controls/YControl.h"

namespace ondrima {

class YButton;

/// A row of tabs, of which the current one shows its page. They either share the width, or keep their own and scroll.
/// OnNotify is posted when the user chooses another.
///
///     auto& tabs = window.AddLayout<YLayoutTop>().Add<YTabSet>(u"Tabs", true);
///     auto& pages = window.AddLayout<YLayoutSwitch>();
///     tabs.AddTab(CreateTextContent(u"Basic"), &pages.Add<YPanel>(u"Basic"));
class YTabSet : public YControl {
public:
    struct Tab {
        ControlRef<> page;
        YContentDataRef content;
        int width = 0;  ///< Of its content, in pixels.
        /// If set, the tab has an icon that shows and toggles it. It must outlive the tab set.
        bool* enableSwitch = nullptr;
        YRect enableIconArea{};  ///< Where that icon was last painted.
    };

    YTabSet(YControl* parent, const YString& id, bool fitAllButtons = false);

    /// Posted with a tab's index when its enable switch has been toggled.
    YEvent<YOnItemParams<int>> OnItemEnable;

    /// The page stays its parent's. A width of 0 is measured. The record keeps its address.
    Tab& AddTab(YContentDataRef content, YControl* page = nullptr, int width = 0);
    int GetTabCount() const { return static_cast<int>(tabs.size()); }
    void SetFitAllButtons(bool fit);

    /// 0 if there are no tabs.
    int GetCurrentTab() const { return Limited(current.Get(), 0, GetTabCount() - 1); }
    /// The index is limited to the tabs. `notify` posts OnNotify if anything changes.
    void SetCurrentTab(const YBinding<int>& index, bool notify = false);
    /// Shows the current page and no other, and scrolls its tab into view.
    void Actualise();
    /// Offers all tabs in a menu, and returns at once.
    void ShowContextMenu();

    /// Neighbours overlap by as much as the style says.
    YRect GetTabRect(int index) const;
    YRect GetTabContentRect(const YRect& tabRect) const;
    /// The first tab at the point, or -1.
    int HitTestTab(YPoint local) const;
    void ScrollToTab(int index);
    /// Bring the next hidden tab into view.
    void ScrollLeft();
    void ScrollRight();

    void LoadXml(const YXmlItem& element) override;
    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;
    YSize GetContentSize() override;
    YGrowDirections GetGrowDirections() override { return {.width = !fitAll, .height = !fitAll}; }
    void Arrange() override;
    void Redraw() override { Actualise(); }
    void PaintText(YDrawer& drawer) override;
    /// Offers keys to the shortcuts of the current page.
    bool PreviewEvent(YControl* child, YSystemEvent& event) override;
    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint local) override;
    void GetUsageHelp(YXmlItem& element) const override;
    bool HasUsageHelp() const override { return true; }

private:
    YButton& AddScrollButton(YLayout& side, const YString& id, YStdIcon icon, void (YTabSet::*scroll)());
    void ShowCurrentPage();
    void UpdateScrollButtons();
    void PaintTab(YDrawer& drawer, int index);
    void PaintTabContent(YDrawer& drawer, int index, const YRect& rect);
    void ClickAt(YPoint local);
    void SetHoveredTab(int index);

    std::deque<Tab> tabs;
    YBinding<int> current = 0;
    int hoveredTab = -1;
    int scrollOffset = 0;  ///< Pixels by which the row has moved to the left.
    bool fitAll;
    bool actualising = false;
    YButton& downButton;
    YButton& upButton;
    std::unique_ptr<YControl> contextMenu;  ///< Stays, hidden, until the next one is opened.
};

}  // namespace ondrima

/*
 * Lays out and paints a row of tabs, and shows the page of the current one while hiding the
 * others. Clicks, arrow keys, the context menu and loaded state all go through SetCurrentTab,
 * which limits the index and calls Actualise to switch pages, update the scroll buttons and
 * scroll. Painting, hit testing and scrolling take their geometry from GetTabRect, so they agree
 * with each other. Showing a page or notifying a listener can end the tab set, so methods that go
 * on afterwards hold a ControlRef to themselves and test it before they touch a member.
 */
#include "gui/inputs/YTabSet.h"

#include <algorithm>

#include "base/core/Guarded.h"
#include "base/text/YXmlItem.h"
#include "gui/controls/LayoutArithmetic.h"
#include "gui/controls/OfferToShortcuts.h"
#include "gui/controls/UsageHelp.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/controls/YRepeaterButton.h"
#include "gui/controls/YStyle.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/DrawStateScope.h"
#include "gui/graphics/YBitmap.h"
#include "gui/lists/YMenu.h"

namespace ondrima {
namespace {

using Type = YSystemEvent::Type;

// Opacities, in 255ths.
constexpr std::uint8_t kPlainBackgroundTint = 30;
constexpr std::uint8_t kSwitchedOffIcon = 60;

/// The style's pixels around the content of a tab.
struct TabMetrics {
    explicit TabMetrics(const YStyle& style)
        : left(style.GetMetric(YStyleMetric::TabSetLeftSize)),
          right(style.GetMetric(YStyleMetric::TabSetRightSize)),
          overlap(style.GetMetric(YStyleMetric::TabSetOverlapSize)) {}

    // The border of one tab, in 64 bits so that sums and products over many tabs do not overflow
    // before SaturatingInt limits them. With left 10, right 10 and overlap 5, Frame is 20 and Step
    // is 15.
    std::int64_t Frame() const { return std::int64_t{left} + right; }
    /// From the start of a tab to that of the next, without the content.
    std::int64_t Step() const { return Frame() - overlap; }

    int left;
    int right;
    int overlap;
};

}  // namespace

YTabSet::YTabSet(YControl* parent, const YString& id, bool fitAllButtons)
    : YControl(parent, id),
      fitAll(fitAllButtons),
      downButton(AddScrollButton(AddLayout<YLayoutLeft>(), u"Down", YStdIcon::Left, &YTabSet::ScrollLeft)),
      upButton(AddScrollButton(AddLayout<YLayoutRight>(), u"Up", YStdIcon::Right, &YTabSet::ScrollRight)) {
    flags.lookDependsOnState = true;
    layoutHints.ratio.y = 0;
    SetControlType(YControlType::TabSet);
    SetDefaultSize();
}

YButton& YTabSet::AddScrollButton(YLayout& side, const YString& id, YStdIcon icon, void (YTabSet::*scroll)()) {
    auto& button = side.Add<YRepeaterButton>(id, CreateIconContent(icon));
    button.flags.useParentHelp = true;
    button.flags.focusable = false;
    button.OnClick.Connect(this, scroll);
    return button;
}

// Puts the change into effect at once only for the first tab or in an open window. Otherwise the
// page of a further tab keeps its visibility until the next Actualise.
YTabSet::Tab& YTabSet::AddTab(YContentDataRef content, YControl* page, int width) {
    const auto lock = LockExclusive();
    // Measuring and painting dereference the content without a test, so a tab must not hold a null
    // one.
    if (!content) content = YContentDataRef::Create();
    if (width == 0) width = content->ComputeSize(*GetStyle().GetRenderer().CreateDrawer(*this)).width;
    Tab& tab = tabs.emplace_back(Tab{.page = page, .content = std::move(content), .width = width});
    if (tabs.size() == 1 || IsWindowOpen()) Actualise();
    Invalidate();
    return tab;
}

void YTabSet::SetFitAllButtons(bool fit) {
    const auto lock = LockExclusive();
    if (std::exchange(fitAll, fit) == fit || !IsWindowOpen()) return;
    Redraw();
    Invalidate();
}

void YTabSet::SetCurrentTab(const YBinding<int>& index, bool notify) {
    const auto lock = LockExclusive();
    if (!current.Bind(index)) return;
    // Stores the limited index in place of the requested one: 7 becomes 2 if there are three tabs.
    current.Set(GetCurrentTab());
    const ControlRef self(this);
    Actualise();
    if (self) GetWindow().Refresh();
    if (self && notify) FireClick();
}

void YTabSet::Actualise() {
    // Showing or hiding a page arranges its parent, and perhaps the tab set with it.
    if (tabs.empty() || std::exchange(actualising, true)) return;
    const ControlRef self(this);
    Guarded("YTabSet::Actualise", [&] {
        const auto lock = LockExclusive();
        ShowCurrentPage();
        if (!self) return;
        UpdateScrollButtons();  // First, because they take their room from the tabs.
        ScrollToTab(GetCurrentTab());
    });
    // The flag keeps nested calls out, so it has to be cleared here, though only if the tab set
    // still exists. Without tabs, the test at the top returns before it sets the flag.
    if (self) actualising = false;
}

// Hides the other pages before it shows the current one, so that two are not visible together on
// the way. A page that several tabs share is not hidden if the current tab is one of them. The
// current page is held in a local reference, which can still be tested when the tab set itself has
// gone.
void YTabSet::ShowCurrentPage() {
    const ControlRef self(this);
    const ControlRef<> currentPage = tabs[GetCurrentTab()].page;
    for (int index = 0; self && index < GetTabCount(); ++index)
        if (YControl* page = tabs[index].page; page && page != currentPage) page->SetVisible(false);
    if (currentPage) currentPage->SetVisible(true);
}

void YTabSet::Arrange() {
    YControl::Arrange();
    Actualise();
    // Actualise returns early if there are no tabs or if it is what caused this arrangement. The
    // buttons need their state in those cases too.
    UpdateScrollButtons();
}

void YTabSet::ShowContextMenu() {
    auto menu = std::make_unique<YMenu>(nullptr, u"YTabSetContextMenu");
    for (int index = 0; index < GetTabCount(); ++index) {
        menu->AddMenuItem(tabs[index].content, index).OnSelect.Connect(this, [this, index] {
            FireClick();  // Also for the tab that is current already.
            SetCurrentTab(index);
        });
    }
    contextMenu = std::move(menu);
    contextMenu->Show(this);
}

// Works out where a tab lies, including parts that are scrolled out of the row. An index outside
// the tabs is limited to the first or last, which lets the scrolling methods pass one too few or
// too many.
YRect YTabSet::GetTabRect(int index) const {
    const auto lock = LockShared();
    const YRect& row = GetContentRect();
    if (tabs.empty()) return row;
    const int count = GetTabCount();
    index = std::clamp(index, 0, count - 1);

    const TabMetrics metrics(GetStyle());
    std::int64_t left = row.left + index * metrics.Step();
    std::int64_t right = left + metrics.Frame();
    if (fitAll) {
        // The room is what remains for content after all frames and overlaps. In a row from 0 to
        // 200 with three tabs, Frame 20 and Step 15, it is 200 - 30 - 20 = 150. Tab 1 then goes
        // from 15 + 50 = 65 to 35 + 100 = 135. Multiplying before dividing spreads the rounding
        // over the tabs, so the last one ends exactly at the row's right edge.
        const std::int64_t room = std::int64_t{row.right} - row.left - metrics.Step() * (count - 1) - metrics.Frame();
        left += room * index / count;
        right += room * (index + 1) / count;
    } else {
        // With contents 50 and 70 wide, Frame 20, Step 15 and an offset of 30, tab 1 has a shift
        // of 20. It goes from 15 + 20 = 35 to 35 + 20 + 70 - 1 = 124.
        std::int64_t shift = -std::int64_t{scrollOffset};
        for (int earlier = 0; earlier < index; ++earlier) shift += tabs[earlier].width;
        left += shift;
        right += shift + tabs[index].width - 1;
    }
    return {SaturatingInt(left), row.top, SaturatingInt(right), row.bottom};
}

YRect YTabSet::GetTabContentRect(const YRect& tabRect) const {
    const TabMetrics metrics(GetStyle());
    return tabRect.Shrunk(metrics.left, 0, metrics.right, 0);
}

// Where neighbours overlap, the left one is found, even if the right one is current and painted on
// top.
int YTabSet::HitTestTab(YPoint local) const {
    const auto lock = LockShared();
    for (int index = 0; index < GetTabCount(); ++index)
        if (GetTabRect(index).Contains(local)) return index;
    return -1;
}

void YTabSet::ScrollToTab(int index) {
    const auto lock = LockExclusive();
    // A single tab has nowhere to scroll, so an offset left from before is dropped. With fitAll
    // the offset stays as it is, since GetTabRect does not use it then.
    if (GetTabCount() <= 1) scrollOffset = 0;
    if (GetTabCount() <= 1 || fitAll) return;

    const YRect& row = GetContentRect();
    const int before = scrollOffset;
    // Moves the row so that an edge now at `edge` comes to `place`. An edge at 340 that belongs at
    // 300 raises the offset by 40.
    const auto align = [&](int edge, int place) {
        scrollOffset = SaturatingInt(std::int64_t{scrollOffset} + edge - place);
    };
    // Closes a gap after the last tab first, as one appears when the row gets wider. The requested
    // tab is looked up afterwards because its rectangle depends on the new offset.
    if (const YRect last = GetTabRect(GetTabCount() - 1); last.right < row.right) align(last.right, row.right);
    if (const YRect tab = GetTabRect(index); !row.Contains(tab)) {
        // A tab hidden on the right moves just far enough to end at the right edge. One hidden on
        // the left, or too wide for the row, is shown from its start.
        if (tab.Width() < row.Width() && tab.left >= row.left)
            align(tab.right, row.right);
        else
            align(tab.left, row.left);
    }
    // If all the tabs together are narrower than the row, closing the gap has made the offset
    // negative. They belong at the left edge then.
    scrollOffset = std::max(scrollOffset, 0);
    if (scrollOffset == before) return;
    Invalidate();
    UpdateScrollButtons();
}

void YTabSet::ScrollLeft() {
    if (scrollOffset > 0) ScrollToTab(HitTestTab(GetContentRect().TopLeft()) - 1);
}

void YTabSet::ScrollRight() {
    ScrollToTab(HitTestTab(GetContentRect().BottomRight()) + 1);
}

void YTabSet::UpdateScrollButtons() {
    const auto lock = LockExclusive();
    const bool scrolls = !fitAll && !tabs.empty();
    downButton.SetVisible(scrolls);
    upButton.SetVisible(scrolls);
    if (!scrolls) return;

    const TabMetrics metrics(GetStyle());
    // Each side loses the width of the opposite frame, because what a tab scrolled out on the left
    // may still show at the border is its right frame, and the reverse on the right. Such a
    // remnant must not count as a tab in view.
    const YRect inner = GetContentRect().Shrunk(metrics.right, 0, metrics.left, 0);
    const int rightmost = HitTestTab(inner.BottomRight());
    downButton.SetEnabled(HitTestTab(inner.TopLeft()) > 0);
    // If no tab is found there, the row ends before the border and nothing is left to scroll to.
    upButton.SetEnabled(rightmost >= 0 && rightmost < GetTabCount() - 1);
}

YSize YTabSet::GetContentSize() {
    const auto lock = LockShared();
    if (tabs.empty()) return {};
    const auto drawer = GetStyle().GetRenderer().CreateDrawer(*this);
    YSize largest;
    for (const Tab& tab : tabs) largest = Larger(largest, tab.content->ComputeSize(*drawer));

    const TabMetrics metrics(GetStyle());
    // Sharing tabs are all as wide as the widest: content 50, Frame 20, Step 15 and three tabs
    // need 70 + 2 * 65 = 200, in which GetTabRect gives each content its 50. Scrolling tabs ask
    // for room for the widest one only.
    const int further = fitAll ? GetTabCount() - 1 : 0;
    return {SaturatingInt(largest.width + metrics.Frame() + further * (largest.width + metrics.Step())),
            largest.height};
}

void YTabSet::PaintText(YDrawer& drawer) {
    const auto lock = LockShared();
    if (tabs.empty()) return;
    if (GetControlType() != YControlType::TabSet)
        drawer.FillRectangle(drawer.GetClipRect(), ScaledAlpha(drawer.GetColor(YStdColor::Shape), kPlainBackgroundTint),
                             YColorOp::Alphablend);
    for (int index = 0; index < GetTabCount(); ++index)
        if (index != GetCurrentTab()) PaintTab(drawer, index);
    PaintTab(drawer, GetCurrentTab());  // Over its neighbours.
}

void YTabSet::PaintTab(YDrawer& drawer, int index) {
    const YRect& row = GetContentRect();
    const YRect tab = GetTabRect(index);
    const YRect area{tab.left, 0, tab.right, GetCurrentSize().height - 1};
    // A tab can be partly scrolled out. Clipping it to the row keeps it from painting beyond the
    // row's sides.
    const YRect visible = area.Intersection({row.left, area.top, row.right, area.bottom});
    if (!visible.Intersects(drawer.GetClipRect())) return;
    const YClipRectangleSaver clipped(drawer, visible);

    const bool isCurrent = index == GetCurrentTab();
    const bool styled = GetControlType() == YControlType::TabSet;
    if (styled)
        GetStyle().DrawTabItem(*this, drawer, area, isCurrent);
    else if (isCurrent)
        drawer.FillRectangle(area, drawer.GetColor(YStdColor::Shape), YColorOp::Alphablend);
    // The flag belongs to the whole control, so it is set for the content of this tab only and
    // cleared before the next is painted.
    flags.selectedLook = isCurrent && !styled;
    PaintTabContent(drawer, index, GetTabContentRect(area));
    flags.selectedLook = false;
}

void YTabSet::PaintTabContent(YDrawer& drawer, int index, const YRect& rect) {
    Tab& tab = tabs[index];
    YDrawState drawState = GetDrawState();
    drawState.highlighted = index == hoveredTab;
    {
        const DrawStateScope tabState(drawer, drawState);
        tab.content->Draw(drawer, rect);
    }
    if (!tab.enableSwitch) return;

    const YBitmap& icon = drawer.GetStdIcon(YStdIcon::Enable);
    // ClickAt tests against this area, so the icon reacts only where it was last painted. It takes
    // at most the right half of the content: from 100 to 180, an icon 24 wide starts at 156, while
    // one 60 wide starts at 140 and not at 120.
    tab.enableIconArea = rect;
    tab.enableIconArea.left = std::max(rect.Center().x, SaturatingDifference(rect.right, icon.GetSize().width));
    drawer.DrawBitmapFitted(tab.enableIconArea, icon, icon.GetBounds(), YFitFlags::Right,
                            *tab.enableSwitch ? 255 : kSwitchedOffIcon, YColorOp::Alphablend);
}

bool YTabSet::PreviewEvent(YControl*, YSystemEvent& event) {
    YControl* page = tabs.empty() ? nullptr : tabs[GetCurrentTab()].page.Get();
    return page && OfferToShortcuts(page->OnKeyboardShortcut, *this, event);
}

bool YTabSet::ProcessEvent(YSystemEvent& event) {
    const YPoint point = ToLocal(event.position);
    const ControlRef self(this);
    if (event.type == Type::LeftButtonDown || event.type == Type::MouseMove) {
        if (event.type == Type::LeftButtonDown) ClickAt(point);
        // The click may have ended the tab set through a page or a listener.
        if (self) SetHoveredTab(HitTestTab(point));
    } else if (event.type == Type::MouseLeave) {
        SetHoveredTab(-1);
    } else if (event.type == Type::RightButtonUp) {
        if (!fitAll) ShowContextMenu();
    } else if (event.IsKeyDown(YKey::Left) || event.IsKeyDown(YKey::Right)) {
        const int neighbour = GetCurrentTab() + (event.key == YKey::Left ? -1 : 1);
        // At either end of the row nothing changes, but the key still counts as handled.
        if (neighbour >= 0 && neighbour < GetTabCount()) SetCurrentTab(neighbour, true);
    } else {
        // The counterparts of the events handled above are consumed as well, so that the base
        // class does not get half of a pair.
        return event.type == Type::RightButtonDown || event.IsKeyUp(YKey::Left) || event.IsKeyUp(YKey::Right) ||
               YControl::ProcessEvent(event);
    }
    return true;
}

void YTabSet::ClickAt(YPoint local) {
    // Tabs reach beyond the content rectangle when scrolled, so HitTestTab alone could find one
    // that is out of view.
    const int index = GetContentRect().Contains(local) ? HitTestTab(local) : -1;
    if (index < 0) return;
    const Tab& tab = tabs[index];
    // A click on the enable icon toggles its switch and leaves the current tab as it is. Anywhere
    // else on the tab it selects.
    if (!tab.enableSwitch || !tab.enableIconArea.Contains(local)) return SetCurrentTab(index, true);
    *tab.enableSwitch = !*tab.enableSwitch;
    Invalidate();
    OnItemEnable.Post({this, index});
}

void YTabSet::SetHoveredTab(int index) {
    const auto lock = LockExclusive();
    if (std::exchange(hoveredTab, index) != index) Invalidate();
}

YMouseCursor YTabSet::GetMouseCursor(YPoint local) {
    return HitTestTab(local) >= 0 ? YStdCursor::Link : YControl::GetMouseCursor(local);
}

void YTabSet::LoadXml(const YXmlItem& element) {
    YControl::LoadXml(element);
    SetFitAllButtons(element.GetAttributeBool("fitallbuttons", fitAll));
    const YXmlItem* items = element.FindSubItem("items");
    if (!items) return;
    // The items are added to the tabs that exist already, and have no page. A size of 0 makes
    // AddTab measure the content.
    for (const YXmlItem& item : items->SubItems("item")) {
        YContentDataRef content;
        content.Edit().LoadXml(item);
        AddTab(std::move(content), nullptr, item.GetAttributeInt("size"));
    }
}

bool YTabSet::SaveXmlState(YXmlItem& element) {
    const auto lock = LockShared();
    YControl::SaveXmlState(element);
    element.SetAttributeInt("selected", GetCurrentTab());
    return true;
}

void YTabSet::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YControl::LoadXmlState(element);
    // The tabs have to exist by now, because the index is limited to them and stored: a saved 3
    // becomes 1 if there are only two. Listeners are not notified.
    SetCurrentTab(element.GetAttributeInt("selected", GetCurrentTab()));
}

void YTabSet::GetUsageHelp(YXmlItem& element) const {
    const auto lock = LockShared();
    YControl::GetUsageHelp(element);
    WriteUsageHelp(
        element, "Tab-set",
        "A tab set is used wherever there is too much to edit and not enough space to show it all. It is also "
        "used to switch between alternatives.",
        {"<control>Left mouse button</control> selects a tab.",
         "<control>Right mouse button</control> shows a menu of all the tabs. This helps when there are too "
         "many tabs to fit in the control.",
         "<control>Left</control> and <control>Right</control> arrow keys select the neighboring tab.",
         "Click one of the buttons at the border to scroll the control and show the tabs that are out of view."});
}

}  // namespace ondrima

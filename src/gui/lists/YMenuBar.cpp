#include "gui/lists/YMenuBar.h"

#include "base/text/YXmlItem.h"
#include "gui/controls/YStyle.h"
#include "gui/graphics/DrawStateScope.h"

namespace ondrima {
namespace {

using Type = YSystemEvent::Type;

}  // namespace

YMenuBar::YMenuBar(YControl* parent, const YString& id) : YControl(parent, id) {
    SetControlType(YControlType::MenuBar);
    layoutHints.ratio.y = 0;
    SetDefaultSize();
}

YMenuBar::~YMenuBar() {
    CloseTitleMenu();
    titles.Clear();
}

YMenuBar::Item& YMenuBar::AddTitle(YContentDataRef content, MenuHolder menu, bool enabled) {
    const auto lock = LockExclusive();
    Item& title = *titles.Append(std::make_unique<Item>(std::move(content), std::move(menu), enabled));
    Refresh();
    return title;
}

void YMenuBar::LoadXml(const YXmlItem& element) {
    YControl::LoadXml(element);
    for (const YXmlItem& title : element.SubItems(u"item")) {
        MenuHolder menu = MenuHolder::FromXml(title);
        YContentDataRef content;
        content.Edit().LoadXml(title);
        AddTitle(std::move(content), std::move(menu));
    }
}

// ---- Where the titles lie ----

int YMenuBar::GetMetric(YStyleMetric metric) const {
    return GetStyle().GetMetric(metric);
}

int YMenuBar::GetTitleWidth(const Item& title) const {
    return GetMetric(YStyleMetric::MenuBarLeftSize) + title.size.width + GetMetric(YStyleMetric::MenuBarRightSize);
}

YRect YMenuBar::GetTitleRect(int index) const {
    const auto lock = LockShared();
    YRect rect = GetClientRect();
    if (!titles.IsValidIndex(index)) return rect;
    for (int before = 0; before < index; ++before)
        rect.left += GetTitleWidth(*titles[before]) - GetMetric(YStyleMetric::MenuBarOverlapSize);
    rect.right = rect.left + GetTitleWidth(*titles[index]) - 1;
    return rect;
}

YRect YMenuBar::GetTitleInnerRect(const YRect& rect) const {
    return rect.Shrunk(GetMetric(YStyleMetric::MenuBarLeftSize), 0, GetMetric(YStyleMetric::MenuBarRightSize), 0);
}

int YMenuBar::TitleAtPoint(YPoint local) const {
    const auto lock = LockShared();
    for (int index = 0; index < titles.Count(); ++index)
        if (GetTitleRect(index).Contains(local)) return index;
    return -1;
}

void YMenuBar::MeasureTitles(int availableHeight) {
    const auto lock = LockExclusive();
    const auto drawer = GetStyle().GetRenderer().CreateDrawer(*this);
    for (const auto& title : titles) {
        YContentData& content = title->content.Edit();
        content.alignment = YAlignment::Center;
        YSize& size = title->size;
        size = content.ComputeSize(*drawer);
        if (size.height < availableHeight && content.CanWrap())
            size = {std::max(size.width, content.GetWidthForHeight(*drawer, availableHeight)), availableHeight};
    }
}

YSize YMenuBar::GetContentSize() {
    if (titles.IsEmpty()) return {};
    MeasureTitles(GetCurrentSize().height);
    YSize total{-GetMetric(YStyleMetric::MenuBarOverlapSize) * (titles.Count() - 1), 0};
    for (const auto& title : titles)
        total = {total.width + GetTitleWidth(*title), std::max(total.height, title->size.height)};
    return total;
}

void YMenuBar::Arrange() {
    YControl::Arrange();
    MeasureTitles(GetClientRect().Height());
}

// ---- Painting ----

void YMenuBar::PaintText(YDrawer& drawer) {
    const auto lock = LockShared();
    for (int index = 0; index < titles.Count(); ++index)
        if (index != hotTitle) PaintTitle(drawer, index);
    // Last, so that it lies over its neighbours.
    if (titles.IsValidIndex(hotTitle)) PaintTitle(drawer, hotTitle);
}

void YMenuBar::PaintTitle(YDrawer& drawer, int index) {
    const YRect rect = GetTitleRect(index);
    const YRect box{rect.left, 0, rect.right, GetCurrentSize().height - 1};
    const YRect shown = box.Intersection({GetClientRect().left, box.top, GetClientRect().right, box.bottom});
    if (!shown.Intersects(drawer.GetClipRect())) return;

    const YClipRectangleSaver clip(drawer, shown);
    GetStyle().DrawMenuBarItem(*this, drawer, box, index == hotTitle, titles[index]->enabled);
    PaintItem(drawer, index, GetTitleInnerRect(rect), GetDrawState());
}

void YMenuBar::PaintItem(YDrawer& drawer, int index, const YRect& rect, YDrawState state) {
    const DrawStateScope scope(drawer, state);
    titles[index]->content->Draw(drawer, rect);
}

// ---- The highlight and the menus ----

YMenu* YMenuBar::GetMenuOf(int index) const {
    return titles.IsValidIndex(index) && titles[index]->enabled ? titles[index]->menu.Get() : nullptr;
}

void YMenuBar::SetHotTitle(int index) {
    const auto lock = LockExclusive();
    if (index != hotTitle || !menuMode) CloseTitleMenu();
    if (std::exchange(hotTitle, index) != index) {
        Invalidate();
        FireClick();
    }
    OpenTitleMenu(index);
}

void YMenuBar::OpenTitleMenu(int index) {
    YMenu* menu = menuMode ? GetMenuOf(index) : nullptr;
    if (!menu) return;
    // The menu has the focus, and yet the bar must see the mouse move on to another title.
    flags.takesInputWhileInactive = true;
    if (menu->IsWindowVisible())
        menu->FocusWindow();
    else
        menu->PopupAt(GetScreenPosition() + YPoint{GetTitleRect(index).left, GetCurrentSize().height}, *this);
}

void YMenuBar::CloseTitleMenu() {
    if (!std::exchange(flags.takesInputWhileInactive, false) || !titles.IsValidIndex(hotTitle)) return;
    if (YMenu* menu = titles[hotTitle]->menu.Get()) menu->HideChain();
}

// ---- Input ----

bool YMenuBar::ProcessEvent(YSystemEvent& event) {
    switch (event.type) {
        case Type::LeftButtonDown: Press(TitleUnder(event)); return true;
        case Type::MouseMove: SetHotTitle(TitleUnder(event)); return true;
        case Type::MenuResult: OnMenuClosed(event); return true;
        case Type::KeyDown:
        case Type::KeyUp:
            if (HandleKey(event)) return true;
            [[fallthrough]];
        case Type::FocusGained:
            if (hotTitle < 0) SetHotTitle(0);
            break;
        case Type::MouseLeave:
            if (!IsFocused() && !menuMode) SetHotTitle(-1);
            break;
        case Type::Hidden: menuMode = false; [[fallthrough]];
        case Type::FocusLost: SetHotTitle(-1); break;
        default: break;
    }
    return YControl::ProcessEvent(event);
}

/// Only the pointer's x counts.
int YMenuBar::TitleUnder(const YSystemEvent& event) const {
    return TitleAtPoint({ToLocal(event.position).x, GetClientRect().Center().y});
}

void YMenuBar::Press(int index) {
    const auto lock = LockExclusive();
    menuMode = !menuMode;
    if (index < 0 || titles[index]->menu.Get()) return SetHotTitle(index);

    if (Item& title = *titles[index]; title.enabled) {
        title.OnSelect.Post({&title});
        OnMenu.Post({this, nullptr, &title});
    }
    menuMode = false;
    SetHotTitle(-1);
}

bool YMenuBar::HandleKey(const YSystemEvent& event) {
    if (event.key != YKey::Enter && event.key != YKey::Left && event.key != YKey::Right) return false;
    if (event.IsKeyDown(YKey::Enter)) {
        menuMode = true;
        OpenTitleMenu(hotTitle);
    } else if (event.type == Type::KeyDown) {
        SetHotTitle(Limited(hotTitle + (event.key == YKey::Left ? -1 : 1), 0, titles.Count() - 1));
    }
    return true;
}

void YMenuBar::OnMenuClosed(const YSystemEvent& event) {
    menuMode = false;
    auto* menu = dynamic_cast<YMenu*>(event.other);
    const bool chosen = menu && event.result != static_cast<int>(YModalValue::Cancel);
    if (chosen) OnMenu.Post({this, menu, menu->GetChosenItem()});
    SetHotTitle(chosen ? -1 : hotTitle);
    FocusWindow();
}

YMouseCursor YMenuBar::GetMouseCursor(YPoint local) {
    const int index = TitleAtPoint(local);
    return index >= 0 && titles[index]->enabled ? YStdCursor::Link : YControl::GetMouseCursor(local);
}

}  // namespace ondrima

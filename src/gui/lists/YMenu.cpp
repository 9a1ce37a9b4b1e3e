#include "gui/lists/YMenu.h"

#include <algorithm>

#include "base/text/YXmlItem.h"
#include "gui/controls/YScrollBar.h"
#include "gui/controls/YStyle.h"
#include "gui/controls/YWindowMenu.h"

namespace ondrima {
namespace {

using Type = YSystemEvent::Type;

constexpr int kArrowSpace = 12;
constexpr int kRowPadding = 2;

int GetArrowColumnWidth(const YDrawer& drawer) {
    return drawer.GetStdIcon(YStdIcon::Right).GetSize().width + kArrowSpace;
}

int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

YMenu::YMenu(YControl* owner, const YString& id) : YListBoxT(nullptr, id) {
    OpenWindow({.owner = owner, .size = {1, 1}});
    MakePopup(*this);
    windowFlags.resizableHorizontally = windowFlags.resizableVertically = false;
    flags.detectMinimumSize = false;
    flags.shrinkToMinimum = true;

    listFlags.skipDisabledItems = true;
    listFlags.selectOnMove = true;
    GetScrollBar().SetVisible(false);
    OnSelect.Connect(this, &YMenu::OnSelectionChange);
}

YMenu::~YMenu() {
    CloseSubMenu();
}

void YMenu::AddSeparator() {
    YContentDataRef rule = CreateStmlContent(u"<hline>");
    rule.Edit().alignment = YAlignment::Left;
    auto separator = std::make_unique<YMenuItem>(std::move(rule), 0);
    separator->flags.enabled = false;
    AddItem(std::move(separator));
}

void YMenu::LoadXml(const YXmlItem& element) {
    YListBoxT::LoadXml(element);
    for (const YXmlItem& row : element.SubItems(u"item")) {
        const YString* iconName = row.FindAttribute(u"icon");
        const auto icon = iconName ? std::optional(ParseStdIcon(*iconName)) : std::nullopt;
        YMenuItem& item = AddMenuItem(row.GetAttributeDefault(u"text"), icon, row.GetAttributeInt64(u"id"));
        item.subMenu = MenuHolder::FromXml(row);
    }
}

// ---- Size and look ----

YSize YMenu::GetContentSize() {
    const auto lock = LockExclusive();
    const YSize least = YListBoxT::GetContentSize();
    const YSize screen = GetWindowWorkArea().Size();
    hasSubMenus = std::ranges::any_of(GetItems(), [](const auto& item) { return item->GetSubMenu() != nullptr; });

    const YSize row = MeasureLargestRow(screen.width);
    const int rowHeight = std::max(GetItemHeight(), row.height);
    listFlags.unscaledItemHeight = true;
    SetItemHeight(rowHeight);

    const int needed = DivideRoundingUp(GetItemCount(), std::max(screen.height / rowHeight, 1));
    const int columns = Limited(std::max(needed, GetColumnCount()), 1, screen.width / row.width);
    if (columns != GetColumnCount()) {
        SetColumnCount(columns);
        Redraw();
    }
    const std::int64_t rows = DivideRoundingUp(GetItemCount(), columns);
    return {std::max(least.width, columns * row.width), std::max(least.height, SaturatingInt(rows * rowHeight))};
}

YSize YMenu::MeasureLargestRow(int availableWidth) {
    const auto drawer = GetStyle().GetRenderer().CreateDrawer(*this);
    const int extra =
        (hasSubMenus ? GetArrowColumnWidth(*drawer) : 0) + (listFlags.itemChecks ? GetCheckColumnWidth() : 0);
    YSize largest{1, 1};
    for (const auto& item : GetItems()) {
        YSize size;
        size.height = item->content->GetHeightForWidth(*drawer, availableWidth - extra, &size.width);
        // A rich text reports the width that it uses without its borders. In less, its widest line would wrap.
        if (item->content->GetStml()) size.width += 2 * item->content->GetBorders(*drawer).width;
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    }
    return {SaturatingSum(largest.width, extra + 2 * kContentInset), SaturatingSum(largest.height, kRowPadding)};
}

void YMenu::PaintItemContent(YDrawer& drawer, const YContentDataRef& content, const YRect& rect, YDrawState state,
                             int index) {
    const YRect room = rect.Shrunk(0, 0, hasSubMenus ? GetArrowColumnWidth(drawer) : 0, 0);
    if (hasSubMenus && GetItem(index).GetSubMenu()) {
        const YBitmap& arrow = drawer.GetStdIcon(YStdIcon::Right);
        const YRect column{room.right + 1, rect.top, rect.right, rect.bottom};
        drawer.DrawBitmapFitted(column, arrow, arrow.GetBounds(), YFitFlags::Center, 255, YColorOp::Alphablend);
    }
    YListBoxT::PaintItemContent(drawer, content, room, state, index);
}

YMouseCursor YMenu::GetMouseCursor(YPoint) {
    return GetItemCount() > 0 ? YStdCursor::Link : YStdCursor::No;
}

// ---- Showing ----

/// Sizes and places it, and forgets its last run.
void YMenu::Prepare(const YControl* styleSource, YPoint onScreen) {
    const auto lock = LockExclusive();
    CloseSubMenu();
    InheritStyle(styleSource);
    AdaptSize();
    MoveWindowOnScreen(onScreen);
    result = kNoChoice;
    chosenItem = nullptr;
    parentMenu = {};
    manager = {};
}

/// For a menu that is shown without a run of its own. An owner's modal window, such as the root menu, would take its
/// input, and the owner would show it again whenever it is shown itself.
void YMenu::PrepareUnowned(const YControl& styleSource, YPoint onScreen) {
    SetOwner(nullptr);
    Prepare(&styleSource, onScreen);
}

std::int64_t YMenu::Run(YShowOver over) {
    return ShowModal(over) == YModalValue::Ok ? result : kNoChoice;
}

YModalValue YMenu::ShowModal(YShowOver over) {
    const ControlRef self(this);
    Prepare(over.control, GetCursorScreenPosition());
    YListBoxT::ShowModal(over);
    return self && result != kNoChoice ? YModalValue::Ok : YModalValue::Cancel;
}

void YMenu::Show(YShowOver over) {
    Prepare(over.control, GetCursorScreenPosition());
    YListBoxT::Show(over);
}

void YMenu::PopupAt(YPoint onScreen, YControl& control) {
    const ControlRef self(this);
    PrepareUnowned(control, onScreen);
    manager = &control;
    ShowAsWindow();
    if (self) FocusWindow();
    if (self) UpdateNow();
}

// ---- Submenus ----

YMenu& YMenu::GetRoot() {
    return parentMenu ? parentMenu->GetRoot() : *this;
}

void YMenu::OnSelectionChange() {
    // The event is posted, and may arrive when the menu has closed.
    if (IsWindowVisible()) OpenSubMenu(GetSelectedIndex());
}

void YMenu::OpenSubMenu(int index) {
    const auto lock = LockShared();
    if (!IsValidIndex(index)) return;
    const YMenuItem& item = GetItem(index);
    ShowSubMenu(item.flags.enabled ? item.GetSubMenu() : nullptr, index);
}

void YMenu::ShowSubMenu(YMenu* subMenu, int index) {
    if (subMenu == openSubMenu) return;
    CloseSubMenu();
    if (!subMenu) return;

    const ControlRef self(this);
    subMenu->PrepareUnowned(*this, GetScreenPosition() + YPoint{GetCurrentSize().width, GetItemRect(index).top});
    openSubMenu = subMenu;
    subMenu->parentMenu = this;
    subMenu->ShowAsWindow();
    if (self) FocusWindow();  // The keys stay with the menu that the mouse is in.
}

void YMenu::CloseSubMenu() {
    if (openSubMenu) openSubMenu->HideChain();
}

void YMenu::HideChain() {
    // It leaves the chain first, so that the focus which it loses by hiding does not cancel the menus above it.
    if (parentMenu) std::exchange(parentMenu, {})->openSubMenu = {};
    CloseSubMenu();
    HideWindow();
}

// ---- Input. Ending a run calls handlers that may destroy the whole tree, so it is the last step of each path. ----

bool YMenu::ProcessEvent(YSystemEvent& event) {
    if (event.type == Type::WindowFocus && !event.focusGained && windowFlags.endModalOnFocusLoss) {
        OnFocusLost(event.other);
        return true;
    }
    if (event.type == Type::Hidden) CloseSubMenu();
    return HandleKey(event) || YListBoxT::ProcessEvent(event);
}

bool YMenu::HandleKey(const YSystemEvent& event) {
    constexpr YKey kOwnKeys[] = {YKey::Enter, YKey::Space, YKey::Escape, YKey::Left, YKey::Right};
    if (!event.IsKeyboard() || std::ranges::count(kOwnKeys, event.key) == 0) return false;
    if (event.type != Type::KeyDown) return true;
    switch (event.key) {
        case YKey::Escape: Cancel(); break;
        case YKey::Left: StepOut(event); break;
        case YKey::Right: StepIn(event); break;
        default: ChooseSelected();
    }
    return true;
}

void YMenu::StepOut(const YSystemEvent& event) {
    if (parentMenu) {
        parentMenu->FocusWindow();
        HideChain();
    } else if (manager) {
        ForwardEvent(*manager, event);
    }
}

void YMenu::StepIn(const YSystemEvent& event) {
    const YMenuItem* item = GetSelectedItem();
    if (item && item->GetSubMenu()) {
        OpenSubMenu(GetSelectedIndex());
        if (openSubMenu) openSubMenu->FocusWindow();
    } else if (manager) {
        ForwardEvent(*manager, event);
    }
}

void YMenu::ClickItem(const YSystemEvent& event, int index) {
    YListBoxT::ClickItem(event, index);
    if (event.type == Type::LeftButtonUp) ChooseSelected();
}

void YMenu::ChooseSelected() {
    YMenuItem* item = GetSelectedItem();
    if (item && item->GetSubMenu()) return OpenSubMenu(GetSelectedIndex());
    if (!item || !item->flags.enabled) return;
    YMenu& root = GetRoot();
    root.chosenItem = item;
    root.result = item->Select();
    root.CloseMenu(YModalValue::Ok);
}

void YMenu::Cancel() {
    result = kNoChoice;
    GetRoot().CloseMenu(YModalValue::Cancel);
}

void YMenu::OnFocusLost(const YControl* taker) {
    YMenu& root = GetRoot();
    const bool running = root.IsModalRunning() && root.GetModalResult() == YModalValue::None;
    if (!running || root.manager || FindOpenModalOwned()) return;
    for (const YMenu* menu = &root; menu; menu = menu->openSubMenu)
        if (menu == taker) return;
    Cancel();
}

void YMenu::CloseMenu(YModalValue code) {
    CloseSubMenu();
    if (manager)
        manager->SendEvent({.type = Type::MenuResult, .other = this, .result = static_cast<int>(code)});
    else
        EndModal(code);
}

}  // namespace ondrima

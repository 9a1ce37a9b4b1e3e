#pragma once

#include "gui/lists/YListBoxT.h"
#include "gui/lists/YMenuItem.h"

namespace ondrima {

/// A popup menu: a list box that is its own window. It opens at the pointer, wraps into columns where the screen is
/// too low for it, and ends with a choice, with Escape, or when the focus leaves it and its submenus.
///
///     YMenu menu;
///     menu.AddMenuItem(Translate(u"Copy"), YStdIcon::ClipboardCopy, kCopy);
///     menu.AddSeparator();
///     menu.AddMenuItem(Translate(u"Presets"), Translate(u"Shows them all."), YStdIcon::Process, kPresets);
///     const std::int64_t choice = menu.Run(this);
///
/// A menu that is kept can be shown with Show, which returns at once. Its keeper then reads GetResult in a handler of
/// OnClose, or connects to the OnSelect of each item. Items may be of classes derived from YMenuItem.
class YMenu : public YListBoxT<YMenuItem> {
public:
    /// The result of a menu that was dismissed. An item with this id closes the menu in the same way.
    static constexpr std::int64_t kNoChoice = -1;

    /// `owner` is any control of the window over which it runs unless it is told otherwise.
    explicit YMenu(YControl* owner = nullptr, const YString& id = {});
    ~YMenu() override;

    /// Appends a YMenuItem that is made from these arguments.
    template <class... Arguments>
    YMenuItem& AddMenuItem(Arguments&&... arguments) {
        return EmplaceItem(std::forward<Arguments>(arguments)...);
    }
    void AddSeparator();

    /// Runs it modally, and gives the chosen item's id or kNoChoice.
    std::int64_t Run(YShowOver over = {});
    /// Ok, unless the result is kNoChoice.
    YModalValue ShowModal(YShowOver over = {}) override;
    void Show(YShowOver over = {}) override;
    /// Shows it at a point of the screen, for a control that manages it, as a menu bar does. The menu then never closes
    /// by itself: `control` is sent a MenuResult event with Ok or Cancel, and the Left and Right keys that find no use.
    void PopupAt(YPoint onScreen, YControl& control);
    /// Hides it, with all that is open below it.
    void HideChain();

    // The outcome of the last run, wherever among its submenus the choice was made.
    std::int64_t GetResult() const { return result; }
    /// Null if none was chosen. Not to be used once the items have changed.
    YMenuItem* GetChosenItem() const { return chosenItem; }

    YMenu* GetOpenSubMenu() const { return openSubMenu; }

    /// Each "item" element is a row with "text", "icon" and "id". The "item" elements inside it are its submenu.
    void LoadXml(const YXmlItem& element) override;
    /// Also settles the height of the rows and the number of columns.
    YSize GetContentSize() override;
    void AdaptSize() override { UpdateLayout(); }
    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint local) override;

protected:
    void ClickItem(const YSystemEvent& event, int index) override;
    void PaintItemContent(YDrawer& drawer, const YContentDataRef& content, const YRect& rect, YDrawState state,
                          int index) override;

private:
    YSize MeasureLargestRow(int availableWidth);
    void Prepare(const YControl* styleSource, YPoint onScreen);
    void PrepareUnowned(const YControl& styleSource, YPoint onScreen);

    YMenu& GetRoot();
    void OnSelectionChange();
    void OpenSubMenu(int index);
    void ShowSubMenu(YMenu* subMenu, int index);
    void CloseSubMenu();

    bool HandleKey(const YSystemEvent& event);
    void StepOut(const YSystemEvent& event);
    void StepIn(const YSystemEvent& event);
    void ChooseSelected();
    void Cancel();
    void OnFocusLost(const YControl* taker);
    void CloseMenu(YModalValue code);

    std::int64_t result = kNoChoice;
    YMenuItem* chosenItem = nullptr;
    bool hasSubMenus = false;
    // The menus that are open form a chain from the root down.
    ControlRef<YMenu> parentMenu;
    ControlRef<YMenu> openSubMenu;
    ControlRef<> manager;  ///< The control that was given to PopupAt.
};

}  // namespace ondrima

#pragma once

#include "base/core/YList.h"
#include "gui/lists/YMenu.h"

namespace ondrima {

struct YOnMenuParams {
    YObject* sender = nullptr;
    YMenu* menu = nullptr;    ///< The title's menu; null for a title that has none.
    YObject* item = nullptr;  ///< The chosen YMenuItem, or without a menu the YMenuBar::Item.
};

/// A row of titles, from which menus drop down. A click or Enter begins the menu mode, in which the menu of whichever
/// title is highlighted is open. OnNotify is posted when the highlight moves. In a GUI description it is a "menubar",
/// with an "item" for each title, and inside that the rows of its menu. User-interface thread only.
class YMenuBar : public YControl {
public:
    /// A title.
    class Item : public YObject {
    public:
        explicit Item(YContentDataRef content, MenuHolder menu = {}, bool enabled = true)
            : content(std::move(content)), enabled(enabled), menu(std::move(menu)) {}

        YContentDataRef content;
        bool enabled;
        YCallbackArgument tag = YCallbackArgument::Integer(0);  ///< The user's own.
        /// Posted when it is clicked, if it has no menu.
        YEvent<> OnSelect;
        MenuHolder menu;

    private:
        friend class YMenuBar;
        YSize size;  ///< Of the content, as last measured.
    };

    explicit YMenuBar(YControl* parent, const YString& id = {});
    ~YMenuBar() override;

    /// Posted for a choice in one of the menus, and for a click on a title without one.
    YEvent<YOnMenuParams> OnMenu;

    Item& AddTitle(YContentDataRef content, MenuHolder menu = {}, bool enabled = true);
    /// Throws for an invalid index.
    Item& GetTitle(int index) const { return *titles.At(index); }

    /// The highlighted one, or -1.
    int GetHotTitle() const { return hotTitle; }
    void SetHotTitle(int index);
    /// From the bar's corner. Neighbours overlap if the style says so.
    YRect GetTitleRect(int index) const;
    /// The first title at the point, or -1.
    int TitleAtPoint(YPoint local) const;

    void LoadXml(const YXmlItem& element) override;
    YSize GetContentSize() override;
    void Arrange() override;
    void PaintText(YDrawer& drawer) override;
    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint local) override;

protected:
    virtual void PaintItem(YDrawer& drawer, int index, const YRect& rect, YDrawState state);

private:
    int GetMetric(YStyleMetric metric) const;
    int GetTitleWidth(const Item& title) const;
    YRect GetTitleInnerRect(const YRect& rect) const;
    void MeasureTitles(int availableHeight);
    void PaintTitle(YDrawer& drawer, int index);

    /// Null unless it is an enabled title with a menu.
    YMenu* GetMenuOf(int index) const;
    void OpenTitleMenu(int index);
    void CloseTitleMenu();

    int TitleUnder(const YSystemEvent& event) const;
    void Press(int index);
    bool HandleKey(const YSystemEvent& event);
    void OnMenuClosed(const YSystemEvent& event);

    YList<std::unique_ptr<Item>> titles;
    int hotTitle = -1;
    bool menuMode = false;
};

}  // namespace ondrima

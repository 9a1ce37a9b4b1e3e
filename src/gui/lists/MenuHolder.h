#pragma once

#include <memory>

#include "gui/controls/ControlRef.h"

namespace ondrima {

class YMenu;
class YXmlItem;

/// The menu that a row or a title opens, if any. It is owned or borrowed; a borrowed one may be destroyed at any time.
class MenuHolder {
public:
    MenuHolder();
    MenuHolder(std::unique_ptr<YMenu> menu);
    MenuHolder(YMenu& borrowed);
    MenuHolder(MenuHolder&&) noexcept;
    MenuHolder& operator=(MenuHolder&&) noexcept;
    ~MenuHolder();

    /// Owns the menu that the "item" elements of `element` describe. Empty if there are none.
    static MenuHolder FromXml(const YXmlItem& element);

    YMenu* Get() const { return menu.Get(); }

private:
    ControlRef<YMenu> menu;
    std::unique_ptr<YMenu> owned;
};

}  // namespace ondrima

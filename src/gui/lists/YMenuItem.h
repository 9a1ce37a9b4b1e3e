#pragma once

#include <cstdint>
#include <optional>

#include "base/core/YCallbackArgument.h"
#include "base/core/YEvent.h"
#include "gui/controls/YContentDataRef.h"
#include "gui/lists/MenuHolder.h"
#include "gui/lists/YListItemFlags.h"

namespace ondrima {

/// One row of a YMenu. The forms with a text take STML, and keep a cell for the icon free even if there is none, so
/// that the texts of a menu start below each other.
class YMenuItem : public YObject {
public:
    YMenuItem(YContentDataRef content, std::int64_t id);
    YMenuItem(const YString& text, std::optional<YStdIcon> icon, std::int64_t id);
    /// A bold title, with the description below it.
    YMenuItem(const YString& title, const YString& description, std::optional<YStdIcon> icon, std::int64_t id);
    /// The bitmap is borrowed, and must outlive the item.
    YMenuItem(const YString& text, const YBitmap& bitmap, std::int64_t id);

    YContentDataRef GetContent() const { return content; }
    /// A menu saves no state of its rows, so they need no name.
    YString GetText() const { return {}; }

    YMenu* GetSubMenu() const { return subMenu.Get(); }
    /// Gives the item a new, empty submenu of its own.
    YMenu& CreateSubMenu();

    /// The item has been chosen: posts OnSelect, and gives the id.
    std::int64_t Select();

    YListItemFlags flags;
    std::int64_t id;          ///< What the menu reports when the item is chosen.
    YContentDataRef content;  ///< Never null.
    YEvent<> OnSelect;
    YCallbackArgument tag;  ///< The user's own.
    MenuHolder subMenu;
};

}  // namespace ondrima

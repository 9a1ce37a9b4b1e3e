/*
 * Holds a reference to a menu and, beside it, the ownership where there is one, so callers use
 * Get() alike for both kinds.
 */
#include "gui/lists/MenuHolder.h"

#include "base/text/YXmlItem.h"
#include "gui/lists/YMenu.h"

namespace ondrima {

MenuHolder::MenuHolder() = default;
// `menu` is declared before `owned`, so the reference is taken before the pointer is moved away.
MenuHolder::MenuHolder(std::unique_ptr<YMenu> menu) : menu(menu.get()), owned(std::move(menu)) {}
MenuHolder::MenuHolder(YMenu& borrowed) : menu(&borrowed) {}
MenuHolder::MenuHolder(MenuHolder&&) noexcept = default;
MenuHolder& MenuHolder::operator=(MenuHolder&&) noexcept = default;
MenuHolder::~MenuHolder() = default;

MenuHolder MenuHolder::FromXml(const YXmlItem& element) {
    if (!element.FindSubItem(u"item")) return {};
    auto described = std::make_unique<YMenu>();
    described->LoadXml(element);
    return described;
}

}  // namespace ondrima

#include "gui/controls/YPanel.h"

namespace ondrima {

YPanel::YPanel(YControl* parent, const YString& id, bool withBackground) : YControl(parent, id) {
    flags.focusable = false;
    flags.noStateRepaint = true;
    SetControlType(withBackground ? YControlType::Panel : YControlType::Empty);
    SetDefaultSize();
}

}  // namespace ondrima

#include "gui/inputs/KeyboardIcons.h"

#include "gui/controls/YControl.h"

namespace ondrima {
namespace {

YStdIcon StandInFor(YKeyboardIcon icon) {
    if (icon == YKeyboardIcon::Keyboard) return YStdIcon::Pencil;
    return icon == YKeyboardIcon::Enter ? YStdIcon::Ok : YStdIcon::Left;
}

}  // namespace

YContentDataRef CreateKeyboardIconContent(const YControl& holder, YKeyboardIcon icon, const YString& text) {
    YContentDataRef content = text.IsEmpty() ? YContentDataRef::Create() : CreateTextContent(text);
    content.Edit().image = [&holder, icon](const YContentData&) {
        const YStyle& style = holder.GetStyle();
        const YBitmap* own = style.FindKeyboardIcon(icon);
        return own ? own : &style.GetStdIcon(StandInFor(icon));
    };
    return content;
}

}  // namespace ondrima

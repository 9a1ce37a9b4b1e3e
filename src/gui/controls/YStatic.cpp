#include "gui/controls/YStatic.h"

#include "gui/controls/YLayoutGrid.h"

namespace ondrima {

YStatic::YStatic(YControl* parent, const YString& id, YContentDataRef shown, bool stretchable)
    : YControlContent(parent, id, std::move(shown)) {
    flags.focusable = false;
    flags.noStateRepaint = true;
    SetControlType(YControlType::Static);
    if (!stretchable) layoutHints.ratio.x = 0;
    SetDefaultSize();
}

YStatic& YStatic::CreateLabel(YControl& parent, YContentDataRef shown, YControl& control) {
    const auto lock = parent.LockExclusive();
    YLayout& layout = parent.GetLastLayout() ? *parent.GetLastLayout() : parent.AddLayout<YLayoutGrid>(2);
    auto& label = parent.Add<YStatic>(control.GetId() + "Label", std::move(shown));
    label.layoutHints.ratio = {0, 0};
    layout.AddControl(label);

    control.layoutHints.ratio.x = 100;
    control.SetLinkedControl(&label);
    layout.AddControl(control);
    return label;
}

YStaticMultiLine::YStaticMultiLine(YControl* parent, const YString& id, const YString& text, YTextFlags textFlags)
    : YStatic(parent, id, CreateTextContent(text, textFlags & ~YTextFlags::SingleLine), true) {}

}  // namespace ondrima

#pragma once

#include "gui/controls/YControlContent.h"

namespace ondrima {

/// A label: it shows a content, and takes neither the focus nor a cursor of its own.
class YStatic : public YControlContent {
public:
    /// One that is not stretchable keeps its own width in a layout.
    YStatic(YControl* parent, const YString& id, YContentDataRef shown = CreateTextContent({}),
            bool stretchable = false);

    /// Puts a new label and then `control` into the parent's last layout, or else into a new grid of two columns. The
    /// label is shown and enabled together with the control.
    static YStatic& CreateLabel(YControl& parent, YContentDataRef shown, YControl& control);
};

/// A label that wraps its text, and takes the room that it is offered.
class YStaticMultiLine : public YStatic {
public:
    YStaticMultiLine(YControl* parent, const YString& id, const YString& text = {},
                     YTextFlags textFlags = YTextFlags::VCenter);
};

}  // namespace ondrima

#pragma once

#include "gui/controls/YContentDataRef.h"
#include "gui/controls/YScroller.h"

namespace ondrima {

class YControlContent;

/// Shows one wrapped text, with a margin around it and a vertical scroll bar.
class YViewer : public YScroller {
public:
    /// With `fitToScreen` it asks for room that suits the text, shaped like the screen and up to half as high. Its
    /// window should have its place by then, so that this is the right screen.
    YViewer(YControl* parent, const YString& id, YContentDataRef shown, bool fitToScreen = true);

private:
    YSize GetScrolledSize(YSize room) override;

    YControlContent& text;
};

}  // namespace ondrima

#pragma once

#include <utility>

#include "base/core/AttachmentTable.h"
#include "base/core/YEvent.h"
#include "gui/controls/YBinding.h"
#include "gui/controls/YContentDataRef.h"

namespace ondrima {

/// A button that a program adds to a control's caption. It is only a description: the style makes the control that
/// shows it, and takes changes over when the owner is next refreshed. User-interface thread only.
class YCaptionButton : public YEventTarget {
public:
    struct Flags {
        bool visible = true;
        bool enabled = true;
        bool switchButton = false;
        bool maySwitchOff = true;
        bool hasSwitchedContent = false;
        bool gapBefore = false;  ///< Set off from the button on its right.
        bool opensMenu = false;  ///< It acts as it is pressed, as a menu bar's title does (YButton::clicksOnPress).
    };

    /// The name is its key in the window's saved state.
    YCaptionButton(YString name, YContentDataRef content, bool switchButton = false, YBinding<bool> switched = {})
        : name(std::move(name)),
          flags{.switchButton = switchButton},
          content(std::move(content)),
          switched(std::move(switched)) {}

    /// For the style: the button of `owner`'s caption was clicked, and is now down or not. Handlers run at once.
    void Click(YObject& owner, bool down) {
        switched.Set(down);
        OnClick.Fire({&owner, this});
    }

    YString name;
    Flags flags;
    YContentDataRef content;
    YContentDataRef switchedContent;
    YBinding<bool> switched;
    YString help;  ///< STML.
    YSize size;    ///< In pixels; 0 leaves an extent to the style.
    AttachmentTable attachments;

    YEvent<YOnItemParams<YCaptionButton*>> OnClick;
};

}  // namespace ondrima

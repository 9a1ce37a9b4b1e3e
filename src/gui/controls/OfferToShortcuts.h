#pragma once

#include "gui/controls/YSystemEvent.h"

namespace ondrima {

/// A key press posts its shortcut's handlers; the release of such a key is only swallowed. False for any other event.
inline bool OfferToShortcuts(YOnKeyboardShortcut& shortcuts, YObject& sender, const YSystemEvent& event,
                             bool early = false) {
    const int key = static_cast<int>(event.key);
    const std::uint8_t modifiers = ModifierBits(event.modifiers);
    if (event.type == YSystemEvent::Type::KeyUp) return shortcuts.Matches(key, modifiers, early);
    return event.type == YSystemEvent::Type::KeyDown &&
           shortcuts.Post({&sender, key, modifiers, event.position.x, event.position.y, early});
}

}  // namespace ondrima

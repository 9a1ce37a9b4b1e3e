#pragma once

#include "gui/window/Input.h"

namespace ondrima {

/// What a host's key stands for. It may have a character, a key code, both or neither.
struct HostKey {
    char16_t character = 0;
    YKey code = YKey::None;

    bool operator==(const HostKey&) const = default;
};

/// Hosts give the unshifted character, or 0 and a virtual-key number that VST 2.4 and VST 3 share.
HostKey TranslateHostKey(char16_t character, int virtualKey, bool shift);

}  // namespace ondrima

/*
 * Queues a pressed key once and leaves the choice of handlers to the firing. Post strips the mouse
 * buttons and queues only if a live shortcut matches. When the record fires, each handler's
 * wrapper tests its own shortcut again and fills in its id and value.
 */
#include "base/core/YOnKeyboardShortcut.h"

namespace ondrima {
namespace {

uint8_t WithoutMouseButtons(uint8_t modifiers) {
    constexpr uint8_t kMouseButtons = 0x07;
    return modifiers & ~kMouseButtons;
}

}  // namespace

bool YKeyboardShortcut::Matches(const YOnKeyboardShortcutParams& pressed) const {
    const uint8_t down = WithoutMouseButtons(pressed.modifiers);
    // With 0x18 down and 0x08 wanted, Subset keeps 0x08 and matches, while Exact compares 0x18 and
    // fails.
    const uint8_t relevant = match == Match::Subset ? down & modifiers : down;
    return pressed.key == key && pressed.early == early && relevant == modifiers;
}

bool YOnKeyboardShortcut::Matches(int key, uint8_t modifiers, bool early) const {
    const Params pressed{.key = key, .modifiers = modifiers, .early = early};
    const auto locker = GlobalLockAcquire();
    return std::ranges::any_of(shortcuts, [&](const auto& connected) {
        const auto shortcut = connected.lock();
        return shortcut && shortcut->Matches(pressed);
    });
}

bool YOnKeyboardShortcut::Post(Params pressed) {
    pressed.modifiers = WithoutMouseButtons(pressed.modifiers);
    // Held over both calls, so that no other thread can disconnect the matching shortcut before
    // the key is queued.
    const auto locker = GlobalLockAcquire();
    return Matches(pressed.key, pressed.modifiers, pressed.early) && event.Post(pressed);
}

void YOnKeyboardShortcut::AddShortcut(const YKeyboardShortcut& shortcut, YEventTarget* target,
                                      std::function<void(Params&)> handler) {
    const auto owned = std::make_shared<const YKeyboardShortcut>(shortcut);
    const auto locker = GlobalLockAcquire();
    // Disconnecting leaves expired entries behind; they are swept here.
    std::erase_if(shortcuts, [](const auto& connected) { return connected.expired(); });
    shortcuts.push_back(owned);
    event.Connect(target, [owned, handler = std::move(handler)](Params& pressed) {
        if (!owned->Matches(pressed)) return;
        pressed.id = owned->id;
        pressed.value = owned->value;
        handler(pressed);
    });
}

}  // namespace ondrima
